/*
 * Lays out the header at the top of a building's row or page: picture in its frame, name, time and
 * description. The constructor fixes the layout and fills in picture and name only. The owner must
 * call describe and showDuration afterwards, and can repeat either call when the level or the
 * activity changes. Both read the building's level table, but usually for different levels.
 */
#include "screens/buildings/parts/building_header.h"

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "engine/widgets/image_view.h"
#include "game/city/building_diamond_calculation.h"
#include "rules/buildings/building_tables.h"
#include "screens/buildings/parts/page_parts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr Size kBuildingHeaderSize{kRowWidth, 176};
constexpr Vec2 kHeadCentre{80, 88};
constexpr double kHeadFrameSide = 132;
constexpr double kHeadSide = 116;
constexpr double kTextLeft = 162;
constexpr Rect kHeaderNameBox{kTextLeft, 126, 440, 38};
constexpr Vec2 kDurationPlace{kTextLeft, 88};
constexpr double kDescriptionBottom = 12;
constexpr double kDescriptionHeight = 72;

// The kind decides which figures fill the text. Output is stored per minute and shown per hour, so
// an output of 5 is passed on as 300 before unitTrans shortens it.
std::string descriptionOf(BuildingKind sid, int level) {
    const std::string& key = Build_temp.at(sid).levalInfosPara;
    const BuildingLevelRow& row = getBuildingResTable(sid).at(level);
    const std::string capacity = UnitConversion::unitTrans(static_cast<double>(row.capacity));
    switch (sid) {
        case BuildingKind::Hangar:
        case BuildingKind::ModifyFactory: return Language::get(key);
        case BuildingKind::ResearchCentre: return Language::get(key, row.accSpeed);
        case BuildingKind::Warehouse: return Language::get(key, capacity);
        default:
            return Language::get(key, UnitConversion::unitTrans(static_cast<double>(row.output * kMinutesPerHour)),
                                 capacity);
    }
}

}  // namespace

BuildingHeader::BuildingHeader(BuildingKind sid, const std::string& name, double rightMargin)
    : Layout{kBuildingHeaderSize}, sid_{sid} {
    REL::relParent(add<ImageView>("buildingInfoBack.png", Stretch::Nine));
    popup::addIcon(*this, "iconFrame.png", kHeadCentre, kHeadFrameSide);
    head = popup::addIcon(*this, IconManager::pathOf(Build_temp.at(sid).icon), kHeadCentre, kHeadSide);
    popup::addText(*this, name, kHeaderNameBox);
    duration = add<DurationLabel>();
    duration->setPosition(kDurationPlace);
    // The width is what remains of the row: 616 - 162 - 16 = 438 by default, or 358 with a right
    // margin of 96.
    const Rect box{kTextLeft, kDescriptionBottom, kRowWidth - kTextLeft - rightMargin, kDescriptionHeight};
    description_ = popup::addText(*this, "", box, H::Left, CssStyles::default20);
}

void BuildingHeader::describe(int level) {
    description_->setString(descriptionOf(sid_, level));
}

// The time stands in the table row of the level being left. A plant not yet built therefore asks
// for level 0 here, while describe gets 1 for what it will give.
void BuildingHeader::showDuration(std::string_view key, int level) {
    const auto seconds = static_cast<double>(getBuildingResTable(sid_).at(level).upgradeTime);
    duration->showDuration(key, BuildingDiamondCalculation::BuildConstructActualTime(seconds),
                           BuildingDiamondCalculation::BuildConstructActualTimeNoActivity(seconds));
}

}  // namespace morvask
