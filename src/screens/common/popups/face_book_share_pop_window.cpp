/*
 * Offers a reward for sharing the game and sees the share through. A tap on the button puts up a
 * waiting mask, listens for the delegate's answer and starts a timer. Success, failure and the
 * timer all pass through stopWaiting, which undoes these three. After a success the server is
 * asked for the award, which then gets its own pop-up. The panel also watches the share state and
 * closes itself once judgeIsShare is false.
 */
#include "screens/common/popups/face_book_share_pop_window.h"

#include "game/sdk/tavrix_delegates.h"
#include "game/states/set_states.h"
#include "protocol/share/share_messages.h"
#include "rules/player/player_tables.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/popups/adviser.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/texts/social_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {

namespace {

constexpr Size kShareSize{popup::kWidth, 324};
constexpr double kShareDivide = 104;
// The adviser stands on the dividing rule, so it takes its height from there.
constexpr Vec2 kAdviser{8, kShareDivide};
constexpr Rect kShareDescription{210, 180, 318, 136};
constexpr Vec2 kRewardIcon{238, 146};
constexpr Rect kRewardName{276, 122, 130, 48};
constexpr Rect kRewardAmount{410, 122, 100, 48};
constexpr Vec2 kBadge{168, 52};
constexpr double kShareBadgeSide = 60;
constexpr Vec2 kButton{312, 38};
/// A share that the store's kit has not answered by then counts as failed, so that its mask does not stay for good.
constexpr double kShareAnswerSeconds = 60;

}  // namespace

void FaceBookSharePopWindow::show() {
    MUIPop::panel(Language::get(texts::social::kShare), make<FaceBookSharePopWindow>());
}

void FaceBookSharePopWindow::init() {
    setContentSize(kShareSize);
    popup::addAdviser(*this, "susy_clothing_1", kAdviser);
    popup::addText(*this, Language::get(texts::social::kTellFriendsAboutMorvask), kShareDescription, H::Left,
                   CssStyles::default22);
    addReward();
    popup::addRule(*this, kShareDivide);
    popup::addIcon(*this, "faceBookIcon.png", kBadge, kShareBadgeSide);
    const auto button = add<Button>(Language::get(texts::social::kShare), ButtonType::LongBlue);
    button->setName("shareButton");
    button->setPosition(kButton);
    button->onClick(this, &FaceBookSharePopWindow::share);

    // Both events below run the same test, so a reset of the whole state closes the panel too if
    // it leaves judgeIsShare false.
    const auto closeOnceShared = [this] {
        if (!SetStates::get().faceBookShareAward.judgeIsShare()) AbstractAlter::hideAround(*this);
    };
    listen(SetStates::get().faceBookShareAward, FaceBookShareAward::EVT_FACK_BOOK_SHARE_REFRESH, closeOnceShared);
    listen(SetStates::get(), SetStates::EVT_TYPE_RESET, closeOnceShared);
}

void FaceBookSharePopWindow::cleanUp() {
    // The panel can go away in the middle of a share, before stopWaiting has run, and the mask
    // must not outlast it. Before the first tap there is no mask.
    if (waitingMask_) waitingMask_->hide();
}

void FaceBookSharePopWindow::addReward() {
    const PlayerAttributeRow& diamonds = PlayerAddAttributeIcon_temp.at(PlayerAttribute::Diamond);
    popup::addIcon(*this, IconManager::pathOf(diamonds.icon), kRewardIcon,
                   IconManager::iconSize.width * IconManager::resScale);
    popup::addText(*this, Language::get(diamonds.name), kRewardName);
    // The amount comes from the protocol's constant, while icon and name come from the attribute
    // table.
    popup::addText(*this, std::to_string(protocol::FaceBookShare::kDiamonds), kRewardAmount, H::Left,
                   CssStyles::popGems28);
}

void FaceBookSharePopWindow::share() {
    auto* delegate = SDK_Delegate<TavrixDelegate>();
    // Without a delegate of this kind the tap has no effect, and no mask goes up.
    if (!delegate) return;
    // Mask, listeners and timer are all in place before the share starts, so an answer that
    // arrives during the call itself is not missed.
    waitingMask_ = CommunicationWaitingMask::show();
    listen(*delegate, AbstractSDKDelegate::EVT_TYPE_SHARE_SUCCESS, &FaceBookSharePopWindow::shared);
    listen(*delegate, AbstractSDKDelegate::EVT_TYPE_SHARE_FAILURE, &FaceBookSharePopWindow::shareFailed);
    noAnswer_ = timeout({this, &FaceBookSharePopWindow::shareFailed}, kShareAnswerSeconds);
    delegate->doShare_facebook(Language::get(texts::social::kJoinMeMorvask),
                               Language::get(texts::social::kBuildIslandAirBase));
}

void FaceBookSharePopWindow::stopWaiting() {
    // Each tap on the button adds both listeners again, so they have to go after each attempt.
    // Otherwise a second share would be handled twice, and an answer after the timeout would still
    // count.
    SDK_Delegate()->removeEventListenersOf(this);
    // If the timer kept running, a share that had succeeded would be reported as failed when the
    // 60 seconds were over.
    clearScheduler(noAnswer_);
    if (waitingMask_) waitingMask_->hide();
}

void FaceBookSharePopWindow::shared() {
    stopWaiting();
    // Unowned: it captures nothing; the award shows after the pop-up has closed.
    Command::faceBookShare(Command::AwardCallback::unowned(
        [](const protocol::AwardData& award) { AwardDataDecoder::showSuccessWindow(award); }));
}

// Serves both the failure event and the timeout. The panel is left open, so the player can tap the
// button again.
void FaceBookSharePopWindow::shareFailed() {
    stopWaiting();
    MUIPop::toast(Language::get(texts::social::kShareFailed));
}

}  // namespace morvask
