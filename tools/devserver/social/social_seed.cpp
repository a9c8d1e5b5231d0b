#include <algorithm>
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
/// Friends made over the time: the rival at the ladder's top and some more of it.
constexpr std::size_t kFriends = 6;

/// What the letters say, taken in turn; some with markup characters, which the mailbox shows as typed. The senders
/// write in the language of the world they share with the player.
struct Words {
    /// Empty for the system's letters, which Headquarters signs.
    std::string_view name;
    Written title;
    Written content;
};
constexpr std::array<Words, 6> kReceived{{
    {"FrostWing",
     {"Oil field at dawn", "黎明时的油田", "黎明時的油田"},
     {"Hold the line & \"keep\" the oil flowing.", "守住阵线 & \"稳住\"石油供应。", "守住陣線 & \"穩住\"石油供應。"}},
    {"SilverFox",
     {"Supply run <urgent>", "补给任务 <紧急>", "補給任務 <緊急>"},
     {"Two transport lines are open. Send what you can spare.", "两条运输线已开通，能匀出多少就送多少。",
      "兩條運輸線已開通，能勻出多少就送多少。"}},
    {"ThunderFox",
     {"Thanks for the reinforcements", "感谢增援", "感謝增援"},
     {"Your Forts held the east gate. I owe you one.", "你的飞机守住了东门，欠你一个人情。",
      "你的飛機守住了東門，欠你一個人情。"}},
    {"NightComet",
     {"Re: the northern pass", "回复：北方山口", "回覆：北方山口"},
     {"Scouts report twelve Banshees. Wait for my signal.", "侦察发现十二架敌机，等我信号。",
      "偵察發現十二架敵機，等我信號。"}},
    {"WildFalcon",
     {"Who hit my silicon mine?", "谁打了我的硅矿？", "誰打了我的矽礦？"},
     {"No hard feelings, but I will be back.", "没什么恩怨，不过我还会回来的。", "沒什麼恩怨，不過我還會回來的。"}},
    {"FrostWing",
     {"Arena tonight?", "今晚竞技场？", "今晚競技場？"},
     {"I am two places above you. Come and take them.", "我排在你前面两名，来抢吧。", "我排在你前面兩名，來搶吧。"}},
}};
constexpr Written kHeadquarters{"Headquarters", "指挥部", "指揮部"};
constexpr std::array<Words, 3> kFromHeadquarters{{
    {{},
     {"Daily supplies", "每日补给", "每日補給"},
     {"Your daily supplies have arrived. Claim them below.", "今日补给已送达，请在下方领取。",
      "今日補給已送達，請在下方領取。"}},
    {{},
     {"Maintenance finished", "维护完成", "維護完成"},
     {"Thank you for waiting. Here is something for the trouble.", "感谢耐心等待，这是给您的补偿。",
      "感謝耐心等待，這是給您的補償。"}},
    {{},
     {"Event rewards", "活动奖励", "活動獎勵"},
     {"The event is over. Your rewards are attached.", "活动已结束，奖励见附件。", "活動已結束，獎勵見附件。"}},
}};
constexpr std::array<Words, 4> kSent{{
    {"NightComet",
     {"Re: the northern pass", "回复：北方山口", "回覆：北方山口"},
     {"On my way.", "马上到。", "馬上到。"}},
    {"FrostWing",
     {"Re: Oil field at dawn", "回复：黎明时的油田", "回覆：黎明時的油田"},
     {"Holding. Send oil if you can.", "守住了，有石油就送点来。", "守住了，有石油就送點來。"}},
    {"SilverFox",
     {"Forts for the supply run", "补给任务的飞机", "補給任務的飛機"},
     {"Six hundred Forts are yours at noon.", "中午把六百架飞机交给你。", "中午把六百架飛機交給你。"}},
    {"ThunderFox",
     {"Donations", "捐献", "捐獻"},
     {"Gold to Firepower, oil to Armor, as agreed.", "按约定：金币捐火力强化，石油捐装甲强化。",
      "按約定：金幣捐火力強化，石油捐裝甲強化。"}},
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
/// attacked; and friends and a blocked player.
void social(const Player& player) {
    const Context context = player.context();
    const auto letter = [&](MailType type, const Words& words, std::optional<AwardData> attachment = std::nullopt) {
        return Letter{type, words.name.empty() ? kHeadquarters.to(player) : std::string{words.name},
                      words.title.to(player), words.content.to(player), std::move(attachment)};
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
    for (std::size_t index = 2; index < std::min(rivals.size(), kFriends + 1); ++index) {
        const Player other{context.as(rivals[index])};
        player.record().friends.contacts.push_back({other.profile().id, other.profile().name});
    }
}

}  // namespace morvask::devserver::seed
