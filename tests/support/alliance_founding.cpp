/*
 * Has whichever player is to be LEADER found the alliance, then admits the second and gives it the
 * remaining post.
 */
#include "support/alliance_founding.h"

#include "devserver/alliance/alliance.h"

namespace morvask::test {

AllianceId foundTogether(TestServer& server, devserver::Id player, devserver::Id other, AlliancePost own,
                         AlliancePost others, const std::string& name) {
    AllianceId id;
    // Unless `own` is LEADER, the other founds and `others` is not read.
    const bool leads = own == AlliancePost::LEADER;
    server.as(leads ? player : other, [&](devserver::Context leader) {
        const auto alliance = devserver::Alliance::found(leader, name);
        const devserver::Id second = leads ? other : player;
        alliance.admit(second);
        alliance.setPost(second, leads ? others : own);
        id = alliance.id();
    });
    return id;
}

}  // namespace morvask::test
