/*
 * Shows the current advanced command level with its costs and bonus, and lets the player raise it
 * up to the player level. `init()` builds the fixed parts and keeps handles to the labels that
 * change; `refresh()` fills those from `HonorManager` and the item stock. Events from
 * `HonorManager` trigger `refresh()` again, so the window follows the data rather than the button.
 * `upgrade()` checks the conditions afresh before it sends the request.
 */
#include "screens/common/popups/sd_level_pop_window.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "rules/honour/honour_tables.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/held_button.h"
#include "screens/common/texts/profile_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {

namespace {

constexpr Size kSdLevelSize{560, 500};
constexpr Rect kTitle{20, 444, 520, 48};
constexpr Rect kExplanation{36, 352, 488, 76};
constexpr double kLevelDivide = 346;
constexpr Vec2 kLevelButton{280, 50};

/// The lines under the rule, from 0.
constexpr Rect lineBox(int index) {
    return {48, 290 - 46 * index, 480, 46};
}

int medalsHeld() {
    return PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal);
}

// The player level is the ceiling; reaching it is enough to block a further step.
bool isAtPlayerLevel() {
    return HonorManager::get().getSeniorDLevel() >= PlayerInstance::get().getPlayerLevel();
}

}  // namespace

void SDlevelPopWindow::show() {
    // The custom form is given nothing but this layout, which brings its own background and title.
    MUIAlter_custom::show({.info = make<SDlevelPopWindow>()});
}

void SDlevelPopWindow::init() {
    setContentSize(kSdLevelSize);
    REL::relParent(add<Scale9Sprite>("alter_back.png"));
    popup::addText(*this, Language::get(texts::profile::kPromoteAdvancedCommand), kTitle, H::Center);
    popup::addText(*this, Language::get(texts::profile::kConsumeHonorMedalRevenge), kExplanation, H::Center);
    popup::addRule(*this, kLevelDivide);
    level_ = popup::addText(*this, "", lineBox(0));
    // No handle is kept for this line: the player level is read once, when the window is built.
    popup::addText(*this, Language::get(texts::profile::kMaxLevelLv, PlayerInstance::get().getPlayerLevel()),
                   lineBox(1));
    medals_ = popup::addText(*this, "", lineBox(2));
    revenge_ = popup::addText(*this, "", lineBox(3));
    troops_ = popup::addText(*this, "", lineBox(4));
    button_ = add<Button>(Language::get(texts::profile::kIncrease), ButtonType::LongBlue);
    button_->setPosition(kLevelButton);
    onClickHeld(*button_, {this, &SDlevelPopWindow::upgrade});

    listen(HonorManager::get(), HonorManager::EVT_TYPE_SENIORDLEVEL_REFRESH, &SDlevelPopWindow::refresh);
    listen(HonorManager::get(), HonorManager::EVT_TYPE_REVENGE_REFRESH, &SDlevelPopWindow::refresh);
    listen(HonorManager::get(), HonorManager::EVT_TYPE_RESET, &SDlevelPopWindow::refresh);
    // The first fill comes from here, not from an event; the labels above were created empty.
    refresh();
}

void SDlevelPopWindow::refresh() {
    const HonorManager& honour = HonorManager::get();
    // The row belongs to the level held now, so the costs shown are the ones that `upgrade()`
    // checks, and the extra troops are those of the present level.
    const SeniorDLevelRow& row = seniorDLevelRow(honour.getSeniorDLevel());
    level_->setString(Language::get(texts::profile::kCurrentLevelLv, honour.getSeniorDLevel()));
    medals_->setString(Language::get(texts::profile::kMedalsCost, medalsHeld(), row.costMedal));
    revenge_->setString(Language::get(texts::profile::kRevengePointsCost, honour.getRevenge(), row.costRevenge));
    troops_->setString(Language::get(texts::profile::kExtraTroopsCapacity, row.addSoldiers));
    // Grey marks the ceiling only. Missing medals or points leave the button's colour alone and
    // are told by a toast on the tap.
    button_->setIsGray(isAtPlayerLevel());
}

void SDlevelPopWindow::upgrade() {
    const SeniorDLevelRow& row = seniorDLevelRow(HonorManager::get().getSeniorDLevel());
    // The first failed check decides the toast: ceiling, then medals, then revenge points. A stock
    // equal to the cost passes, so a cost of 10 can be paid with exactly 10.
    if (isAtPlayerLevel()) return MUIPop::toast(Language::get(texts::profile::kAdvancedCommandCantPass));
    if (row.costMedal > medalsHeld()) return MUIPop::toast(Language::get(texts::profile::kNotEnoughHonorMedals));
    if (row.costRevenge > HonorManager::get().getRevenge())
        return MUIPop::toast(Language::get(texts::profile::kInsufficientRevengePoint));
    // Unowned: it captures nothing.
    Command::upgradeSeniorDLevel(
        Callback<>::unowned([] { MUIPop::toast(Language::get(texts::profile::kAdvancedCommandRaised)); }));
}

}  // namespace morvask
