/*
 * Shows one owned accessory and starts what can be done with it. show checks that the id is in the
 * accessory box, and init then builds the bonus lines, fits the panel's height to them and adds
 * four buttons. The handlers look the accessory up again by id when they need its data, because
 * the box can change while the pop-up is open. Who opened the pop-up decides the install target
 * and whether decomposing is possible. Install, decompose and reset events close it.
 */
#include "screens/accessory/details/accessory_pop_window.h"

#include "base/unit_conversion.h"
#include "engine/nodes/sprite.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/player/player_instance.h"
#include "screens/accessory/accessory_parts.h"
#include "screens/accessory/details/accessory_make_and_install_window.h"
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"
#include "screens/accessory/warehouse/decompose_show_window.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

/// With the most bonus lines a kind has; with fewer the panel is as much lower, so the keys follow the last line.
constexpr Size kPopSize{460, 470};
// The places are those for three bonus lines; init lowers everything above the buttons when there
// are fewer.
constexpr Vec2 kPopIcon{230, 400};
constexpr double kPopIconSide = 100;
constexpr Rect kPopName{30, 320, 400, 34};
constexpr Rect kPopLevels{30, 280, 400, 34};
constexpr double kFirstBonusY = 244;
constexpr double kBonusGap = 36;
// Matches the most that bonusLinesOf can return: the main bonus, one second bonus, and hit or
// dodge.
constexpr std::size_t kMostBonusLines = 3;
// In the order install or unload, decompose, level up, reform. They are measured from the panel's
// foot and so do not move with its height.
constexpr std::array<Vec2, 4> kButtons{{{120, 100}, {340, 100}, {120, 34}, {340, 34}}};

constexpr Rect lowered(Rect box, double by) {
    box.y -= by;
    return box;
}

}  // namespace

void AccessoryPopWindow::show(Opener tag, int id, Mode mode, int airType, int slotType) {
    if (!AccessorySystemManager::get().getAccessoryBox().find(id)) return;
    const auto panel = make<AccessoryPopWindow>(tag, id, mode, airType, slotType);
    MUIPop::panel(panel->getTitle(), panel);
}

AccessoryPopWindow::AccessoryPopWindow(Opener tag, int id, Mode mode, int airType, int slotType)
    : Layout{kPopSize}, tag_{tag}, id_{id}, installOrUnload_{mode}, airType_{airType}, slotType_{slotType} {}

std::string AccessoryPopWindow::getTitle() const {
    const AccessoryInfo* info = AccessorySystemManager::get().getAccessoryBox().find(id_);
    return info ? Language::get(info->getQualityDes()) : std::string{};
}

void AccessoryPopWindow::init() {
    setName("accessoryPop");
    const AccessoryInfo* found = AccessorySystemManager::get().getAccessoryBox().find(id_);
    if (!found) return;
    const AccessoryInfo info = *found;
    const std::vector<std::string> lines = bonusLinesOf(info);
    // One line gives (3 - 1) * 36 = 72, so the panel is 398 high and the line stands at 244 - 72 =
    // 172, just where the last of three lines stands. The min comes before the subtraction because
    // the sizes are unsigned and a longer list would wrap round.
    const double lower = static_cast<double>(kMostBonusLines - std::min(lines.size(), kMostBonusLines)) * kBonusGap;
    setContentSize({kPopSize.width, kPopSize.height - lower});
    popup::addIcon(*this, IconManager::pathOf(info.row().icon), kPopIcon - Vec2{0, lower}, kPopIconSide);
    popup::addText(*this, Language::get(info.row().name), lowered(kPopName, lower), H::Center, CssStyles::itemTitle24);
    popup::addText(*this,
                   Language::get(texts::accessory::kReformLevel, info.reLevel) + "  " +
                       Language::get(texts::accessory::kLevel, info.level),
                   lowered(kPopLevels, lower), H::Center);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto label = popup::addText(
            *this, lines[line], {30, kFirstBonusY - lower - static_cast<double>(line) * kBonusGap, 400, 32}, H::Center);
        label->setName(fmt::format("bonus{}", line + 1));
    }
    // Needs the accessory to be in the box, as addButtons dereferences the lookup untested; the
    // early return above ensures it.
    addButtons();

    // Closes on any install, not just one of this accessory, since the slots this pop-up was
    // opened for may have changed.
    listen(AccessorySystemManager::get().getSlotBox(), SlotBox::EVT_INSTALL_ACCESSORY_REFRESH,
           &AccessoryPopWindow::hide);
    listen(AccessorySystemManager::get().getAccessoryBox(), AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH,
           &AccessoryPopWindow::hide);
    // After a silent login the accessory may be gone.
    listen(AccessorySystemManager::get().getAccessoryBox(), AccessoryBox::EVT_TYPE_RESET, &AccessoryPopWindow::hide);
}

