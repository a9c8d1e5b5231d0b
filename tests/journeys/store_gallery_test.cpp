/*
 * Takes pictures of the VIP, store and bag windows in each look, a language with a screen height,
 * and fails where a text reads badly or a frame needs too many draw calls. Both fixtures set the
 * locale and platform, start the client, give the player something to show and then walk from
 * window to window through picture(). StoreGallery stays on the desktop build, which refuses
 * payments, while SellingGallery goes through the App Store build.
 */
#include "game/store/store_texts.h"
#include "journeys/home_journey.h"
#include "protocol/states/state_list.h"
#include "rules/props/prop_table.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/store/iap_window.h"
#include "services/language.h"
#include "support/looks.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// Saves the VIP window of the desktop build in one language and height, and fails on what a player would take for a
/// fault.
class StoreGallery : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void picture(std::string_view name) {
        // Lets movements come to rest, so that the picture and the checks below see the same still
        // window.
        runFor(1.5);
        const auto [locale, isTall] = GetParam();
        // For zh_CN on the tall screen, "vip" goes to journeys/store/desktop_zh_CN_tall/vip.
        screenshot(fmt::format("journeys/store/desktop_{}_{}/{}", locale, isTall ? "tall" : "short", name));
        // Keeps the frame within 40 draw calls; the name tells which picture went over.
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
        expectReadsWell(name);
    }
};

TEST_P(StoreGallery, EveryTextFitsItsPlace) {
    const auto [locale, isTall] = GetParam();
    // Set before play(), so that the client starts in this language.
    device.locale = locale;
    play(isTall ? kTallScreen : kShortScreen);
    given([](devserver::Player& player) {
        player.profile().vipLevel = 3;
        player.profile().vipPoint = 123;
    });
    open(routes::Vip{});
    picture("vip");
    drag(middle(), {0, 600});
    picture("vip_scrolled");

    // The desktop build takes no payments, and says so in the player's own language.
    tapAndWait("toStore");
    EXPECT_TRUE(shows(Language::get(texts::store::kNoPaymentsHere)));
    // The Chinese sentence must show in zh_CN and in no other look, so a language that fell back
    // on it would fail here.
    EXPECT_EQ(shows("此平台暂不支持充值功能"), device.locale == std::string_view{"zh_CN"});
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, StoreGallery, testing::ValuesIn(kEveryLook), lookName);

/// The same for the windows that sell, in the App Store build, on both screens.
class SellingGallery : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void picture(std::string_view name) {
        runFor(1.5);
        const auto [locale, isTall] = GetParam();
        screenshot(fmt::format("journeys/store/{}_{}/{}", locale, isTall ? "tall" : "short", name));
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
        expectReadsWell(name);
    }
    // Clears windows and pop-ups alike, then runs a second so that neither stands in the next
    // picture.
    void closeWindows() {
        WindowManager::popAll();
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(1);
    }
};

TEST_P(SellingGallery, EveryTextFitsItsPlace) {
    const auto [locale, isTall] = GetParam();
    device.locale = locale;
    settings.platform = TargetPlatform::Ios;
    play(isTall ? kTallScreen : kShortScreen);
    given([](devserver::Player& player) {
        player.profile().vipLevel = 3;
        player.profile().vipPoint = 123;
        // The first pack's bonus counts as used, so the card used at the end has something to give
        // back.
        player.states().setBits(protocol::StateKey::FirstPurchases, 0b1);
        for (const PropSid sid : {100, 1, 210, 202, 203, 211}) player.addProps(sid, 2);
    });

    open(routes::Vip{});
    picture("vip");
    drag(middle(), {0, 600});
    picture("vip_scrolled");
    closeWindows();

    open(routes::Store{});
    runUntil("the store", [&] { return !all<IAPWindow>().empty(); });
    picture("diamonds");
    tapAndWait("tab2");
    picture("gifts");
    closeWindows();

    open(routes::Bag{.hasTimeLimitedShop = true});
    picture("bag");
    tapAndWait("tab2");
    picture("shop");
    tapAndWait("tab3");
    // The sale is pictured after the exchange with the server, not while it is still on its way.
    sync();
    picture("sale");
    // Back to the first tab, where the card lies among the player's things.
    tapAndWait("tab1");
    tapAndWait(find("prop211")->child("use"));
    runUntil("the pop-up", [&] { return !findAll("resetDoubleRecharge").empty(); });
    picture("reset");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, SellingGallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
