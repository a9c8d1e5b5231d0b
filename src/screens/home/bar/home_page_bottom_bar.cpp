/*
 * Runs the home page's bottom bar: it loads the layout, connects the buttons to their windows,
 * keeps the red tags current and offers the switch between base and world. Everything hangs on the
 * widget that init() loads first, since the children are looked up by name. A tap on the switch
 * only asks HomePageManager for the other view; the manager's message then updates the button and
 * lastIndex_. Tags are recomputed from the game managers on their events, and the button list is
 * made to rest on whole buttons.
 */
#include "screens/home/bar/home_page_bottom_bar.h"

#include <cmath>

#include "engine/nodes/label.h"
#include "engine/widgets/list_view.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/rank/rank_manager.h"
#include "game/states/daily_states.h"
#include "game/supply/supply_line_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "screens/common/actions/perform.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/home/bar/bar_parts.h"
#include "screens/home/bar/chat_ticker.h"
#include "screens/home/home_texts.h"
#include "services/language.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

using Message = HomePageManager::noticeMessage;

/// The commander level from which the accessories open.
constexpr int kOpenPart = 10;
constexpr double kTagInset = 20;
/// Chat texts carry the size that they have in the chat window.
constexpr double kChatScale = 0.85;
/// How long the bottom bar takes to slide on to its nearest whole button.
constexpr double kSettleSeconds = 0.15;

// When guide::tapped() returns true, the tap belongs to the guide and the campaign is not opened.
void onEventPointClick() {
    if (!guide::tapped(guide::TGR_HOMEPAGE_CHATPER_BUTTON)) open(routes::Campaign{});
}

// Opens on the marches tab if the queue manager has march data, and otherwise on the window's
// default tab.
void onEventArmyClick() {
    open(ArmyTaskQueueManager::get().getData() ? routes::Army{routes::Army::kMarchesTab} : routes::Army{});
}

void onEventBackPackClick() {
    const ActivityManager& activities = ActivityManager::get();
    // One open limited offer out of the two is enough to pass true to the bag.
    open(routes::Bag{activities.timeLimitBuyInfo.getOpenValue() || activities.timeLimitBuyInfo2.getOpenValue()});
}

void onEventPartClick() {
    // At level 9 the tap shows a toast with the unlock text; from level 10 on it opens the
    // accessories.
    if (PlayerInstance::get().getPlayerLevel() < kOpenPart)
        return MUIPop::toast(Language::get(texts::home::kAccessoriesUnlockCommanderLv));
    open(routes::AccessorySystem{});
}

void onEventRankClick() {
    // The window is handed to perform() to follow the rank command, instead of being opened
    // directly.
    perform(SendRankCommand{{BoardKind::Fight, 1}}, &follow<routes::Rank>);
}

}  // namespace

void HomePageBottomBar::init() {
    widget_ = addChild(loadLayout(UIJsonMgr::homePageBottomBar));
    setContentSize(widget_->getContentSize());
    const auto chatArea = child("uiChatTextContainer");
    // The ticker is made larger by the factor that its scale takes away: an area 340 wide gives a
    // label of 400, which at 0.85 covers 340 again.
    chatArea->add<ChatTicker>(Size{chatArea->getWidth() / kChatScale, chatArea->getHeight() / kChatScale})
        ->setScale(kChatScale);
    initButtons();

    // The button follows the manager's messages and not the tap, so a switch started elsewhere
    // changes it as well.
    listen(HomePageManager::get(), Message::switchBase, [this] { showActiveView(HomeView::Base); });
    listen(HomePageManager::get(), Message::switchWorld, [this] { showActiveView(HomeView::World); });
    // Gives lastIndex_ and the button a defined state before the first message arrives.
    showActiveView(HomeView::Base);
    registerTagEvents();
    // The events registered above tell of changes only, so the tags are worked out once from the
    // present state.
    updateContentTag();
    enterEffect();
}