// The main line is always there, so the result holds one to three lines. HP wins over attack when
// its bonus is above zero.
std::vector<std::string> AccessoryPopWindow::bonusLinesOf(const AccessoryInfo& info) {
    std::vector<std::string> lines;
    const double life = info.getAdd(AccessoryStat::life);
    lines.push_back(life > 0 ? Language::get(texts::accessory::kHpBonus, accessory::percentOf(life))
                             : Language::get(texts::accessory::kAttackBonus,
                                             accessory::percentOf(info.getAdd(AccessoryStat::attack))));
    const std::array<std::pair<AccessoryStat, const char*>, 4> seconds{
        {{AccessoryStat::antiRestraint, texts::accessory::kCounterResistBonus},
         {AccessoryStat::restraint, texts::accessory::kCounterBonus},
         {AccessoryStat::violenceFree, texts::accessory::kCritResistBonus},
         {AccessoryStat::violenceInjury, texts::accessory::kCritDamageBonus}}};
    for (const auto& [stat, key] : seconds) {
        if (info.getAdd(stat) <= 0) continue;
        lines.push_back(Language::get(key, accessory::percentOf(info.getAdd(stat))));
        // Only the first positive bonus in the table's order gets a line. With counter at 0.05 and
        // critical damage at 0.1, the counter line shows and the other does not.
        break;
    }
    // The kind supplies the text key and the accessory supplies the number. Hit is used when above
    // zero, otherwise dodge; if both are zero the line is left out.
    if (const auto hitOrDodge = info.judgeHitOrDodge()) {
        const double hit = info.getAdd(AccessoryStat::hit);
        const double value = hit > 0 ? hit : info.getAdd(AccessoryStat::dodge);
        if (value > 0) lines.push_back(Language::get(std::string{hitOrDodge->uc1}, accessory::cutDecimal(value)));
    }
    return lines;
}

void AccessoryPopWindow::addButtons() {
    const AccessoryInfo& info = *AccessorySystemManager::get().getAccessoryBox().find(id_);
    const bool unloads = installOrUnload_ == Mode::Unload;
    const auto main = add<Button>(Language::get(unloads ? texts::accessory::kUnload : texts::accessory::kInstall),
                                  ButtonType::LongBlue);
    main->setName("installOrUnload");
    main->setPosition(kButtons[0]);
    if (!unloads) {
        // A true result from judgeIsLock counts as unlocked, against what its name suggests.
        // installOrUnload reads it the same way, so both places must change together.
        const bool isUnlocked = info.judgeIsLock(PlayerInstance::get().getPlayerLevel());
        main->setIsGray(!isUnlocked);
        // The dot appears only when the accessory can go straight into some class's empty slot,
        // which is the case where an install from the warehouse needs no class choice.
        if (isUnlocked && AccessorySystemManager::get().getSlotBox().judgeAllAirTypeInstall(info.slotType)) {
            const auto dot = main->add<Sprite>("redTip.png");
            dot->setName("redTip");
            dot->setPosition({main->getWidth() - 6, main->getHeight() - 6});
        }
    }
    onClickHeld(*main, {this, &AccessoryPopWindow::installOrUnload});

    const auto decompose = add<Button>(Language::get(texts::accessory::kDecompose), ButtonType::LongRed);
    decompose->setName("decompose");
    decompose->setPosition(kButtons[1]);
    // An accessory opened from a slot has to be unloaded first; the handler answers such a tap
    // with a toast.
    decompose->setIsGray(tag_ == Opener::Slot);
    decompose->onClick(this, &AccessoryPopWindow::decompose);

    const auto levelUp = add<Button>(Language::get(texts::accessory::kLevelUp), ButtonType::LongGreen);
    levelUp->setName("levelUp");
    levelUp->setPosition(kButtons[2]);
    levelUp->onClick(this, [this] { openLevelUp(AccessoryRefromAndLevelUpWindow::kLevelUpTab); });
    const auto reform = add<Button>(Language::get(texts::accessory::kReform), ButtonType::LongPurple);
    reform->setName("reform");
    reform->setPosition(kButtons[3]);
    reform->onClick(this, [this] { openLevelUp(AccessoryRefromAndLevelUpWindow::kReformTab); });
}

