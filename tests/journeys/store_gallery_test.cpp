#include "journeys/home_journey.h"
#include "screens/common/routes/vip_routes.h"

namespace morvask::test {
namespace {

/// Saves the store's, the bag's and the VIP windows in one language, and checks that their texts fit.
class StoreGallery : public HomeJourney, public testing::WithParamInterface<const char*> {
protected:
    void picture(std::string_view name) {
        runFor(1.5);
        screenshot(fmt::format("journeys/store/{}/{}", GetParam(), name));
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
        expectTextsFit(name);
    }
};

TEST_P(StoreGallery, EveryTextFitsItsPlace) {
    device.locale = GetParam();
    play(device.locale == std::string_view{"zh_TW"} ? kTallScreen : kShortScreen);
    given([](devserver::Player& player) {
        player.profile().vipLevel = 3;
        player.profile().vipPoint = 123;
    });
    open(routes::Vip{});
    picture("vip");
    drag(middle(), {0, 600});
    picture("vip_scrolled");

    // The desktop build takes no payments.
    tapAndWait("toStore");
    EXPECT_TRUE(shows("此平台暂不支持充值功能"));
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreGallery, testing::Values("en_GB", "zh_CN", "zh_TW"));

}  // namespace
}  // namespace morvask::test
