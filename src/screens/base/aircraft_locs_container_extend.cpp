/*
 * Keeps a node on the apron for each sid whose count is above zero, and finds which of them a tap
 * hits. Manager events and the player's reset all lead to updatePlaneNum, which reads the counts
 * afresh and adds, updates or removes stands. The map of stands is shared with onTouch, so a kind
 * that has left can no longer be tapped.
 */
#include "screens/base/aircraft_locs_container_extend.h"

#include "base/math_util.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/player/user_info_mgr.h"
#include "rules/aircraft/aircraft_table.h"
#include "screens/common/popups/aircraft_pop_info.h"

namespace morvask {
namespace {

/// The stand of sid 1 comes first. Each row is a tier; its last stand, the bombers', is wider.
constexpr int kStandsPerRow = 4;
// The length of this table also bounds the loop in updatePlaneNum: with 24 places, a sid above 24
// gets no stand.
constexpr Vec2 AIRCRAFT_LOCS[] = {
    {551, 527},  {632, 488},  {711, 452},  {810, 414},   //
    {680, 582},  {760, 544},  {841, 508},  {944, 472},   //
    {808, 640},  {892, 604},  {972, 564},  {1072, 530},  //
    {936, 696},  {1022, 662}, {1103, 620}, {1206, 580},  //
    {1068, 754}, {1150, 718}, {1232, 680}, {1340, 638},  //
    {1244, 884}, {1320, 847}, {1408, 813}, {1502, 774},
};
constexpr Vec2 kStandOutline[] = {{16, 40}, {92, 8}, {-16, -44}, {-88, -10}};
constexpr Vec2 kWideStandOutline[] = {{1, 39}, {92, 2}, {-10, -46}, {-100, -5}};

constexpr double kAircraftScale = 0.6;
constexpr Vec2 kCountPlace{0, -20};
constexpr double kCountFontSize = 18;
constexpr double kCountPadding = 6;

}  // namespace

/// One occupied stand.
class AircraftLoc : public Node {
public:
    explicit AircraftLoc(int sid) {
        setName(fmt::format("parked{}", sid));
        // Sids count from 1 and the table from 0, so sid 5 takes entry 4, the first of the second
        // row. A sid outside the table must not get here.
        setPosition(AIRCRAFT_LOCS[sid - 1]);
        add<Sprite>(Aircraft_temp.at(sid).showPic + ".png")->setScale(kAircraftScale);
        uiCountBack_ = add<Scale9Sprite>("homePagePlaneNum.png");
        uiCountBack_->setPosition(kCountPlace);
        // Read before the first stretch, because setCount uses the picture's own size as the lower
        // limit.
        minCountBackSize_ = uiCountBack_->getContentSize();
        uiCount_ = add<Label>("", kCountFontSize);
        uiCount_->setPosition(kCountPlace);
    }

    void setCount(std::int64_t count) {
        uiCount_->setString(std::to_string(count));
        // With 6 on either side, a text 40 wide asks for 52. A short number keeps the picture's
        // width, and the height stays the same.
        uiCountBack_->setContentSize(
            {std::max(uiCount_->getWidth() + 2 * kCountPadding, minCountBackSize_.width), minCountBackSize_.height});
    }

private:
    Handle<Scale9Sprite> uiCountBack_;
    Handle<Label> uiCount_;
    Size minCountBackSize_;
};

void AircraftLocsContainerExtend::init() {
    for (const auto& event : {AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH, AircraftManager::EVT_TYPE_DEFENCE_ARMY,
                              AircraftManager::EVT_TYPE_REPAIR_ARMY}) {
        listen(AircraftManager::get(), event, &AircraftLocsContainerExtend::updatePlaneNum);
    }
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AircraftLocsContainerExtend::updatePlaneNum);
    // The events only report later changes, so the first stands are set up here.
    updatePlaneNum();
}

void AircraftLocsContainerExtend::updatePlaneNum() {
    for (int sid = 1; sid <= std::ssize(AIRCRAFT_LOCS); ++sid) {
        const std::int64_t count = AircraftManager::get().aircraftBox.getNum(sid);
        if (count > 0) {
            // For a new sid this puts an empty handle into the map, which is filled just below.
            Handle<AircraftLoc>& stand = uiAircraftLocs_[sid];
            // The nearer aircraft covers the farther.
            if (!stand) stand = addChild(make<AircraftLoc>(sid), -static_cast<int>(AIRCRAFT_LOCS[sid - 1].y));
            stand->setCount(count);
        } else if (const auto emptied = uiAircraftLocs_.extract(sid)) {
            // Extracting has already taken the entry out of the map. For a kind that had no stand
            // it yields nothing, and this is skipped.
            emptied.mapped()->removeFromParent();
        }
    }
}

void AircraftLocsContainerExtend::onTouch(Vec2 point) const {
    for (const auto& [sid, stand] : uiAircraftLocs_) {
        const auto& outline = sid % kStandsPerRow == 0 ? kWideStandOutline : kStandOutline;
        // The point is brought into the stand's own space, so one outline serves stands in
        // different places. The first hit in order of sid wins.
        if (MathUtil::containsPointInPolygon(stand->convertToNodeSpace(point), outline))
            return AircraftPopInfo::show(sid);
    }
}

}  // namespace morvask
