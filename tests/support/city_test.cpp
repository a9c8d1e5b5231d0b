#include "support/city_test.h"

#include "platform/phone/local_push_proxy.h"
#include "services/local_noti.h"

namespace morvask::test {

void CityTest::build(devserver::Player& player, int location, BuildingKind sid, int level) {
    const int freeId = static_cast<int>(player.buildings().size()) + 1;
    player.buildings().try_emplace(location, protocol::BuildingInfo{sid, freeId, 0, location}).first->second.level =
        level;
}

void CityTest::enrich(devserver::Player& player) {
    constexpr std::int64_t kPlenty = 100'000'000;
    player.profile().gems = 100'000;
    for (const ResourceId id : kResourceIds) player.resources()[id] = kPlenty;
}

std::map<std::string, int> CityTest::notifications() {
    LocalNoti::get().app2background();
    std::map<std::string, int> delays;
    for (const auto& notification : LocalPushProxy::get().scheduled()) delays[notification.id] = notification.delaySec;
    LocalNoti::get().app2foreground();
    return delays;
}

}  // namespace morvask::test
