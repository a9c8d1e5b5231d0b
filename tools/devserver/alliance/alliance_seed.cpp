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

}  // namespace

/// The built-up player leads a small alliance of computer players, with a deputy, an applicant, open sciences and
/// contribution to spend in its shop.
void alliance(const Player& player) {
    const Context context = player.context();
    if (hasAlliance(context)) return;
    // Each built-up player leads an alliance of their own.
    std::string name = "Steel Wings";
    for (int number = 2; Alliance::named(context, name); ++number) name = fmt::format("Steel Wing{}", number);
    const Alliance wing = Alliance::found(context, name);
    wing.state().dec = "Builders first, raiders second. Everyone donates.";
    wing.state().notice = "Donate to Firepower this week. Ask in the chat before a big march.";
    wing.state().donateNotice = "Gold to Firepower, oil to Armor!";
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
    AllianceCareer::of(context).earn(kContribution);
}

}  // namespace morvask::devserver::seed
