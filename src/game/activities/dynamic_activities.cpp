/*
 * Turns server replies about timed activities into changes to the player and to the activity
 * records. A join passes the player's choice and the reply to `applyJoin`, which grants the award
 * first and then updates what the red dots and windows read. Collecting resources and the arms
 * race also keep the tiers of the last detail, so their claims are marked in that copy and
 * announced by an event.
 */
#include "game/activities/dynamic_activities.h"

#include <bit>

#include "game/award/award_data_decoder.h"
#include "game/player/player_instance.h"
#include "game/states/daily_states.h"

namespace morvask {
namespace {

using protocol::ActivityChoice;

// Resource 1 has row 0. An id of 0 wraps round to the largest `size_t`, which the bound in `rowOf`
// rejects.
std::size_t placeOf(ResourceId resource) {
    return static_cast<std::size_t>(resource) - 1;
}

}  // namespace

// Both wheel records listen to the one shared draw count, so a draw on either refreshes both.
BigWheelInfo::BigWheelInfo(int sid) : DynamicActivityInfo{sid} {
    DailyStates& daily = DailyStates::get();
    daily.bigWheelNumState.addEventListener(BigWheelNumState::EVT_BIG_WHEEL_NUM_REFRESH, this,
                                            &BigWheelInfo::refreshState);
    daily.addEventListener(DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, this, &BigWheelInfo::refreshState);
}

// `gems` replaces the balance instead of being subtracted from it. The draw is counted last, so
// that its listeners find diamonds and award in place.
void BigWheelInfo::applyJoin(const ActivityChoice&, const Result& result) {
    PlayerInstance::get().setDiamond(result.gems);
    AwardDataDecoder::addAWard(result.awardData);
    DailyStates::get().bigWheelNumState.addNum(1);
}

bool BigWheelInfo::judgeHomePage() const {
    return getOpenValue() && UserInfo::get().level >= kBigWheelLevel &&
           DailyStates::get().bigWheelNumState.judgeIsFreeLottery();
}

// The goods are those that `choose` stored with the request.
void TimeLimitBuyInfo::applyJoin(const Purchase& purchase, const Result& result) {
    PlayerInstance::get().setDiamond(result.gems);
    AwardDataDecoder::addAWard(purchase.goods);
}

void TierActivityInfo::applyJoin(const ActivityChoice&, const Result& result) {
    AwardDataDecoder::addAWard(result.awardData);
}

ActivityChoice CollectResourceInfo::choose(ResourceId resource, int tier) const {
    return {.sid = getSid(), .resourceId = static_cast<int>(resource), .tier = tier};
}

void CollectResourceInfo::applyJoin(const ActivityChoice& choice, const Result& result) {
    AwardDataDecoder::addAWard(result.awardData);
    // The reply's mark replaces the whole mask of the row, so the chosen tier is not needed here.
    setTaskFinish(static_cast<ResourceId>(choice.resourceId), result.mark);
}

// The pointer leads into `tempData_`, so it must not be kept across a `decode`.
const CollectResourceInfo::Detail::Row* CollectResourceInfo::rowOf(ResourceId resource) const {
    const std::size_t place = placeOf(resource);
    return tempData_ && place < tempData_->rows.size() ? &tempData_->rows[place] : nullptr;
}

int CollectResourceInfo::getTaskNum(ResourceId resource) const {
    const Detail::Row* row = rowOf(resource);
    // The remainder drops bits beyond the last tier. With three tiers, a tag of 13 leaves 5 modulo
    // 8, which counts as 2 claims.
    return row ? std::popcount(row->awardTag % claimBit(Detail::kTiers)) : 0;
}

bool CollectResourceInfo::judgeTaskIsGet(ResourceId resource, int tier) const {
    const Detail::Row* row = rowOf(resource);
    return row && (row->awardTag & claimBit(tier)) != 0;
}

void CollectResourceInfo::setTaskFinish(ResourceId resource, std::uint32_t awardTag) {
    // This also guards the access to `tempData_`, which is empty before the first detail.
    if (!rowOf(resource)) return;
    tempData_->rows[placeOf(resource)].awardTag = awardTag;
    dispatchEvent(EVT_ACTIVTIY_TASK_FINISH_REFRESH);
}

int CollectResourceInfo::getTaskConditon(int tier) {
    // A tier of -1 becomes a huge unsigned number, so it too is clamped to the last goal.
    return kCollectGoals[std::min(static_cast<std::size_t>(tier), kCollectGoals.size() - 1)];
}

void ArmsRaceInfo::applyJoin(const ActivityChoice& choice, const Result& award) {
    AwardDataDecoder::addAWard(award);
    setHasGetAward(choice.tier);
}

const protocol::ArmsRaceTier* ArmsRaceInfo::getDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(data) ? &data[static_cast<std::size_t>(index)] : nullptr;
}

bool ArmsRaceInfo::judgeIsGetAward(int index) const {
    const protocol::ArmsRaceTier* tier = getDataByIndex(index);
    // Reaching the need exactly is enough: 50 of 50 counts, 49 does not.
    return tier && tier->recruitNum >= tier->needNum;
}

void ArmsRaceInfo::setHasGetAward(int index) {
    if (!getDataByIndex(index)) return;
    // The flag is set before the event, so that listeners already read the tier as claimed.
    data[static_cast<std::size_t>(index)].isGet = true;
    dispatchEvent(EVT_IS_GET_REFRESH);
}

}  // namespace morvask
