/*
 * Builds the rows of the activity tables from JSON and works out what a sign-in gives at a VIP
 * level.
 */
#include "rules/activities/activity_tables.h"

namespace morvask {

using protocol::AwardData;

ActivityRow ActivityRow::fromJson(const Json& json) {
    // The values are matched to the fields by position, so they must keep the order of the
    // declaration.
    return {json.get<int>("sid"), json.get<int>("actSid"), json.get<std::string>("icon"), json.get<std::string>("name"),
            json.get<int>("priority")};
}

GradePackageRow GradePackageRow::fromJson(const Json& json) {
    return {json.get<int>("level"), json.get<AwardData>("award"), json.get<int>("effType2")};
}

GrowthPlanRow GrowthPlanRow::fromJson(const Json& json) {
    return {json.get<int>("playerLevel"), json.get<AwardData>("award")};
}

SignVipBonus SignVipBonus::fromJson(const Json& json) {
    // Without a propSid the bonus falls to the diamonds, which 0 stands for.
    return {json.get<int>("vipLevel"), json.get<int>("times"), json.get("propSid", 0)};
}

AwardData SignRow::awardAt(int vipLevel) const {
    // A copy, so that the multiplying leaves the table's row as it was.
    AwardData given = award;
    // The bonus level itself counts: with vipLevel 3 and times 2, VIP 2 gets the plain award and
    // VIP 3 the doubled part.
    if (!vipBonus || vipLevel < vipBonus->vipLevel) return given;
    if (vipBonus->propSid == 0) given.gems *= vipBonus->times;
    for (auto& [sid, count] : given.props) {
        if (sid == vipBonus->propSid) count *= vipBonus->times;
    }
    return given;
}

SignRow SignRow::fromJson(const Json& json) {
    return {json.get<int>("day"), json.get<AwardData>("award"), json.optional<SignVipBonus>("vipBonus")};
}

// These match the extern declarations in the header.
template class Table<ActivityRow>;
template class Table<GradePackageRow>;
template class Table<GrowthPlanRow>;
template class Table<protocol::AwardData>;
template class Table<SignRow>;
template class Table<protocol::LotteryPrize>;

}  // namespace morvask
