/*
 * Passes base building and riches on to the development server's seeds, and reads the client's
 * scheduled notifications by sending it briefly to the background.
 */
#include "support/city_test.h"

#include "devserver/seeds.h"
#include "platform/phone/local_push_proxy.h"
#include "services/local_noti.h"

namespace morvask::test {

void CityTest::build(devserver::Player& player, int location, BuildingKind sid, int level) {
    devserver::placeBuilding(player, location, sid, level);
}

void CityTest::enrich(devserver::Player& player) {
    devserver::makeRich(player);
}

std::map<std::string, int> CityTest::notifications() {
    // The schedule is read between the two calls, while the client counts as left.
    LocalNoti::get().app2background();
    std::map<std::string, int> delays;
    for (const auto& notification : LocalPushProxy::get().scheduled()) delays[notification.id] = notification.delaySec;
    LocalNoti::get().app2foreground();
    return delays;
}

}  // namespace morvask::test
