/*
 * Reads and changes the VIP level and points held in UserInfo, and looks up what a level or a
 * sign-in row gives; it keeps no state of its own. A new total passes through stepVipLevel, which
 * gives the level and the points to store, before the event goes out. The store functions only
 * pass a view on to StoreEntry.
 */
#include "game/player/vip_manager.h"

#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/store/store_entry.h"
#include "rules/player/progression.h"

namespace morvask::VipManager {
namespace {

// A propSid of 0 applies the bonus to gems; any other value names the one item it applies to. With
// propSid 7, "props" with sid 7 gets it, while "gems" or sid 8 gets none.
std::optional<SignVipBonus> bonusOn(const SignRow* row, std::string_view type, int sid) {
    if (!row || !row->vipBonus) return std::nullopt;
    const int propSid = row->vipBonus->propSid;
    const bool isMultiplied = propSid == 0 ? type == "gems" : type == "props" && sid == propSid;
    return isMultiplied ? row->vipBonus : std::nullopt;
}

}  // namespace

const VipRow& privileges() {
    return vipRow(UserInfo::get().vipLevel);
}

std::int64_t getPlayerVipPoint() {
    return UserInfo::get().vipPoint;
}

int getNextVipPoint() {
    return vipRow(UserInfo::get().vipLevel + 1).point;
}

std::int64_t pointsStillNeeded() {
    return std::max<std::int64_t>(0, getNextVipPoint() - getPlayerVipPoint());
}

void setPlayerVipPoint(std::int64_t points) {
    // A level reached raises the outputs from now on: the growth that was due before it counts at the old level.
    ResourceManager::beforeServerChange();
    UserInfo& user = UserInfo::get();
    const LevelProgress reached = stepVipLevel({user.vipLevel, points});
    user.vipLevel = reached.level;
    user.vipPoint = reached.points;
    // Raised after both fields are written, so listeners never see a new level with old points.
    PlayerInstance::get().dispatchEvent(PlayerInstance::noticeMessage::vipPoint);
}

void addVipPoint(std::int64_t points) {
    setPlayerVipPoint(getPlayerVipPoint() + points);
}

std::optional<SignVipBonus> getDailySignVip(int day, std::string_view type, int sid) {
    return bonusOn(DailyAttendance_temp.find(day), type, sid);
}

std::optional<SignVipBonus> getContinueSignVip(int tier, std::string_view type, int sid) {
    return bonusOn(ContinueAttendance_temp.find(tier), type, sid);
}

void enterIapWindow() {
    StoreEntry::get().enter(Feedback::StoreView::Window);
}

void switchIapWindow() {
    StoreEntry::get().enter(Feedback::StoreView::WindowInPlaceOfTop);
}

void enterResetDoubleRechagerPopWindow() {
    StoreEntry::get().enter(Feedback::StoreView::ResetDoubleRecharge);
}

}  // namespace morvask::VipManager
