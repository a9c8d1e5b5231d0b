/*
 * Turns the state of the client's managers into named facts, so that two moments can be compared
 * as plain lists. The helpers read the managers' singletons and write into the Mirror they are
 * given: take() runs those for the models that a login is compared on, takeFetched() those for
 * what windows and mailboxes fetch. differencesTo() then pairs the facts of two mirrors by name.
 * Names are built as a fixed beginning plus a key, and within(), holds() and the ignored list work
 * on those beginnings, so rewording a name also changes what its callers select.
 */
#include "support/mirror_facts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/arena/arena_info_mgr.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/formation/formation_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/user_info.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/social/social_manager.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "game/store/goods_manager.h"
#include "game/store/new_package_manager.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "rules/city/city_rules.h"

namespace morvask::test {
namespace {

// Every record gets its own fact, named by its key: key 12 under "march" becomes "march 12". A
// record that only one side has therefore shows by itself and does not shift the others.
template <class Records>
void noteEach(Mirror& mirror, std::string_view name, const Records& records) {
    for (const auto& [key, record] : records) mirror.noteRecord(fmt::format("{} {}", name, key), record);
}

// The cast lets enum keys and plain integers share this helper. Names carry the number of the key,
// so key 3 under "skill" gives "skill 3".
template <class Amounts>
void noteAmounts(Mirror& mirror, std::string_view name, const Amounts& amounts) {
    for (const auto& [key, amount] : amounts) mirror.note(fmt::format("{} {}", name, static_cast<int>(key)), amount);
}

// Several names here begin with another one. Ignoring "energy" also ignores "energy time", and
// ignoring "name" also ignores "name changed".
void notePlayer(Mirror& mirror) {
    const UserInfo& user = UserInfo::get();
    mirror.note("name", user.name);
    mirror.note("name changed", user.isChangeName);
    mirror.note("head", user.photoId);
    mirror.note("level", user.level);
    mirror.note("exp", user.exp);
    mirror.note("diamonds", user.gems);
    mirror.note("energy", user.pvePoint);
    mirror.note("energy time", user.pveRecoverSec);
    mirror.note("command level", user.dominanceLevel);
    mirror.note("reputation level", user.reputationLevel);
    mirror.note("reputation", user.reputationExp);
    mirror.note("vip level", user.vipLevel);
    mirror.note("vip points", user.vipPoint);
    noteAmounts(mirror, "daily state", DailyStates::get().getList().values);
    noteAmounts(mirror, "state", SetStates::get().getList().values);
    // An entry whose count has fallen to zero is still noted, since the loop follows the entries
    // and not their amounts.
    for (const auto& [sid, prop] : PropsInfoMgr::get().getPropInfos())
        mirror.note(fmt::format("item {}", sid), prop.num);
}

void noteCity(Mirror& mirror) {
    const CityInfo& city = UserInfo::get().city;
    // Both coordinates make one fact, so a move is reported once, as in "position: 10,20 against
    // 10,21".
    mirror.note("position", fmt::format("{},{}", city.worldPositionX, city.worldPositionY));
    mirror.note("strongest opponent", city.npcMaxLvl);
    mirror.note("fight power", city.fighting);
    mirror.note("military rank", city.militaryRank);
    mirror.note("senior level", city.seniorDLevel);
    mirror.note("honour", city.honor);
    mirror.note("revenge", city.revenge);
    mirror.note("look", city.showType);
    mirror.note("resource time", city.resourceTime);
    for (const ResourceRow& resource : Resource_temp)
        mirror.note("resource " + resource.attributeName, city[resource.id]);
    noteAmounts(mirror, "skill", city.skillBox.levels);
    // Levels and running orders have separate beginnings, so a test can ignore "research order"
    // and still compare "research level". Ignoring "research" drops both.
    noteAmounts(mirror, "research level", TechnologiesInfoMgr::get().getInfos().levels);
    noteEach(mirror, "research order", TechnologiesInfoMgr::get().getQueue());
    noteEach(mirror, "building", BuildingsInfoMgr::get().getBuildingInfos());
    noteEach(mirror, "build order", BuildingsInfoMgr::get().getBuildQueue());
    noteEach(mirror, "production order", AircraftProduceQueueMgr::get().getQueueItems());
    noteEach(mirror, "buff", BuffQueueInfoMgr::get().getItems());
}

void noteFleet(Mirror& mirror) {
    AircraftBox& box = AircraftManager::get().aircraftBox;
    for (const AircraftInfo& info : box.infos()) mirror.note(fmt::format("aircraft {}", info.getSid()), info.getNum());
    noteAmounts(mirror, "repair", box.getRepair().numBySid);
    mirror.noteRecord("defence", box.getDefend());
    mirror.note("arena points", ArenaInfoMgr::get().getIntegral());
    mirror.note("arena first place", ArenaInfoMgr::get().getFirstName());
    // Tiers count from 1 up to and including kAircraftTiers, while the formation ids below count
    // from 0 and stop before kFormationCount.
    for (int tier = 1; tier <= kAircraftTiers; ++tier) {
        mirror.noteRecord(fmt::format("strengthening {}", tier), AircraftStrengManager::get().getStrengInfo(tier));
    }
    for (int id = 0; id < protocol::kFormationCount; ++id) {
        const FormationInfo formation = FormationManager::get().formationBox.getFormation(id);
        // A formation without aircraft leaves no fact, and the check also guards the dereference.
        if (formation.aircrafts) mirror.noteRecord(fmt::format("formation {}", id), *formation.aircrafts);
        // The id is the value here and not part of the name, so a changed default shows as one
        // difference. If no formation is the default, the fact is absent.
        if (formation.isDefault) mirror.note("default formation", id);
    }
}

// The class is part of the name because where an accessory sits matters as much as what it is. If
// accessory 7 moves from the box to class 2, "accessory 7 on class 0" disappears and "accessory 7
// on class 2" appears.
void noteAccessories(Mirror& mirror) {
    AccessorySystemManager& system = AccessorySystemManager::get();
    const auto noteAll = [&](int airType, const std::vector<AccessoryInfo>& accessories) {
        for (const AccessoryInfo& accessory : accessories) {
            mirror.noteRecord(fmt::format("accessory {} on class {}", accessory.id, airType), accessory);
        }
    };
    // 0 stands for the accessories in the box, which are on no aircraft. It cannot clash with a
    // real class, as those start at 1 in the loop below.
    noteAll(0, system.getAccessoryBox().getShowAccessoryInfos());
    for (int airType = 1; airType <= kAircraftClasses; ++airType) {
        noteAll(airType, system.getSlotBox().getInstalled(airType));
    }
}

void noteStages(Mirror& mirror) {
    const BattlesInfoMgr& battles = BattlesInfoMgr::get();
    noteAmounts(mirror, "chapter buff", battles.getChapterBuffsInfo().infos);
    // The loop follows the table of the rules and not the player's progress, so a chapter gives
    // its facts even if it was never played. The supply stages below are handled in the same way.
    for (const CampaignRow& chapter : Campaign_temp) {
        mirror.note(fmt::format("chapter {} stars", chapter.sid), battles.getStar(chapter.battles));
        for (int box = 0; box < kStarBoxes; ++box) {
            mirror.note(fmt::format("chapter {} box {}", chapter.sid, box),
                        battles.getStarAwardIsGet(chapter.sid, box));
        }
    }
    const SupplyLineManager& supply = SupplyLineManager::get();
    for (const SupplyLineRow& stage : SupplyLine_temp) {
        mirror.note(fmt::format("supply {} stars", stage.sid), supply.getSupplyInfoBySid(stage.sid).starNum);
        mirror.note(fmt::format("supply {} won", stage.sid), supply.judgeSupplyIsFinishBySid(stage.sid));
        // Paid energy is noted apart from the win, so a stage that is paid for but not won differs
        // from one that was never started.
        mirror.note(fmt::format("supply {} paid", stage.sid), supply.judgeEnergyIsCostBySid(stage.sid));
    }
}

void noteWorld(Mirror& mirror) {
    noteEach(mirror, "march", ArmyTaskQueueManager::get().getTaskInfos());
    // A warning is keyed by a pair, and both halves go into the name: two warnings that share only
    // the first half must stay two facts.
    for (const auto& [key, warning] : WarnQueueManager::get().warnBox.warnings()) {
        mirror.noteRecord(fmt::format("warning {} {}", key.first, key.second), warning);
    }
    for (const MailBoxIndex box : kMailBoxes) {
        const MailBox& held = MailManager::get().getMailBoxByIndex(box);
        mirror.note(fmt::format("unread mail {}", static_cast<int>(box)), held.notReadCount);
        // The box's count goes on counting the scout reports, which only the client keeps.
        const auto scouts = std::ranges::count_if(
            held.infos, [](const auto& info) { return std::holds_alternative<ScoutReport>(info.second); });
        // With a count of 12 and two scout reports among the held mails, 10 is noted. The headers
        // themselves are left to takeFetched(), because how many are held depends on how far the
        // box was paged.
        mirror.note(fmt::format("mail count {}", static_cast<int>(box)), held.allCount - scouts);
    }
}

void noteSocial(Mirror& mirror) {
    const AllianceManager& alliance = AllianceManager::get();
    mirror.note("alliance id", alliance.myAlliance().id);
    mirror.note("alliance name", alliance.getAllianceName());
    mirror.note("alliance level", alliance.getAllianceLv());
    mirror.note("alliance post", alliance.myAlliance().post);
    noteAmounts(mirror, "alliance science", alliance.myAlliance().scienceLevels().levels);
    // Each id becomes a fact of its own with the value true, so the order of the list plays no
    // part in the comparison. The hostile list works the same way.
    for (const AllianceId id : alliance.allianceSocial.getFriendList())
        mirror.note(fmt::format("friendly {}", id), true);
    for (const AllianceId id : alliance.allianceSocial.getEnemyList()) mirror.note(fmt::format("hostile {}", id), true);
    noteEach(mirror, "friend", SocialManager::get().getFriendList());
    noteEach(mirror, "blocked", SocialManager::get().getBlackList());
}

void noteTasks(Mirror& mirror) {
    const TaskManager& manager = TaskManager::get();
    for (const TaskRow& row : TaskData) {
        // A task that is neither held nor claimed leaves no fact, so the mirror lists only the
        // tasks that have a state.
        if (manager.isTaskHave(row.sid)) mirror.note(fmt::format("task held {}", row.sid), true);
        if (manager.isTaskFinished(row.sid)) mirror.note(fmt::format("task claimed {}", row.sid), true);
    }
    for (const DailyList list : {DailyList::Normal, DailyList::Alliance}) {
        // The refresh time is noted for each list, even if the list has no tasks at the moment.
        mirror.note(fmt::format("daily list {}", static_cast<int>(list)), manager.dailyTask.getFreshTime(list));
        for (const DailyTaskEntry& entry : manager.dailyTask.getTasks(list))
            mirror.noteRecord(fmt::format("daily task {}", entry.sid), entry);
    }
}

void noteActivities(Mirror& mirror) {
    for (const AbstractActivityInfo* info : ActivityManager::get().getOpenActList()) {
        mirror.note(fmt::format("open activity {}", info->getSid()), true);
        // Only activities of this type carry an end time. For the others the cast gives null, and
        // the "open activity" fact is all that is noted.
        if (const auto* timed = dynamic_cast<const DynamicActivityInfo*>(info))
            mirror.note(fmt::format("activity end {}", info->getSid()), timed->getEndTimeSec());
    }
    mirror.note("announcement checksum", UserInfo::get().announceCrc);
}

/// A summary of the alliance names its member limit once it has been fetched; a login brings none. (The leader's name
/// also comes with the details that the list shows, and the member count with the member list.)
bool holdsAllianceSummary() {
    const MyAllianceInfo& mine = AllianceManager::get().myAlliance();
    // A default AllianceId means that the player has no alliance. In that case no summary counts
    // as held, whatever the member limit says.
    return mine.id != AllianceId{} && mine.memberLimit > 0;
}

/// The day's donations come with the points of every science; a donation's reply counts one more and names the
/// points of its own science. A login brings the levels alone, and drops the points.
bool holdsDonations() {
    const MyAllianceInfo& mine = AllianceManager::get().myAlliance();
    // One science with points is enough, since a donation's reply fills in only its own.
    return mine.id != AllianceId{} && std::ranges::any_of(mine.scienceList, [](const auto& science) {
               return science.second.sciencePoint.has_value();
           });
}

void noteFetchedAlliance(Mirror& mirror) {
    const MyAllianceInfo& mine = AllianceManager::get().myAlliance();
    // Of the summary, the player's own part: the names, levels and fight power of the others may have changed since.
    if (holdsAllianceSummary()) {
        mirror.note("alliance notice", mine.notice);
        mirror.note("alliance donation notice", mine.donateNotice);
        mirror.note("alliance contribution", mine.allianceContribution);
        mirror.note("alliance total contribution", mine.allianceTotalContribution);
    }
    if (holdsDonations()) {
        for (const ResourceId resource : kResourceIds) {
            mirror.note(fmt::format("alliance donations of {}", static_cast<int>(resource)),
                        mine.donateCounts.at(static_cast<int>(resource) - 1));
        }
        mirror.note("alliance contribution today", mine.todayContributionPoint);
        for (const auto& [sid, science] : mine.scienceList) {
            // After a donation alone, one science has points and the rest have none. Those without
            // are skipped, as there is no value to dereference.
            if (science.sciencePoint)
                mirror.note(fmt::format("alliance points of science {}", sid), *science.sciencePoint);
        }
    }
}

void noteFetchedArena(Mirror& mirror) {
    const ArenaInfoMgr& arena = ArenaInfoMgr::get();
    if (const auto& opponents = arena.getBaseInfo()) {
        // The rank is noted only together with the fetched opponents, because
        // fetchAsTheWindowsDo() takes a fact beginning with "arena rank" as the sign that the
        // arena was opened.
        mirror.note("arena rank", arena.getRank());
        mirror.note("arena rank yesterday", opponents->yesterdayRank);
        // By rank alone: a name or level in a row may have changed since.
        for (const protocol::ArenaRankEntry& entry : opponents->rankList)
            mirror.note(fmt::format("arena opponent {}", entry.playerId), entry.rank);
    }
    if (const auto& fights = arena.getFightRecordList()) {
        // The size is noted even when it is 0. That tells a list that was fetched and found empty
        // from one that was never fetched, and fetchAsTheWindowsDo() looks for this name.
        mirror.note("arena fights", fights->size());
        noteEach(mirror, "arena fight", *fights);
    }
}

/// A header as the box holds it, with the claim of its attachment: the claim marks the body that was read, and the
/// header only as the server sends it anew.
std::string describeMail(MailBoxIndex box, std::int64_t id, const MailInfo& info) {
    // A scout report is described by the protocol part of the record, with the target's name added
    // beside it.
    if (const auto* scout = std::get_if<ScoutReport>(&info)) {
        return fmt::format("scout {} {}", protocol::encode(static_cast<const protocol::ScoutInfo&>(*scout)).toHex(),
                           scout->targetName);
    }
    protocol::MailHeader header;
    if (const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&info)) {
        const auto& bodies = MailManager::get().mailContentBox.commonMailContents;
        // Bodies are keyed by the mail's id alone and this map belongs to the common box, so a
        // letter of another box must not be looked up in it.
        const auto body = box == MailBoxIndex::Common ? bodies.find(id) : bodies.end();
        // The claim is set on a copy, which leaves the header in the mailbox as it is. A header
        // with isReward false whose read body says true is described as true, like the header that
        // a new login brings.
        protocol::CommonAndSendMailInfo claimed = *letter;
        claimed.isReward = claimed.isReward || (body != bodies.end() && body->second.isReward);
        header = std::move(claimed);
    } else {
        // Whatever is neither a scout report nor a letter has to be a fight mail. Another kind
        // would throw std::bad_variant_access here.
        header = std::get<protocol::FightMailInfo>(info);
    }
    ByteArray bytes;
    protocol::Wire wire = protocol::Wire::writing(bytes);
    protocol::headerFields(wire, box, header);
    return bytes.toHex();
}

// Serves the two maps of letters, whose bodies write themselves through fields(). Each is written
// from a copy, so the body that the manager holds is not touched, and the hex text makes any
// changed byte show as a difference.
template <class Bodies>
void noteLetters(Mirror& mirror, MailBoxIndex box, const Bodies& bodies) {
    for (const auto& [id, body] : bodies) {
        ByteArray bytes;
        protocol::Wire wire = protocol::Wire::writing(bytes);
        auto copy = body;
        copy.fields(wire, box);
        mirror.note(fmt::format("mail body {} {}", static_cast<int>(box), id), bytes.toHex());
    }
}

/// Every header that the boxes hold, as far as they have been paged, and each body that has been read.
void noteFetchedMail(Mirror& mirror) {
    const MailManager& mail = MailManager::get();
    for (const MailBoxIndex box : kMailBoxes) {
        const MailBox& held = mail.getMailBoxByIndex(box);
        // Unset once a box has been emptied, as it is before its first list: nothing more to page either way.
        mirror.note(fmt::format("mail more {}", static_cast<int>(box)), held.hasMore.value_or(false));
        // The box comes before the id in the name, so "mail 1 " with its closing space selects the
        // headers of box 1 alone, while "mail " would also take in the "mail more" and "mail body"
        // facts.
        for (const auto& [id, info] : held.infos)
            mirror.note(fmt::format("mail {} {}", static_cast<int>(box), id), describeMail(box, id, info));
    }
    noteLetters(mirror, MailBoxIndex::Common, mail.mailContentBox.commonMailContents);
    noteLetters(mirror, MailBoxIndex::Sent, mail.mailContentBox.sendMailContents);
    // The battle that a replay keeps beside a report is the replay's, not the mailbox's.
    for (const auto& [id, report] : mail.mailContentBox.mailFightReportContents) {
        mirror.noteRecord(fmt::format("mail body {} {}", static_cast<int>(MailBoxIndex::Reports), id),
                          static_cast<const protocol::MailFightReportContent&>(report));
    }
}

std::string describePrice(const Product& product) {
    // Without store data there is nothing to dereference, and the fixed text makes a pack that
    // lost its price differ from one that has it.
    if (!product.iapData) return "no price";
    return fmt::format("{} {} {}", product.iapData->price, product.iapData->currencySymbol, product.iapData->isValid);
}

/// The store's goods once it has been entered: the diamond packs as listed, and the starter packs that may still be
/// bought. A bought one stays in the list until the list is fetched anew, which no longer has it; its countdown is
/// the client's own, and starts again with each run.
void noteFetchedStore(Mirror& mirror) {
    // The pack is named by configSid, while its sid is part of the value. A pack listed under
    // another sid thus shows as a change of the same fact.
    for (const GoodsInfo& pack : GoodsManager::get().getGoodsList()) {
        mirror.note(fmt::format("shop diamond pack {}", pack.configSid),
                    fmt::format("{} {} {} {} {}", pack.sid, pack.productId, pack.gems, pack.threeMarkValue,
                                describePrice(pack)));
    }
    for (const auto& [sid, pack] : NewPackageManager::get().getGoodsList()) {
        if (pack.isBuy) continue;
        // The award goes in as its encoded bytes, so a change anywhere in its encoded contents
        // makes the fact differ.
        mirror.note(fmt::format("shop starter pack {}", sid),
                    fmt::format("{} {} {} {} {}", pack.productId, pack.gems, pack.greatValue,
                                protocol::encode(pack.award).toHex(), describePrice(pack)));
    }
}

/// The goods of the alliance's shop and of the arena's, once fetched. The alliance's counts the exchanges made since
/// its list came.
void noteFetchedShops(Mirror& mirror) {
    const AllianceManager& alliance = AllianceManager::get();
    // A list that is held while the player has no alliance is not noted.
    if (const auto& goods = alliance.allianceBox.shopGoodesList; goods && alliance.myAlliance().id != AllianceId{}) {
        for (const AllianceShopGoodsInfo& offer : *goods) {
            mirror.noteRecord(fmt::format("shop alliance goods {}", offer.id),
                              static_cast<const protocol::AllianceGoods&>(offer));
            // The exchanges have a name of their own beside the offer, so a test can ignore "shop
            // alliance exchanges" and still compare the goods.
            mirror.note(fmt::format("shop alliance exchanges of {}", offer.id), offer.todayBuiedCount);
        }
    }
    if (const auto& goods = ArenaInfoMgr::get().getIntegralExchangeList()) {
        for (const protocol::IntegralExchangeInfo& offer : *goods)
            mirror.noteRecord(fmt::format("shop arena goods {}", offer.id), offer);
    }
}

}  // namespace

