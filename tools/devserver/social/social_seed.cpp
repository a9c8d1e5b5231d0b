#include <array>
#include <string_view>

#include "devserver/arena/arena_state.h"
#include "devserver/battle/combat.h"
#include "devserver/mail/mailbox.h"
#include "devserver/seeds.h"

namespace morvask::devserver::seed {
namespace {

using namespace protocol;

/// Each into the received and the sent box: with the reports, three hundred mails in all, as a long-standing player
/// holds.
constexpr std::size_t kLetters = 120;
constexpr int kReports = 60;

/// What the letters say, taken in turn; some with markup characters, which the mailbox shows as typed.
struct Words {
    std::string_view name;
    std::string_view title;
    std::string_view content;
};
constexpr std::array<Words, 6> kReceived{{
    {"FrostWing", "Oil field at dawn", "Hold the line & \"keep\" the oil flowing."},
    {"SilverFox", "Supply run <urgent>", "Two transport lines are open. Send what you can spare."},
    {"ThunderFox", "Thanks for the reinforcements", "Your Forts held the east gate. I owe you one."},
    {"NightComet", "Re: the northern pass", "Scouts report twelve Banshees. Wait for my signal."},
    {"WildFalcon", "Who hit my silicon mine?", "No hard feelings, but I will be back."},
    {"FrostWing", "Arena tonight?", "I am two places above you. Come and take them."},
}};
constexpr std::array<Words, 3> kFromHeadquarters{{
    {"Headquarters", "Daily supplies", "Your daily supplies have arrived. Claim them below."},
    {"Headquarters", "Maintenance finished", "Thank you for waiting. Here is something for the trouble."},
    {"Headquarters", "Event rewards", "The event is over. Your rewards are attached."},
}};
constexpr std::array<Words, 4> kSent{{
    {"NightComet", "Re: the northern pass", "On my way."},
    {"FrostWing", "Re: Oil field at dawn", "Holding. Send oil if you can."},
    {"SilverFox", "Forts for the supply run", "Six hundred Forts are yours at noon."},
    {"ThunderFox", "Donations", "Gold to Firepower, oil to Armor, as agreed."},
}};

/// The squad a player fights these battles with: its arena squad, or else a few of its idle aircraft, so that the
/// reports can be replayed before it has stood on the ladder.
AircraftSlotList squadOf(const Player& player) {
    constexpr std::int64_t kMostAtOnePosition = 20;
    AircraftSlotList squad = player.context().state<ArenaState>().team;
    if (!squad.isEmpty()) return squad;
    int position = 0;
    for (int sid = 1; sid <= kAircraftKinds && position < kSquadPositions; ++sid) {
        const std::int64_t idle = player.city().aircraftBox.idle.of(sid);
        if (idle > 0) squad[position++] = {sid, static_cast<int>(std::min(idle, kMostAtOnePosition))};
    }
    return squad;
}

/// A battle against a rival, as the mailbox would hold its report.
MailFightReportContent battleWith(const Player& player, const Player& rival, bool rivalAttacks, Battle& battle) {
    const Player& attacker = rivalAttacks ? rival : player;
    const Player& defender = rivalAttacks ? player : rival;
    battle = fight(player.context().random(), playerCamp(attacker, squadOf(attacker)),
                   playerCamp(defender, squadOf(defender)));
    MailFightReportContent report = battle.report();
    report.attackerName = attacker.profile().name;
    report.defenderName = defender.profile().name;
    report.battleField = defender.profile().name;
    report.honor = rivalAttacks ? -12 : 15;
    report.revenge = rivalAttacks ? 4 : 0;
    report.resources = {rivalAttacks ? -2400 : 5200, rivalAttacks ? -800 : 1900, 0, 350, 0};
    if (!rivalAttacks) report.awardData = AwardData{.money = 5200, .steel = 1900, .props = {{1001, 1}}};
    return report;
}

}  // namespace

/// The built-up player's mail: many pages of each box, letters from players and the system, attachments,
/// reports of every outcome, some that replay, from a rival whose city stands; four arena fights, attacking and
/// attacked; and a friend and a blocked player.
void social(const Player& player) {
    const Context context = player.context();
    const auto letter = [](MailType type, const Words& words, std::optional<AwardData> attachment = std::nullopt) {
        return Letter{type, std::string{words.name}, std::string{words.title}, std::string{words.content},
                      std::move(attachment)};
    };
    for (std::size_t index = 0; index < kLetters; ++index) {
        const bool system = index % 4 == 0;
        const Words& received =
            system ? kFromHeadquarters[index / 4 % kFromHeadquarters.size()] : kReceived[index % kReceived.size()];
        fileLetter(
            context, MailBoxIndex::Common,
            letter(system ? MailType::System : MailType::Player, received,
                   index % 3 == 0 ? std::optional<AwardData>{AwardData{.gems = 10, .money = 500}} : std::nullopt));
        fileLetter(context, MailBoxIndex::Sent, letter(MailType::Player, kSent[index % kSent.size()]));
    }

    const std::vector<Id>& rivals = ArenaLadder::of(context).order;
    if (rivals.empty()) return;
    const Player rival{context.as(rivals.front())};
    for (int index = 0; index < kReports; ++index) {
        const int kind = index % 5;
        const bool rivalAttacks = kind == 2 || kind == 3;
        Battle battle;
        MailFightReportContent report = battleWith(player, rival, rivalAttacks, battle);
        int result = 0;
        std::string title = rival.profile().name;
        switch (kind) {
            case 0: result = FightMailInfo::kAttackWon; break;
            case 1:
                // A computer-held point.
                result = FightMailInfo::kAttackLost | FightMailInfo::kResourcePoint;
                title = "oil_mine.17";
                report.defenderName = title;
                report.battleField = title;
                break;
            case 2: result = FightMailInfo::kDefenceWon; break;
            case 3: result = FightMailInfo::kDefenceLost; break;
            default:
                result = FightMailInfo::kAttackInvalid;
                report.invalidType = InvalidAttack::TargetProtected;
                break;
        }
        report.isplayBack = report.isplayBack && index % 2 == 0;
        sendReport(context,
                   // Ten minutes apart, the last filed (the highest id) the newest, as the box lists them.
                   FightMailInfo{
                       {.type = MailType::Player, .time = context.now() - (kReports - 1 - index) * 600}, result, title},
                   report, battle.record);
    }

    // The arena's own reports: it attacked the strongest and the weakest and was attacked by both, an hour apart,
    // from the foot of the ladder, where its first squad will put it.
    const Player weakest{context.as(rivals.back())};
    const auto foot = static_cast<std::int64_t>(rivals.size()) + 1;
    std::int64_t hoursAgo = 4;
    for (const Player* other : {&rival, &weakest}) {
        for (const bool rivalAttacks : {false, true}) {
            const Player& attacker = rivalAttacks ? *other : player;
            const Player& defender = rivalAttacks ? player : *other;
            const Battle battle = fight(context.random(), playerCamp(attacker, squadOf(attacker)),
                                        playerCamp(defender, squadOf(defender)));
            keepFight(attacker.context(), defender.context(), battle,
                      AwardData{.arenaIntegral = battle.attackerWon ? kArenaPointsForAWin : kArenaPointsForADefeat});
            for (const Player* side : {&attacker, &defender}) {
                ArenaFightMailInfo& header = side->context().state<ArenaState>().fights.back().header;
                header.time = context.now() - hoursAgo * 3600;
                (rivalAttacks ? header.defenceOldRank : header.attackOldRank) = foot;
            }
            --hoursAgo;
        }
    }

    player.record().friends.contacts.push_back({rival.profile().id, rival.profile().name});
    if (rivals.size() > 1) {
        const Player blocked{context.as(rivals[1])};
        player.record().blackList.contacts.push_back({blocked.profile().id, blocked.profile().name});
    }
}

}  // namespace morvask::devserver::seed
