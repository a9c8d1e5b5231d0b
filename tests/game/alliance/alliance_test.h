#pragma once

#include "devserver/alliance/alliance.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/player/player_instance.h"
#include "services/language.h"
#include "support/alliance_founding.h"
#include "support/mirror.h"

namespace morvask::test {

/// The client, and one other human.
class AllianceTest : public GameTest {
protected:
    /// Without the computer alliances' invitations that a new player finds.
    AllianceTest() {
        onServer([](devserver::Context player) { devserver::AllianceCareer::of(player).invitations.clear(); });
    }

    static AllianceManager& manager() { return AllianceManager::get(); }
    static AllianceBox& box() { return manager().allianceBox; }
    static MyAllianceInfo& mine() { return manager().myAlliance(); }
    devserver::Id otherId() const { return other.record.profile.id.number(); }

    /// Founds an alliance behind the clients' backs, with the player and the other in these posts; logs in again.
    AllianceId ally(AlliancePost own, AlliancePost others, const std::string& name = "Wings") {
        const AllianceId id = foundTogether(server, playerId(), otherId(), own, others, name);
        login();
        feedback.toasts.clear();
        return id;
    }

    /// An alliance of the other's alone.
    AllianceId foundOthers() {
        AllianceId id;
        server.as(otherId(),
                  [&](devserver::Context leader) { id = devserver::Alliance::found(leader, "Rivals").id(); });
        return id;
    }

    void give(const protocol::AwardData& award) {
        onServer([&](devserver::Context player) { devserver::Player{player}.grantAndPush(award); });
        sync();
    }

    template <class Request>
    void byOther(const Request& request) {
        ASSERT_EQ(other.call(request).state, ReturnCode::SUCCESS);
        sync();
    }

    Peer other{*this, server, "other"};
};

}  // namespace morvask::test