// Most of these facts appear only once something has been fetched, but "mail more" is noted for
// each mailbox in any case. Before two clients are compared, the second has to fetch the same
// things, which fetchAsTheWindowsDo() does from the first one's mirror.
Mirror Mirror::takeFetched() {
    Mirror mirror;
    noteFetchedAlliance(mirror);
    noteFetchedArena(mirror);
    noteFetchedMail(mirror);
    noteFetchedStore(mirror);
    noteFetchedShops(mirror);
    return mirror;
}

// Returns a copy without those facts that begin with `start` and that `held` does not have by
// name. If this mirror has "mail 1 5" and "mail 1 9" and `held` only the second, "mail 1 " removes
// the first. Values are not compared, facts with other beginnings stay, and nothing is added from
// `held`.
Mirror Mirror::within(const Mirror& held, std::string_view start) const {
    Mirror mirror = *this;
    std::erase_if(mirror.facts_,
                  [&](const auto& fact) { return fact.first.starts_with(start) && !held.facts_.contains(fact.first); });
    return mirror;
}

// Matches beginnings and not whole names, so "arena rank" is also found through "arena rank
// yesterday". An empty mirror holds nothing.
bool Mirror::holds(std::string_view start) const {
    return std::ranges::any_of(facts_, [&](const auto& fact) { return fact.first.starts_with(start); });
}

