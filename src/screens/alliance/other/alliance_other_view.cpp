/*
 * Puts two buttons on one tab: the first shows the alliance list, the second opens a typed
 * confirmation for leaving or dismissing the alliance. The list view is built on its first
 * showing, after a request if the alliance box holds no ranking yet, and is reused from then on.
 * On the leaving path, the player's post picks the confirmation, the shared base checks the typed
 * word, and the subclass sends its request through send(). A success shows a message and then runs
 * the callback that closes the enclosing alliance window.
 */
#include "screens/alliance/other/alliance_other_view.h"

#include "engine/scene/rel.h"
#include "game/alliance/alliance_requests.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/list/alliance_list_view.h"
#include "screens/common/held_button.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"

namespace morvask {
namespace {

// Buttons are numbered from 1; updateView() addresses the leave button as 2.
constexpr int kListButton = 1;
constexpr double kConfirmInset = 20;
constexpr Size kTip{460, 110};
constexpr double kMismatchGap = 12;

constexpr char kDismissWord[] = "dismiss";
constexpr char kExitWord[] = "ok";

}  // namespace

void AllianceOtherView::init() {
    tabs_ = add<SwitchButtonContainer>(0);
    REL::relParent(tabs_);
    tabs_->initButtons({{Language::get(texts::alliance::kAllianceListTab), {this, &AllianceOtherView::listChosen}},
                        {Language::get(texts::alliance::kLeaveTab), {this, [this](int) { leaveChosen(); }}}});
    tabs_->setViewBack(0);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_POST_CHANGE, &AllianceOtherView::updateView);
    updateView();
}

void AllianceOtherView::updateView() {
    const bool leads = alliance::mine().hasPost(AlliancePost::LEADER);
    tabs_->setButtonText(2, Language::get(leads ? texts::alliance::kDismissTab : texts::alliance::kLeaveTab));
}

void AllianceOtherView::listChosen(int index) {
    // The index is stored only when the list is about to show. A repeated choice of the shown list
    // therefore ends here, while a choice after a failed request gets through and asks again.
    if (listIndex_ == index) return;
    if (!AllianceManager::get().allianceBox.allianceRankBox.rList.empty()) {
        listIndex_ = index;
        return switch2AllianceListView();
    }
    exec(GetAllianceRankListCommand{{.startIndex = 1, .isGetMyApplyList = true}},
         {this, [this, index](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) {
                  // The list button can be tapped again, and asks again.
                  tabs_->getButton(index)->setNormalState();
                  return alliance::showFailure(state);
              }
              listIndex_ = index;
              switch2AllianceListView();
          }});
}

// The switch back is put off by a zero timeout, so that it runs after this handler rather than
// inside it. While no list has been shown, listIndex_ is empty and the first button is chosen.
void AllianceOtherView::leaveChosen() {
    // The leave button never stays chosen: the list stays in view beneath the confirmation.
    timeout({this, [this] { tabs_->switchButtonByIndex(listIndex_.value_or(kListButton)); }}, 0);
    quitAlliance();
}

void AllianceOtherView::switch2AllianceListView() {
    // Both handles start empty and would compare equal, so curView_ is tested first; without that
    // the first call would return before building the list.
    if (curView_ && curView_ == uiAllianceListView_) return;
    if (curView_) curView_->setVisible(false);
    if (!uiAllianceListView_) {
        const Handle<Node> area = tabs_->viewLayer();
        uiAllianceListView_ =
            area->add<AllianceListView>(Size{area->getWidth(), area->getHeight() - SwitchButtonContainer::kPageTop});
    }
    curView_ = uiAllianceListView_;
    curView_->setVisible(true);
}

void AllianceOtherView::quitAlliance() {
    confirmLeaving({this,
                    [this] {
                        if (auto* window = alliance::enclosing<AllianceWindow>(*this)) window->close();
                    }},
                   alliance::windowOf(*this));
}

// The post is read here, once: a change of post while the pop-up is open alters neither the word
// asked for nor the request sent.
void confirmLeaving(Callback<> done, const Handle<Node>& window) {
    NodePtr canvas;
    if (alliance::mine().hasPost(AlliancePost::LEADER)) {
        canvas = make<DismissConfirmCvs>(std::move(done));
    } else {
        canvas = make<ExitConfirmCvs>(std::move(done));
    }
    MUIAlter::show({.info = std::move(canvas), .flag = AlterButtons::None}, window);
}

void TypedWordConfirmCvs::init() {
    setName("typedWordConfirm");
    setTouchEnabled(true);
    alliance::addText(*this, Language::get(tip_), kTip, {(getWidth() - kTip.width) / 2, getHeight() - kTip.height});
    input_ = add<InputBox>(InputBox::kDefaultSize);
    input_->setName("confirmWord");
    // The longer of the two words, "dismiss", has 7 characters and fits the limit of 12; a word
    // beyond 12 could not be typed in full.
    input_->setMaxLength(kMostCharacters);
    REL::toParent(H::Center, V::Middle, input_, 0, 0);
    const auto confirm = add<Button>(Language::get(texts::alliance::kConfirm), ButtonType::Blue);
    confirm->setName("confirmTyped");
    REL::toParent(H::Center, V::Bottom, confirm, 0, kConfirmInset);
    onClickHeld(*confirm, {this, &TypedWordConfirmCvs::confirm});
}

void TypedWordConfirmCvs::confirm() {
    // Exactly the word: case and spaces count.
    if (input_->getText() != word_) return showMismatch();
    // Copied out of the members because the answer may arrive after this pop-up is gone; the
    // callback must not reach for `this`.
    const Callback<> done = done_;
    const char* success = success_;
    // Unowned: the alliance window closes also when this pop-up went first; `done` checks its own owner.
    send(Callback<ReturnCode>::unowned([done, success](ReturnCode state) {
        if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
        alliance::showSuccess(Language::get(success));
        done();
    }));
}

void TypedWordConfirmCvs::showMismatch() {
    // Below the prompt's panel, so that the field and what the player typed stay in sight while it reads.
    const auto toast =
        MUIAlter_singleLine::show({.info = Language::get(tip_), .showSecond = alliance::kSuccessSeconds});
    if (const AbstractAlter* prompt = AbstractAlter::around(*this); toast && prompt)
        toast->placeTopAt(prompt->bodyBox().y - kMismatchGap);
}

DismissConfirmCvs::DismissConfirmCvs(Callback<> done)
    : TypedWordConfirmCvs{texts::alliance::kTypeDismiss, kDismissWord, texts::alliance::kDismissed, std::move(done)} {}

// This inner callback is unowned as well: an owned one would go with the pop-up, and `answered`
// would not run.
void DismissConfirmCvs::send(Callback<ReturnCode> answered) {
    exec(DismissAllianceCommand{},
         DismissAllianceCommand::Done::unowned([answered](ReturnCode state) { answered(state); }));
}

ExitConfirmCvs::ExitConfirmCvs(Callback<> done)
    : TypedWordConfirmCvs{texts::alliance::kTypeOk, kExitWord, texts::alliance::kLeft, std::move(done)} {}

void ExitConfirmCvs::send(Callback<ReturnCode> answered) {
    exec(ExitAllianceCommand{}, ExitAllianceCommand::Done::unowned([answered](ReturnCode state) { answered(state); }));
}

}  // namespace morvask
