/*
 * Checks when local notifications reach the phone. For iOS they stay in LocalNoti and are handed
 * over when the app goes to the background; for Android they are sent at once while their category
 * is on, and cancelled by the id they were sent with. The helpers turn what each platform received
 * into short lines, so one comparison covers order, ids and delays.
 */
#include "services/local_noti.h"

#include <gmock/gmock.h>

#include "platform/phone/android_bridge.h"
#include "platform/phone/local_push_proxy.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using enum NotiCategory;
using testing::ElementsAre;

class LocalNotiTest : public ServicesTest {
protected:
    static std::vector<std::string> heldByIos() {
        std::vector<std::string> held;
        for (const auto& entry : LocalPushProxy::get().scheduled()) {
            held.push_back(fmt::format("{} {} in {}", entry.group, entry.id, entry.delaySec));
        }
        return held;
    }

    static std::vector<std::string> sentToAndroid() {
        std::vector<std::string> sent;
        for (const AndroidCall& call : AndroidBridge::get().calls()) {
            const Json message = call.record();
            sent.push_back(fmt::format("{} {}#{} in {}", call.method, message.get<std::string>("strId"),
                                       message.get<int>("id"), message.get<int>("delaySec")));
        }
        return sent;
    }

    // The calls recorded before the restart are gone after it, and the category has to be switched
    // on again.
    void restartAndroid() {
        restartAs(TargetPlatform::Android);
        LocalNoti::get().includeCategory(CATEGORY_BUILD);
    }
};

TEST_F(LocalNotiTest, IosHoldsThemOnlyInTheBackground) {
    LocalNoti& noti = LocalNoti::get();
    noti.includeCategory(CATEGORY_BUILD);
    noti.push("Done", 10, CATEGORY_BUILD, "hangar");
    noti.push("Done", 10, CATEGORY_BUILD, "cancelled");
    noti.push("Down", 100, PROTECT_COVER, "shield");
    noti.cancel("cancelled");
    clock.advance(4.5);
    noti.app2background();
    // 5.5 of the 10 seconds remain and are rounded up to 6. The shield is held back because its
    // category is off.
    EXPECT_THAT(heldByIos(), ElementsAre("morvask_user hangar in 6"));

    noti.app2foreground();
    EXPECT_THAT(heldByIos(), ElementsAre());
    EXPECT_EQ(LocalPushProxy::get().badgeNumber(), 0);

    clock.advance(6.5);
    noti.includeCategory(PROTECT_COVER);
    noti.app2background();
    // After 11 seconds the hangar's time has passed, and the shield has 100 - 11 = 89 seconds
    // left.
    EXPECT_THAT(heldByIos(), ElementsAre("morvask_user shield in 89"));
}

TEST_F(LocalNotiTest, AndroidGetsThemWhileTheirCategoryIsOn) {
    restartAndroid();
    LocalNoti& noti = LocalNoti::get();
    // Nothing is sent for a delay of 0, and no id is used up: the next one still gets #1.
    noti.push("Late", 0, CATEGORY_BUILD, "past");
    noti.push("Done", 100, CATEGORY_BUILD, "a");
    noti.push("Done", 50, CATEGORY_BUILD, "a");
    // Its category is off, and by the time it is switched on the 5 seconds are over, so "b" is not
    // sent.
    noti.push("Full", 5, PVE_POINT_TIP, "b");
    noti.excludeCategory(CATEGORY_BUILD);
    clock.advance(10);
    noti.includeCategory(CATEGORY_BUILD);
    noti.includeCategory(PVE_POINT_TIP);
    // Android's delays are 3 seconds longer than asked. The second push of "a" first cancels #1;
    // switched on again after 10 seconds, #2 keeps its id and has 53 - 10 = 43 seconds left.
    EXPECT_THAT(sentToAndroid(), ElementsAre("push a#1 in 103", "cancel a#1 in 103", "push a#2 in 53",
                                             "cancel a#2 in 53", "push a#2 in 43"));
}

TEST_F(LocalNotiTest, AndroidRemembersThoseOfAnEarlierRun) {
    restartAndroid();
    LocalNoti::get().push("Done", 5, CATEGORY_BUILD, "due");
    LocalNoti::get().push("Done", 100, CATEGORY_BUILD, "replaced");
    LocalNoti::get().push("Done", 100, CATEGORY_BUILD, "cancelled");
    clock.advance(10);

    restartAndroid();
    LocalNoti::get().push("Done", 20, CATEGORY_BUILD, "replaced");
    LocalNoti::get().cancel("cancelled");
    // "due" is 2 seconds past its time (5 + 3 - 10) and is cancelled without a call from the test.
    // Ids go on from the earlier run, so the replacement gets #4, and the old entries are
    // cancelled under their old ids.
    EXPECT_THAT(sentToAndroid(), ElementsAre("cancel due#1 in -2", "cancel replaced#2 in 93", "push replaced#4 in 23",
                                             "cancel cancelled#3 in 93"));
}

}  // namespace
}  // namespace morvask::test