// expectMirrorMatchesLogin() keeps one result across a login and compares it with a second one. A
// fact must therefore be a value of its own and not refer into a manager, which the login changes.
Mirror Mirror::take() {
    Mirror mirror;
    notePlayer(mirror);
    noteCity(mirror);
    noteFleet(mirror);
    noteAccessories(mirror);
    noteStages(mirror);
    noteWorld(mirror);
    noteSocial(mirror);
    noteTasks(mirror);
    noteActivities(mirror);
    return mirror;
}

std::vector<std::string> Mirror::differencesTo(const Mirror& other, const std::vector<std::string>& ignored) const {
    // Joins both mirrors by name. A fact that only one side has is paired with a
    // default-constructed Fact, so it is compared as well. The map also puts the differences in
    // the order of their names.
    std::map<std::string, std::pair<Fact, Fact>> pairs;
    for (const auto& [name, fact] : facts_) pairs[name].first = fact;
    for (const auto& [name, fact] : other.facts_) pairs[name].second = fact;

    const auto text = [](const Fact& fact) {
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, fact);
    };
    std::vector<std::string> differences;
    for (const auto& [name, facts] : pairs) {
        // An entry covers every name that it begins: "chapter 1" also drops "chapter 10 stars",
        // and an empty entry would drop everything. The binding is captured under a new reference
        // because not every compiler lets a lambda capture a structured binding directly.
        const auto isIgnored = [&name = name](const std::string& start) { return name.starts_with(start); };
        if (std::ranges::any_of(ignored, isIgnored)) continue;
        const double* mine = std::get_if<double>(&facts.first);
        const double* theirs = std::get_if<double>(&facts.second);
        // Two doubles count as equal when they are less than 1 apart, so 100.4 against 101.2
        // passes and 100.0 against 101.0 is reported. Everything else has to be equal exactly, and
        // a double never equals a fact of another type.
        if (mine && theirs ? std::abs(*mine - *theirs) < 1 : facts.first == facts.second) continue;
        differences.push_back(fmt::format("{}: {} against {}", name, text(facts.first), text(facts.second)));
    }
    return differences;
}

}  // namespace morvask::test
