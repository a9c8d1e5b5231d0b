#include "game/player/player_instance.h"
#include "journeys/home_journey.h"
#include "screens/common/routes/store_routes.h"
#include "screens/store/iap_window.h"
#include "screens/store/vip_window.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// The store of the App Store build, whose purchases the development server credits at once.
class StoreJourney : public HomeJourney {
protected:
    void SetUp() override {
        settings.platform = TargetPlatform::Ios;
        play();
    }

    void enterStore() {
        open(routes::Store{});
        runUntil("the store", [&] { return !all<IAPWindow>().empty(); });
        runFor(1);
    }
    void closeAlerts() {
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(1);
    }
    bool isShown(std::string_view name) const { return !findAll(name).empty(); }
};

TEST_F(StoreJourney, APurchaseIsCreditedOnceAndTakesItsBonusAndMarkerAway) {
    enterStore();
    screenshot("store/diamonds");
    EXPECT_EQ(findAll("tripleBadge").size(), 6U);
    EXPECT_TRUE(isShown("firstRecharge"));
    EXPECT_EQ(textOf(find("pack1")->child("price")), "¥6.00");

    const std::int64_t before = PlayerInstance::get().getDiamond();
    tap("pack1");
    runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
    sync();
    // The first purchase of a pack gives its diamonds three times.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 3 * 60);
    closeAlerts();
    EXPECT_EQ(findAll("tripleBadge").size(), 5U);
    EXPECT_FALSE(isShown("firstRecharge"));

    tap("pack1");
    runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
    sync();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 4 * 60);
}

TEST_F(StoreJourney, TheGiftPageEmptiesAsItsPacksAreBought) {
    enterStore();
    tapAndWait("tab2");
    screenshot("store/gifts");
    for (const char* gift : {"gift101", "gift102", "gift103"}) {
        tapAndWait(find(gift)->child("buyGift"));
        runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
        closeAlerts();
        EXPECT_FALSE(isShown(gift));
    }
    EXPECT_TRUE(isShown("noGiftLeft"));
}

TEST_F(StoreJourney, TheStoreAndTheVipWindowTakeEachOthersPlace) {
    enterStore();
    tapAndWait("toVip");
    EXPECT_EQ(all<IAPWindow>().size(), 0U);
    tapAndWait("toStore");
    runFor(1);
    EXPECT_EQ(all<VIPWindow>().size(), 0U);
    EXPECT_EQ(all<IAPWindow>().size(), 1U);
    tapAndWait("closeButton");
    EXPECT_EQ(WindowManager::getLength(), 0);
}

}  // namespace
}  // namespace morvask::test