void AccessoryPopWindow::installOrUnload() {
    // The callback keeps this handle and not the raw pointer, so it can tell whether the pop-up
    // still exists when the reply arrives.
    const Handle<AccessoryPopWindow> self{this};
    // Unowned: the install event may close the pop-up before the reply's callback runs.
    const auto done = [self](const char* toast) {
        return Callback<>::unowned([self, toast] {
            if (self) AbstractAlter::hideAround(*self);
            MUIPop::toast(Language::get(toast));
        });
    };
    if (installOrUnload_ == Mode::Unload) {
        // Unloading names the slot and not the accessory, so Mode::Unload needs the airType and
        // slotType given to show; their defaults of 0 name no slot.
        Command::unloadAccessory(airType_, slotType_, done(texts::accessory::kUnloaded));
        return;
    }
    const AccessoryInfo* info = AccessorySystemManager::get().getAccessoryBox().find(id_);
    if (!info) return hide();
    if (!info->judgeIsLock(PlayerInstance::get().getPlayerLevel())) {
        MUIPop::toast(Language::get(texts::accessory::kSlotTypeLocked, slotLevelLock(info->slotType)));
        return;
    }
    // The slot the player came from is the target, even if another class has an empty slot of this
    // type.
    if (tag_ == Opener::Slot) {
        Command::installAccessory(id_, airType_, slotType_, done(texts::accessory::kInstalled));
        return;
    }
    // The result is empty when every class has this slot type filled. The search runs afresh on
    // each tap, so it follows changes made since the pop-up opened.
    if (const auto airType = AccessorySystemManager::get().getSlotBox().judgeAllAirTypeInstall(info->slotType)) {
        airType_ = *airType;
        Command::installAccessory(id_, airType_, info->slotType, done(texts::accessory::kInstalled));
        return;
    }
    // Nothing is sent yet: the class choice sends the install, and its event closes this pop-up.
    InstallAccessoryPopWindow::show(id_);
}

void AccessoryPopWindow::decompose() {
    if (tag_ == Opener::Slot) {
        MUIPop::toast(Language::get(texts::accessory::kUnloadBeforeDecompose));
        return;
    }
    const AccessoryInfo* info = AccessorySystemManager::get().getAccessoryBox().find(id_);
    if (!info) return;
    // Hands over a list of one fragment reward and the coins to be given back. This pop-up stays
    // open until the box reports a decomposition.
    DecomposeShowWindow::show({info->getDecomposeBlueFragSidAndNum()}, DecomposeShowWindow::Kind::accessory(id_),
                              info->getDecomposeBackCoin());
}

// Serves both the level up and the reform button. The flag is shared, so a second tap on either
// before the pop-up is gone pushes no second window.
void AccessoryPopWindow::openLevelUp(int tab) {
    if (hasOpened_) return;
    hasOpened_ = true;
    WindowManager::push(make<AccessoryRefromAndLevelUpWindow>(tab, id_));
    hide();
}

void AccessoryPopWindow::hide() {
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
