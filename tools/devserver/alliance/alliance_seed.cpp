#include <array>

#include "base/calendar.h"
#include "devserver/alliance/alliance.h"
#include "devserver/alliance/computer_alliances.h"
#include "devserver/login/account.h"
#include "devserver/seeds.h"
#include "rules/alliance/alliance_tables.h"

namespace morvask::devserver::seed {
namespace {

constexpr int kMembers = 4;
constexpr int kAllianceLevel = 5;
constexpr int kContribution = 60;
constexpr int kInvitations = 3;
/// Points donated to the open sciences (Firepower, Armor, Targeting), each some way into a level.
constexpr std::array<std::pair<int, int>, 3> kDonated{{{2, 310}, {3, 145}, {4, 50}}};

/// Invitations from computer alliances, made before the player led one of its own and kept for the list that a
/// player outside an alliance sees.
void keepInvitations(Context context, const Alliance& own) {
    auto& invitations = context.state<AllianceCareer>().invitations;
    Seconds age = 0;
    for (const protocol::AllianceRankRow& row : Alliance::ranking(context)) {
        if (std::ssize(invitations) >= kInvitations) return;
        const Alliance alliance = Alliance::withId(context, row.id);
        if (row.id == own.id() || isHuman(context.as(alliance.leader()))) continue;
        age += kSecondsPerHour * 5;
        invitations[alliance.id()] = {alliance.id(), context.now() - age, alliance.level(), alliance.state().name,
                                      alliance.leaderName()};
    }
}

}  // namespace

/// The built-up player leads a small alliance of computer players, with a deputy, an applicant, sciences under way
/// and contribution to spend in its shop; invitations from other alliances wait in case it leaves.
void alliance(const Player& player) {
    const Context context = player.context();
    if (hasAlliance(context)) return;
    // Each built-up player leads an alliance of their own.
    std::string name = "Steel Wings";
    for (int number = 2; Alliance::named(context, name); ++number) name = fmt::format("Steel Wing{}", number);
    const Alliance wing = Alliance::found(context, name);
    wing.state().dec = Written{"Builders first, raiders second. Everyone donates.", "先建设，后出击。人人都要捐献。",
                               "先建設，後出擊。人人都要捐獻。"}
                           .to(player);
    wing.state().notice = Written{"Donate to Firepower this week. Ask in the chat before a big march.",
                                  "本周请捐献火力强化。大规模出征前先在聊天里说一声。",
                                  "本週請捐獻火力強化。大規模出征前先在聊天裡說一聲。"}
                              .to(player);
    wing.state().donateNotice = Written{"Gold to Firepower, oil to Armor!", "金币捐火力强化，石油捐装甲强化！",
                                        "金幣捐火力強化，石油捐裝甲強化！"}
                                    .to(player);
    int admitted = 0;
    for (const Id id : context.store().keys<PlayerState>()) {
        const Context other = context.as(id);
        if (id == context.playerId() || isHuman(other) || hasAlliance(other)) continue;
        if (admitted < kMembers) {
            wing.admit(id);
            if (admitted++ == 0) wing.setPost(id, AlliancePost::VICE_CHAIRMAN);
        } else if (other.state<AllianceCareer>().applications.empty()) {
            wing.addApplicant(id);
            break;
        }
    }
    int points = 0;
    const AllianceScienceRow& level = AllianceScience_temp.at(allianceScience::kLevel);
    for (int reached = 0; reached < kAllianceLevel; ++reached) points += level.pointsToLeave(reached).value_or(0);
    wing.addSciencePoints(allianceScience::kLevel, points);
    for (const auto& [sid, donated] : kDonated) wing.addSciencePoints(sid, donated);
    writeComputerAlliancesIn(context, languageOf(player));
    keepInvitations(context, wing);
    AllianceCareer::of(context).earn(kContribution);
}

}  // namespace morvask::devserver::seed
