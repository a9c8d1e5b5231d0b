// Donations, which raise the sciences and earn contribution points, and the shop in which those are spent.

#include <numeric>

#include "devserver/alliance/alliance.h"
#include "devserver/router.h"
#include "rules/alliance/alliance_tables.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Being an AllianceGoods itself, a row goes into the client's list as it is. The double braces in
// fromJson fill that base.
struct GoodsRow : AllianceGoods {
    static GoodsRow fromJson(const Json& json) {
        return {{json.get<int>("id"), json.get<int>("propSid"), json.get<int>("propCount"),
                 json.get<int>("needContributionPoint"), json.get<int>("allianceLvLimit"),
                 json.get<int>("dailyBuyCountLimit")}};
    }
};

const Table<GoodsRow, std::int64_t> kGoods{"server/AllianceGoods", &GoodsRow::id};

AllianceDonateInfo describeSciences(Context context, const GetAllianceScienceInfo&) {
    return {AllianceCareer::of(context).today.donations, Alliance::of(context).state().sciences};
}

/// The commander level from which a member donates, as the client also tells.
constexpr int kDonationLevel = 12;

/// Counts one more donation of a resource for today, within both limits, and gives its row.
const AllianceDonateRow& countDonation(Context context, ResourceId resource) {
    // One count for each resource, all belonging to the same day.
    auto& counts = AllianceCareer::of(context).today.donations.donateCounts;
    // Resource ids start at 1 and the counts at 0, so resource 1 is counted at index 0.
    int& count = counts.at(static_cast<int>(resource) - 1);
    // The first limit holds for this resource alone, the second for all resources together and
    // depends on the VIP level. With counts of 2 and 1 and a donateNum of 3, no further donation
    // passes, whatever its resource.
    require(count < GameCfg::ALLIANCE_DONATE_LIMIT &&
                std::reduce(counts.begin(), counts.end()) < Player{context}.vip().donateNum,
            ReturnCode::DAILY_LIMIT);
    // The count is raised before the lookup, so the row is that of the donation being made: the
    // first of the day takes row 1, and a count of 2 becomes 3 and gives row 3.
    return AllianceDonateConsume_temp.at(++count);
}

ScienceDonate::Reply donate(Context context, const ScienceDonate& request) {
    const Player player{context};
    const Alliance alliance = Alliance::of(context);
    require(player.level() >= kDonationLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    const AllianceScienceRow& science = require(AllianceScience_temp.find(request.scienceSid), ReturnCode::NOT_FOUND);
    const ResourceId resource =
        require(Resource_temp.find(static_cast<ResourceId>(request.resourceType)), ReturnCode::NOT_FOUND).id;
    require(alliance.level() >= science.unlockLevel, ReturnCode::ALLIANCE_LEVEL_TOO_LOW);
    // No value means that the science has no further level to reach, so a donation would add
    // points to nothing.
    require(science.pointsToLeave(player.record().alliance.scienceList.levelOf(science.id)).has_value(),
            ReturnCode::AT_TOP_LEVEL);

    // Counted only after the checks above, so a wrong science or resource does not use up one of
    // the day's donations. Paying with diamonds counts too, under the chosen resource.
    const AllianceDonateRow& row = countDonation(context, resource);
    int times = 1;
    if (request.donateType == DonateType::Resources) {
        player.spendResources({{resource, row.resConsume}});
    } else {
        player.spendDiamonds(row.diamondConsume);
        times = GameCfg::ALLIANCE_DIAMOND_DONATE_TIME;
    }

    // Only contribution and science points are multiplied for diamonds; reputation and the chips
    // below stay as the row has them.
    AwardData award{.reputation = row.prestigeAdd,
                    .contribution = times * row.contributionAdd,
                    .allianceTechPoint = times * row.scienceLevelAdd};
    if (row.medalAdd > 0) award.props = {{propSid::kSkillChip, row.medalAdd}};
    player.grant(award);
    // The award tells the member how many points the science gains, and the same number is added
    // to the alliance's science here. It has to happen before the entry is read for the reply,
    // which carries the new level.
    alliance.addSciencePoints(science.id, times * row.scienceLevelAdd);
    const AllianceScience& raised = alliance.state().sciences.at(science.id);
    return {raised.level, raised.sciencePoint, award, player.profile().gems};
}

GetAllianceShopInfo::Reply listGoods(Context context, const GetAllianceShopInfo&) {
    // Any member sees all goods, also those that the alliance's level does not open yet; exchange
    // tests the level.
    require(hasAlliance(context), ReturnCode::NOT_IN_ALLIANCE);
    return {{kGoods.begin(), kGoods.end()}};
}

ContributionPoints exchange(Context context, const ExchangeAllianceGoods& request) {
    const Alliance alliance = Alliance::of(context);
    const GoodsRow& goods = require(kGoods.find(request.id), ReturnCode::NOT_FOUND);
    require(alliance.level() >= goods.allianceLvLimit, ReturnCode::ALLIANCE_LEVEL_TOO_LOW);
    AllianceCareer& career = AllianceCareer::of(context);
    // A limit of 0 or less means that the goods have no daily limit, and then purchases are not
    // counted.
    if (goods.dailyBuyCountLimit > 0) {
        // The old count is compared and then raised: with a limit of 3, counts of 0, 1 and 2 pass
        // and the fourth purchase is refused.
        require(career.today.purchases[goods.id]++ < goods.dailyBuyCountLimit, ReturnCode::DAILY_LIMIT);
    }
    require(career.contribution >= goods.needContributionPoint, ReturnCode::LACK_OF_POINTS);
    career.contribution -= goods.needContributionPoint;
    // The points are taken before the goods are handed over, and the reply gives what is left of
    // them.
    Player{context}.addProps(goods.propSid, goods.propCount);
    return {career.contribution};
}

}  // namespace

void registerAllianceScience(Router& router) {
    router.on(describeSciences);
    router.on(donate);
    router.on(listGoods);
    router.on(exchange);
}

}  // namespace morvask::devserver
