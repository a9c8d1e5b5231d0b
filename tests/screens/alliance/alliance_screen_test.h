#pragma once

#include "devserver/alliance/alliance.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_routes.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/alliance_routes.h"
#include "support/alliance_founding.h"
#include "support/peer.h"

namespace morvask::test {

/// The alliance windows, with a second player who logs in beside the client.
class AllianceScreenTest : public PopupTest {
protected:
    /// Without the computer alliances' invitations that a new player finds.
    AllianceScreenTest() {
        bindAllianceRoutes(routeTable);
        onServer([](devserver::Context player) { devserver::AllianceCareer::of(player).invitations.clear(); });
    }

    static AllianceManager& manager() { return AllianceManager::get(); }
    static MyAllianceInfo& mine() { return manager().myAlliance(); }
    devserver::Id otherId() const { return other.record.profile.id.number(); }
    PlayerId otherPlayer() const { return other.record.profile.id; }
    PlayerId me() const { return PlayerId{playerId()}; }
    static std::string text(const char* key) { return Language::get(key); }

    /// Founds an alliance behind both clients' backs, with the player and the other in these posts; logs in again.
    AllianceId ally(AlliancePost own, AlliancePost others, const std::string& name = "Wings") {
        const AllianceId id = foundTogether(server, playerId(), otherId(), own, others, name);
        login();
        return id;
    }

    /// An alliance that the other leads alone.
    AllianceId foundOthers(const std::string& name = "Rivals") {
        AllianceId id;
        server.as(otherId(), [&](devserver::Context leader) { id = devserver::Alliance::found(leader, name).id(); });
        return id;
    }

    template <class Request>
    void byOther(const Request& request) {
        ASSERT_EQ(other.call(request).state, ReturnCode::SUCCESS);
        sync();
    }

    /// Opens a window by its route and lets its first rows arrive.
    template <class Window, class Route>
    Handle<Window> follow(const Route& route, double seconds = 1) {
        open(route);
        sync();
        runFor(seconds);
        const auto windows = all<Window>();
        return windows.empty() ? Handle<Window>{} : windows.back();
    }

    Handle<AllianceWindow> openMemberWindow() {
        run(GetMyAllianceInfoCommand{});
        return follow<AllianceWindow>(routes::Alliance{});
    }

    Peer other{*this, server, "other"};
};

}  // namespace morvask::test
