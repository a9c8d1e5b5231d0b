/*
 * Builds two pop-ups that end in an accessory being installed: one turns a blueprint into an
 * accessory for a given slot, the other lets the player pick the class for an accessory already
 * owned. Each static show wraps a new panel in MUIPop::panel, and init then lays out the contents.
 * The confirm buttons send a workshop command whose reply goes through the shared hideAndToast.
 * That helper holds the panel by handle, because the panel may be gone by the time the reply
 * comes.
 */
#include "screens/accessory/details/accessory_make_and_install_window.h"

#include "game/accessory/accessory_system_manager.h"
#include "rules/props/prop_table.h"
#include "screens/accessory/accessory_parts.h"
#include "screens/common/actions/workshop_command.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

// Positions count upwards from the panel's lower left corner: the icon's centre at 350 is near the
// top of the 420 high panel and the buttons at 40 are near its foot.
constexpr Size kMakeSize{460, 420};
constexpr Vec2 kMakeIcon{230, 350};
constexpr double kMakeIconSide = 100;
constexpr Rect kMakeName{30, 270, 400, 34};
constexpr Rect kMakeLevels{30, 232, 400, 34};
constexpr Rect kBonus{30, 196, 400, 34};
constexpr Rect kQuestion{20, 96, 420, 90};
constexpr Vec2 kCancel{120, 40};
constexpr Vec2 kConfirm{340, 40};

constexpr Size kChooseSize{420, 450};
constexpr Rect kPrompt{20, 336, 380, 96};
constexpr double kFirstRowY = 300;
constexpr double kRowGap = 62;
constexpr double kBoxX = 110;
constexpr Vec2 kChooseConfirm{210, 40};

/// Unowned: the install event may close the pop-up before the reply's callback runs.
Callback<> hideAndToast(Handle<Node> panel, const char* toast) {
    // The handle is tested when the reply runs, so a closed panel is skipped and the toast still
    // appears. The toast pointer is kept uncopied, which works for the static text keys but not
    // for a temporary string.
    return Callback<>::unowned([panel, toast] {
        if (panel) AbstractAlter::hideAround(*panel);
        MUIPop::toast(Language::get(toast));
    });
}

}  // namespace

// Make and install

void AccessoryMakeAndInstallWindow::show(int blueSid, int airType, int slotType) {
    // A blueprint that makes no accessory opens nothing. init dereferences the same lookup without
    // a test and relies on this one.
    if (!accessoryOfBluePrint(blueSid)) return;
    MUIPop::panel(Language::get(texts::accessory::kMakeAndInstall),
                  make<AccessoryMakeAndInstallWindow>(blueSid, airType, slotType));
}

AccessoryMakeAndInstallWindow::AccessoryMakeAndInstallWindow(int blueSid, int airType, int slotType)
    : Layout{kMakeSize}, blueSid_{blueSid}, airType_{airType}, slotType_{slotType} {}

void AccessoryMakeAndInstallWindow::init() {
    setName("makeAndInstall");
    const AccessoryRow& row = *accessoryOfBluePrint(blueSid_);
    popup::addIcon(*this, IconManager::pathOf(row.icon), kMakeIcon, kMakeIconSide);
    popup::addText(*this, Language::get(row.name), kMakeName, H::Center, CssStyles::itemTitle24);
    popup::addText(*this,
                   Language::get(texts::accessory::kReformLevel, 0) + "  " + Language::get(texts::accessory::kLevel, 0),
                   kMakeLevels, H::Center);
    // An accessory has one main bonus here: HP when the row's life is above zero, otherwise
    // attack. A row with life 0 and attack 12 shows the attack text with "12".
    const auto bonus =
        popup::addText(*this,
                       row.life > 0 ? Language::get(texts::accessory::kHpBonus, fmt::format("{}", row.life))
                                    : Language::get(texts::accessory::kAttackBonus, fmt::format("{}", row.attack)),
                       kBonus, H::Center);
    bonus->setName("bonus1");
    popup::addText(*this,
                   Language::get(texts::accessory::kSpendBlueprintToMake, Language::get(Prop_temp.at(blueSid_).prop)),
                   kQuestion, H::Center);

    const auto cancel = add<Button>(Language::get(texts::accessory::kCancel), ButtonType::LongGray);
    cancel->setName("cancel");
    cancel->setPosition(kCancel);
    cancel->onClick(this, [this] { AbstractAlter::hideAround(*this); });
    const auto confirm = add<Button>(Language::get(texts::accessory::kOk), ButtonType::LongYellow);
    confirm->setName("confirm");
    confirm->setPosition(kConfirm);
    onClickHeld(*confirm, {this, [this] {
                               Command::makeAndInstallAccessory(
                                   blueSid_, airType_, slotType_,
                                   hideAndToast(this, texts::accessory::kMadeAndInstalled));
                           }});
}