void HomePageBottomBar::initButtons() {
    // Wires one button of the layout by name: silent when touched, with the bar's sound on
    // release. The button is returned so that it can also be offered to the guide.
    const auto extendBottomButton = [this](const char* name, auto onTap) {
        const auto button = child<Widget>(name);
        BaseButton& behaviour = BaseButton::extend(button);
        behaviour.touchBeganSound = SoundRes::NONE;
        behaviour.touchEndedSound = SoundRes::OPEN_FUNC_OF_BAR;
        button->onClick(this, onTap);
        return button;
    };
    // These two are registered under triggers so that guide steps can find them and point at them.
    guide::offer(guide::TGR_HOMEPAGE_SWITCH_BUTTON,
                 extendBottomButton("uiSwitchBtn", &HomePageBottomBar::onEventSwitchClick));
    guide::offer(guide::TGR_HOMEPAGE_CHATPER_BUTTON, extendBottomButton("uiChapterBtn", &onEventPointClick));
    extendBottomButton("uiDefenceArmyBtn", &onEventArmyClick);
    extendBottomButton("uiRoleBtn", &follow<routes::PlayerInfo>);
    extendBottomButton("uiBagAndShopBtn", &onEventBackPackClick);
    extendBottomButton("uiPartBtn", &onEventPartClick);
    extendBottomButton("uiEMailBtn", &follow<routes::Mail>);
    extendBottomButton("uiRankBtn", &onEventRankClick);
    extendBottomButton("uiHelpBtn", &follow<routes::Help>);
    extendBottomButton("uiSetBtn", &follow<routes::Settings>);

    // The gap has to be in place before the list can come to rest, because settleOnWholeButtons()
    // measures the range that includes it.
    endOnAWholeButton();
    child<ScrollView>("uiBottomButtonList")->addRestListener({this, &HomePageBottomBar::settleOnWholeButtons});

    // The chat button and the text beside it both open the chat.
    for (const auto& chat : {child<Widget>("uiChatBtn"), child<Widget>("uiChatTextContainer")}) {
        BaseButton::extend(chat);
        chat->onClick(this, &follow<routes::Chat>);
    }
}

// Groups the events by the tag they can affect. The handlers ignore what an event carries and ask
// the managers again, so an event too many costs a recount but cannot leave a wrong tag.
void HomePageBottomBar::registerTagEvents() {
    constexpr auto army = &HomePageBottomBar::updateArmyTag;
    listen(ArmyTaskQueueManager::get(), ArmyTaskQueueManager::EVT_HOMEPAGE_RIGHT_BAR, army);
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_REPAIR_ARMY, army);

    constexpr auto role = &HomePageBottomBar::updateRoleAndSkillTag;
    using Player = PlayerInstance::noticeMessage;
    // Only the skill chip matters for this tag, whereas the accessory tag further down listens to
    // changes of every prop.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop.of(propSid::kSkillChip), role);
    for (const auto& event : {Player::skillLvl, Player::skillReset, Player::playerLvl})
        listen(PlayerInstance::get(), event, role);

    for (const auto& event :
         {MailManager::EVT_TYPE_FIRST_GET_MAIL_LIST, MailManager::EVT_TYPE_DELETE_ALL_MAIL,
          MailManager::EVT_TYPE_DELETE_ONE_MAIL, MailManager::EVT_TYPE_READ_MAIL, MailManager::EVT_TYPE_RECEIVE_MAIL})
        listen(MailManager::get(), event, &HomePageBottomBar::updateMailTag);

    constexpr auto part = &HomePageBottomBar::updatePartTag;
    AccessorySystemManager& accessories = AccessorySystemManager::get();
    for (const auto& event : {SupplyLineManager::EVT_STARNUN_CHANGE, SupplyLineManager::EVT_SUPPLY_LINE_FINISH,
                              SupplyLineManager::EVT_RESET_ALL_POINT})
        listen(SupplyLineManager::get(), event, part);
    for (const auto& event : {SlotBox::EVT_INSTALL_ACCESSORY_REFRESH, SlotBox::EVT_UNLOAD_ACCESSORY_REFRESH})
        listen(accessories.getSlotBox(), event, part);
    for (const auto& event : {AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, AccessoryBox::EVT_REFORM_SUCCESS_REFRESH,
                              AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH, AccessoryBox::EVT_PORT_ACCESSORY_REFRESH})
        listen(accessories.getAccessoryBox(), event, part);
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, part);
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop, part);

    // A reset of the user data can change any of the four tags, so all are recomputed.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &HomePageBottomBar::updateContentTag);
}

// Slides the bar in from below the screen, and by its arrival starts the entry of the parts that
// wait in joinEntryEffect().
void HomePageBottomBar::enterEffect() {
    widget_->setPositionY(-getHeight());
    // While it moves, the whole widget takes touches, so none falls through between the buttons;
    // arrival turns this off again.
    widget_->setTouchEnabled(true);
    const auto arrived = [this] {
        widget_->setTouchEnabled(false);
        // Sent only when the bar has arrived; the other bars begin their own wait and slide on
        // this message.
        HomePageManager::get().dispatchEvent(Message::enterEffectMainStage);
    };
    widget_->runAction(act::moveTo(kEnterEffectTime, {}).then({this, arrived}));
}

void HomePageBottomBar::setMoveEable(bool able) {
    child<ScrollView>("uiBottomButtonList")->setIsScrollEnabled(able);
}

