/*
 * Shows the saved formations as swipeable pages with a row of dots and, below them, the buttons
 * for the chosen one. The page number doubles as the formation id, and turning a page stores it in
 * chooseFormation_, which the button actions use. An open formation can be made the default,
 * overwritten with the squad given at opening or put on the board; a locked one offers only the
 * way to the VIP window. After a command the view is redrawn by the formation box's events and not
 * by the action itself.
 */
#include "screens/army/formations/formation_pop_window.h"

#include "engine/scene/rel.h"
#include "engine/widgets/page_view.h"
#include "game/formation/formation_manager.h"
#include "screens/army/army_texts.h"
#include "screens/army/squad_display.h"
#include "screens/common/actions/army_command.h"
#include "screens/common/routes/vip_routes.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr Size kSize{570, 700};
constexpr Size kPageSize{550, 600};
constexpr Rect kTitleBox{0, 552, 550, 40};
constexpr Size kSquadSize{550, 546};

constexpr double kDotHeight = 90;
constexpr double kDotPitch = 30;
constexpr int kIdleDotOpacity = 70;

constexpr double kButtonHeight = 28;
constexpr double kButtonPitch = 186;
constexpr double kButtonScale = 0.94;

FormationBox& formations() {
    return FormationManager::get().formationBox;
}

Callback<> toastOf(const char* textKey) {
    // Unowned: it captures only a text key.
    return Callback<>::unowned([textKey] { MUIPop::toast(Language::get(textKey)); });
}

/// One formation's page.
class FormationItem : public Layout {
public:
    explicit FormationItem(int id) : Layout{kPageSize}, id_{id} {}

private:
    void init() override {
        const FormationOpenState state = FormationBox::getFormationIsOpen(id_);
        // Ids count from 0 and titles from 1, so id 2 reads as formation 3. The VIP level is read
        // only for a locked formation, and getFormationIsOpen has to supply it there.
        const std::string title = state.isOpen
                                      ? Language::get(texts::army::kFormation, id_ + 1)
                                      : Language::get(texts::army::kFormationNeedsVip, id_ + 1, *state.limitVipLvl);
        popup::addText(*this, title, kTitleBox, H::Center);
        display_ = add<SquadDisplay>(kSquadSize, Camp::CAMP2);
        // The event is narrowed to this page's id, so a change to one formation does not redraw
        // the others; a reset redraws them all.
        listen(formations(), FormationBox::EVT_SET_FORMATION_REFRESH.of(id_), &FormationItem::aircraftChange);
        listen(formations(), FormationBox::EVT_TYPE_RESET, &FormationItem::aircraftChange);
        aircraftChange();
    }

    void aircraftChange() {
        // A formation that was never saved shows as an empty squad.
        display_->setSquad(formations().getFormation(id_).aircrafts.value_or(protocol::AircraftSlotList{}));
    }

    int id_;
    Handle<SquadDisplay> display_;
};

}  // namespace

// The box answers true when aircraft are lacking, hence the negation. The player has been told by
// the time false comes back, so a caller need only stop.
bool checkFormation(int id) {
    const bool isShort = formations().judgeAircraftNumIsEngough(id);
    if (isShort) MUIPop::toast(Language::get(texts::army::kDontEnoughAircraftFormation));
    return !isShort;
}

void FormationPopWindow::show(const protocol::AircraftSlotList& squad) {
    MUIPop::panel(Language::get(texts::army::kFormations), make<FormationPopWindow>(squad));
}

void FormationPopWindow::init() {
    setContentSize(kSize);
    setTouchEnabled(true);
    initPages();

    const double centre = kSize.width / 2;
    // The three buttons share one parent, so a single call hides them together; the VIP button
    // stays outside it because it shows exactly when they do not.
    actions_ = add<Node>();
    // Centres fall at 285 - 186 = 99, 285 and 471.
    defaultButton_ = addButton(*actions_, "uc953", centre - kButtonPitch, &FormationPopWindow::setDefault);
    addButton(*actions_, "uc954", centre, &FormationPopWindow::overwrite);
    addButton(*actions_, "uc955", centre + kButtonPitch, &FormationPopWindow::use);
    vipButton_ = addButton(*this, "uc332", centre, &FormationPopWindow::openVip);

    listen(formations(), FormationBox::EVT_CHANGE_DEFAULT__FORMATION_REFRESH, &FormationPopWindow::refreshData);
    listen(formations(), FormationBox::EVT_TYPE_RESET, &FormationPopWindow::refreshData);
    refreshData();
}

void FormationPopWindow::initPages() {
    const auto pages = add<PageView>(kPageSize);
    pages->setName("formationPages");
    REL::toParent(H::Center, V::Top, pages);
    // Centres the row: n dots span n - 1 gaps. Three dots, for example, would start at (570 - 60)
    // / 2 = 255 and end at 315.
    const double firstDot = (kSize.width - (protocol::kFormationCount - 1) * kDotPitch) / 2;
    for (int id = 0; id < protocol::kFormationCount; ++id) {
        pages->add<FormationItem>(id);
        // Pushed in id order, as refreshData finds the lit dot by the page number.
        pageDots_.emplace_back(popup::addPicture(*this, "formationDot.png", {firstDot + id * kDotPitch, kDotHeight}));
    }
    pages->addPageListener({this, [this](int page) {
                                chooseFormation_ = page;
                                refreshData();
                            }});
}

Handle<Button> FormationPopWindow::addButton(Node& parent, const char* textKey, double centreX,
                                             void (FormationPopWindow::*action)()) {
    const auto button = parent.add<Button>(Language::get(textKey), ButtonType::LongGreen);
    button->setScale(kButtonScale);
    button->setPosition({centreX, kButtonHeight});
    button->onClick(this, action);
    return button;
}

// Brings buttons and dots in line with the chosen page. It runs at the start, on each page turn
// and when the default changes or the box is reset.
void FormationPopWindow::refreshData() {
    const bool isOpen = FormationBox::getFormationIsOpen(chooseFormation_).isOpen;
    actions_->setVisible(isOpen);
    vipButton_->setVisible(!isOpen);

    const bool isDefault = chooseFormation_ == formations().getDefaultFormationId();
    // Disabling stops the tap and the grey shows why: the formation is the default already.
    defaultButton_->setEnabled(!isDefault);
    defaultButton_->setIsGray(isDefault);

    for (const auto& dot : pageDots_) dot->setOpacity(dot == pageDots_[chooseFormation_] ? 255 : kIdleDotOpacity);
}

void FormationPopWindow::setDefault() {
    Command::setDefalutFormation(chooseFormation_, toastOf("uc949"));
}

void FormationPopWindow::overwrite() {
    // Writes the squad handed to show(), which does not follow later changes on the board.
    Command::setFormation(chooseFormation_, squad_, toastOf("uc956"));
}

void FormationPopWindow::use() {
    // Checked before the popup goes, so after a shortage the player can still pick another
    // formation.
    if (!checkFormation(chooseFormation_)) return;
    AbstractAlter::hideAround(*this);
    formations().useFormation(chooseFormation_);
    MUIPop::toast(Language::get(texts::army::kFormationLoaded));
}

void FormationPopWindow::openVip() {
    AbstractAlter::hideAround(*this);
    open(routes::Vip{});
}

}  // namespace morvask
