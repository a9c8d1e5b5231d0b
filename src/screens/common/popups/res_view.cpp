/*
 * Compares what a step needs with what the player has and draws the result as a table. The
 * `Requirement` factories read the rule tables and the player's current stock into plain rows,
 * which are snapshots and do not follow later changes. `ResView` lays the rows out once, with
 * empty amounts and marks, and `refresh()` fills them. To update the table, a host builds the same
 * requirements again in the same order and passes them to `refresh()`.
 */
#include "screens/common/popups/res_view.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "rules/buildings/building_tables.h"
#include "screens/common/texts/base_texts.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/windows/need_back.h"

namespace morvask {

namespace {

constexpr double kResHeaderHeight = 52;
// The table reserves a full row of 60 for the header, which uses 52; the other 8 stay free below
// the last row.
constexpr double kBottomMargin = ResView::kRowHeight - kResHeaderHeight;
constexpr double kSeparatorInset = 5;

struct Column {
    double left;
    double width;

    Rect cell(double bottom, double height = ResView::kRowHeight) const { return {left, bottom, width, height}; }
    double middle() const { return left + width / 2; }
};

// `kWhat` is the header over both the icon and the name column. The four outer columns join
// without gaps, at 264, 372 and 480, and end at 546, inside `kWidth`.
constexpr Column kWhat{0, 264};
constexpr Column kResIcon{14, 52};
constexpr Column kResName{76, 182};
constexpr Column kNeeded{264, 108};
constexpr Column kHeld{372, 108};
constexpr Column kMark{480, 66};

std::string neededText(const Requirement& row) {
    return row.kind == Requirement::Kind::Level ? Language::get(texts::base::kLv, row.needed)
                                                : UnitConversion::unitTrans(row.needed);
}

// An unmet level has a text of its own, while any other unmet amount is wrapped in the red one. A
// held count is written by `numberText()` and a resource by `unitTrans()`.
std::string heldText(const Requirement& row, bool isMet) {
    if (row.kind == Requirement::Kind::Level)
        return Language::get(isMet ? texts::base::kLv : texts::base::kLockedLevel, row.held);
    const std::string amount =
        row.kind == Requirement::Kind::Count ? TextArgument::numberText(row.held) : UnitConversion::unitTrans(row.held);
    return isMet ? amount : Language::get(texts::base::kRed24Value, amount);
}

// Takes an icon for `pathOf()` and a language key, whereas `Requirement::level()` expects a
// finished path and a translated name.
Requirement counted(const std::string& icon, const std::string& nameKey, int needed, std::int64_t held) {
    return {Requirement::Kind::Count, IconManager::pathOf(icon), Language::get(nameKey), static_cast<double>(needed),
            static_cast<double>(held)};
}

}  // namespace

Requirement Requirement::level(std::string icon, std::string name, int needed, int held) {
    return {Kind::Level, std::move(icon), std::move(name), static_cast<double>(needed), static_cast<double>(held)};
}

Requirement Requirement::resource(const ResourceCost& cost) {
    const ResourceRow& row = Resource_temp.at(cost.id);
    return {Kind::Resource, IconManager::pathOf(row.iconUrl), Language::get(row.name), static_cast<double>(cost.amount),
            PlayerInstance::get().getResource(cost.id)};
}

Requirement Requirement::aircraft(const SidCount& cost) {
    const AircraftRow& row = Aircraft_temp.at(cost.sid);
    return counted(row.icon, row.name, cost.count, PlayerInstance::get().getAircraftNumBySid(cost.sid));
}

Requirement Requirement::prop(const SidCount& cost) {
    const PropRow& row = Prop_temp.at(cost.sid);
    return counted(row.propIcon, row.prop, cost.count, PropsInfoMgr::get().getPlayerPropByID(cost.sid));
}

std::vector<Requirement> Requirement::resources(const ResourceCosts& costs) {
    std::vector<Requirement> rows;
    for (const ResourceCost& cost : costs) rows.push_back(resource(cost));
    return rows;
}

std::vector<Requirement> Requirement::ofNextLevel(const protocol::BuildingInfo& building) {
    std::vector<Requirement> rows = resources(levelRowOf(building).need);
    // The command centre has no command centre level to wait for, so its list is the resources
    // alone.
    if (building.sid == BuildingKind::CommandCentre) return rows;
    // The command centre must have reached the level being built: a building at level 4 asks for
    // 5. Inserting at the front puts this row at the top of the table.
    rows.insert(rows.begin(), level(IconManager::pathOf(Build_temp.at(BuildingKind::CommandCentre).icon),
                                    Language::get(texts::base::kCommandCenter), building.level + 1,
                                    PlayerInstance::get().getCenterBuildingLvl()));
    return rows;
}

ResView::ResView(const std::vector<Requirement>& requirements)
    : Layout{{kWidth, kRowHeight * static_cast<double>(requirements.size() + 1)}} {
    needListBack = add<NeedBack>();
    REL::relParent(needListBack);
    addHeader();
    // Rows hang down from the header's lower edge, and `bottom` is lowered before each call. Three
    // requirements make a table 240 high, with the header from 188 and rows at 128, 68 and 8.
    double bottom = getHeight() - kResHeaderHeight;
    for (const Requirement& requirement : requirements) addRow(requirement, bottom -= kRowHeight);
    // The rows have no amounts or marks until this call.
    refresh(requirements);
}

void ResView::addHeader() {
    const double bottom = getHeight() - kResHeaderHeight;
    for (const auto& [column, key] : {std::pair{kWhat, "uc3"}, {kNeeded, "uc4"}, {kHeld, "uc5"}}) {
        popup::addText(*this, Language::get(key), column.cell(bottom, kResHeaderHeight), H::Center);
        const auto separator =
            popup::addPicture(*this, "seqLineVertical.png", {column.left + column.width, (bottom + kBottomMargin) / 2});
        // The line runs from the header down to the bottom margin, short by the inset at both
        // ends: with three rows 188 - 8 - 10 = 170, centred at 98.
        separator->setContentSize({separator->getWidth(), bottom - kBottomMargin - 2 * kSeparatorInset});
    }
    popup::addRule(*this, bottom);
}

void ResView::addRow(const Requirement& requirement, double bottom) {
    const double middle = bottom + kRowHeight / 2;
    popup::addIcon(*this, requirement.icon, {kResIcon.middle(), middle}, kResIcon.width);
    popup::addLine(*this, requirement.name, kResName.cell(bottom), CssStyles::default22);
    // The order follows the fields of `Row`: needed, held, mark. Only these three are kept, since
    // the icon and name do not change after this.
    rows_.push_back({popup::addText(*this, "", kNeeded.cell(bottom), H::Center),
                     popup::addText(*this, "", kHeld.cell(bottom), H::Center),
                     popup::addPicture(*this, "", {kMark.middle(), middle})});
    rows_.back().held->setIsSingleLine(true);
    rows_.back().mark->setName("requirementMark");
}

void ResView::refresh(const std::vector<Requirement>& requirements) {
    // Rows are matched by index alone, so another order would put amounts beside the wrong names.
    // If the lengths differ, the surplus on either side is left as it is.
    for (std::size_t index = 0; index < std::min(rows_.size(), requirements.size()); ++index) {
        const Requirement& requirement = requirements[index];
        // Holding exactly the needed amount counts as met.
        const bool isMet = requirement.held >= requirement.needed;
        rows_[index].needed->setString(neededText(requirement));
        rows_[index].held->setString(heldText(requirement, isMet));
        rows_[index].mark->loadTexture(isMet ? "needEnoughIcon.png" : "needNotEnoughIcon.png");
    }
}

}  // namespace morvask