void HomePageBottomBar::endOnAWholeButton() {
    // Scrolled to its end, the bar shows the last button whole against the screen's edge; left alone, its range
    // would end a part of a button short of the first's left end, and that button would stand cut beside the World
    // button. A gap after the last button lets the range end there.
    const auto list = child<ListView>("uiBottomButtonList");
    const auto& buttons = list->getInnerContainer()->getChildren();
    if (buttons.empty()) return;
    // Takes the first button's width as the step for the whole list, which holds as long as the
    // buttons are equally wide and stand without gaps.
    const double pitch = buttons.front()->getWidth();
    const double furthest = list->getInnerContainerSize().width - list->getWidth();
    // If all buttons fit there is nothing to scroll, and a width of 0 would make the remainder
    // below meaningless.
    if (pitch <= 0 || furthest <= 0) return;
    const double cut = std::fmod(furthest, pitch);
    // With buttons 100 wide and a range of 230 the cut is 30, so a gap of 70 extends the range to
    // 300, a whole number of buttons. A remainder under 1 is left as rounding.
    if (cut >= 1) list->pushBackCustomItem(make<Layout>(Size{pitch - cut, list->getHeight()}));
}

void HomePageBottomBar::settleOnWholeButtons() {
    // A button cut at the bar's left end would read as a stump beside the World button: the bar comes to rest with a
    // whole button there, the nearest that its range allows.
    const auto list = child<ScrollView>("uiBottomButtonList");
    // The inner container moves to negative x as the list scrolls, so the sign is turned to get
    // the distance scrolled.
    const double shown = -list->getInnerContainerPosition().x;
    const double furthest = std::max(0.0, list->getInnerContainerSize().width - list->getWidth());
    std::optional<double> nearest;
    for (const auto& button : list->getInnerContainer()->getChildren()) {
        const double left = button->getBoundingBox().x;
        // A button further right than the range cannot be brought to the left end, so it is no
        // candidate.
        if (left > furthest) continue;
        // Scrolled to 130 with buttons at 0, 100, 200 and 300, this picks 100. The strict
        // comparison keeps the earlier button on a tie, so 150 also goes to 100.
        if (!nearest || std::abs(left - shown) < std::abs(*nearest - shown)) nearest = left;
    }
    // A distance under 1 counts as settled; otherwise the rest that follows this scroll could
    // start another one.
    if (nearest && std::abs(*nearest - shown) >= 1)
        list->scrollTo({-*nearest, list->getInnerContainerPosition().y}, kSettleSeconds);
}

void HomePageBottomBar::onEventSwitchClick() {
    HomePageManager& home = HomePageManager::get();
    const HomeView view = home.getSwitchView();
    // From the base the tap leads to the world and from the world to the base. From the outside
    // area it returns to whichever of the two was shown last; lastIndex_ is set only for those
    // two, so it still holds that view.
    const bool toWorld = view == HomeView::OutSide ? lastIndex_ == HomeView::World : view == HomeView::Base;
    toWorld ? home.switchViewToWorld() : home.switchViewToBase();
}

void HomePageBottomBar::showActiveView(HomeView view) {
    lastIndex_ = view;
    const bool isBase = view == HomeView::Base;
    const auto button = child<ImageView>("uiSwitchBtn");
    button->loadTexture(isBase ? "homePageBtnSwitchBase.png" : "homePageBtnSwitchWorld.png");
    // The label names the view that a tap leads to, while the two markers below show the one that
    // is active.
    button->child<Label>("uiText")->setString(Language::get(isBase ? texts::home::kWorld : texts::home::kBase));
    child("uiActiveBase")->setVisible(isBase);
    child("uiActiveWorld")->setVisible(!isBase);
}

void HomePageBottomBar::updateContentTag() {
    updateArmyTag();
    updateRoleAndSkillTag();
    updateMailTag();
    updatePartTag();
}

void HomePageBottomBar::updateArmyTag() {
    // Either reason is enough: aircraft that need repair or a march task.
    const bool isDue = AircraftManager::get().judgeAirIsRepair() || ArmyTaskQueueManager::get().judgeIsTask();
    showPromptTag(child("uiDefenceArmyBtn"), isDue, kTagInset);
}

void HomePageBottomBar::updateRoleAndSkillTag() {
    showPromptTag(child("uiRoleBtn"), PlayerInstance::get().judgeIsSkillUpgrade(), kTagInset);
}

void HomePageBottomBar::updateMailTag() {
    showPromptTag(child("uiEMailBtn"), MailManager::get().judgeMailIsRead(), kTagInset);
}

void HomePageBottomBar::updatePartTag() {
    // Joins two unrelated reasons, the supply line and the accessories, which is why
    // registerTagEvents() connects this tag to so many sources.
    const bool isDue =
        SupplyLineManager::get().judgeIsAttack() || AccessorySystemManager::get().judgeIsHasAccessoryOrBlueInstall();
    showPromptTag(child("uiPartBtn"), isDue, kTagInset);
}

}  // namespace morvask