// The class choice

void InstallAccessoryPopWindow::show(int id) {
    MUIPop::panel(Language::get(texts::accessory::kChooseClass), make<InstallAccessoryPopWindow>(id));
}

InstallAccessoryPopWindow::InstallAccessoryPopWindow(int id) : Layout{kChooseSize}, id_{id} {}

void InstallAccessoryPopWindow::init() {
    setName("chooseClass");
    popup::addText(*this, Language::get(texts::accessory::kWhichClass), kPrompt, H::Center);
    // Air types count from 1 while kClassNames and boxes_ count from 0, hence the "- 1" below. The
    // four rows sit at y 300, 238, 176 and 114.
    for (int airType = 1; airType <= 4; ++airType) {
        const double y = kFirstRowY - (airType - 1) * kRowGap;
        const Vec2 box{kBoxX, y};
        popup::addPicture(*this, "checkBottom.png", box);
        popup::addText(*this, Language::get(accessory::kClassNames.at(airType - 1)), {kBoxX + 40, y - 20, 220, 40});
        // The area covers the box and the name. Its height of 56 stays under the row gap of 62, so
        // neighbouring areas do not overlap.
        popup::addTapArea(*this, fmt::format("class{}", airType), {kBoxX - 30, y - 28, 300, 56},
                          {this, [this, airType] { choose(airType); }});
        // Kept in class order, because choose finds the tick's place by airType - 1.
        boxes_.push_back(box);
    }
    // Added after the rows so that boxes_.front() exists. The first box is only a starting place,
    // as the tick stays hidden until a class is chosen.
    tick_ = popup::addPicture(*this, "needEnoughIcon.png", boxes_.front());
    tick_->setName("tick");
    tick_->setVisible(false);
    const auto confirm = add<Button>(Language::get(texts::accessory::kConfirm), ButtonType::LongYellow);
    confirm->setName("confirm");
    confirm->setPosition(kChooseConfirm);
    onClickHeld(*confirm, {this, &InstallAccessoryPopWindow::confirm});
}

// A tap on the chosen class takes the choice back. From 0, tapping class 2 stores 2 and shows the
// tick; tapping 2 again stores 0 and hides it; tapping 3 instead moves the tick there.
void InstallAccessoryPopWindow::choose(int airType) {
    tick_->setPosition(boxes_.at(airType - 1));
    const bool isChosen = chooseAirType_ != airType;
    tick_->setVisible(isChosen);
    chooseAirType_ = isChosen ? airType : 0;
}

void InstallAccessoryPopWindow::confirm() {
    if (chooseAirType_ == 0) {
        MUIPop::toast(Language::get(texts::accessory::kChooseClassFirst));
        return;
    }
    // Looked up again at the tap, since the accessory may have left the box while the pop-up was
    // open. In that case the panel closes without a command.
    const AccessoryInfo* info = AccessorySystemManager::get().getAccessoryBox().find(id_);
    if (!info) return AbstractAlter::hideAround(*this);
    // The player picks only the class; the slot type comes from the accessory itself.
    Command::installAccessory(id_, chooseAirType_, info->slotType, hideAndToast(this, texts::accessory::kInstalled));
}

}  // namespace morvask
