/*
 * Two lists of daily tasks, personal and alliance, share one refresh bar below them. Choosing a
 * tab runs showList, which builds the list on its first visit and then points the bar at it;
 * barList_ and barState_ hold which list the bar speaks for and whether its refresh is paid or
 * free. A countdown turns the bar from paid to free when the time is up. A refresh may pass
 * through questions before its command is sent, and the reply refills the list, sets the bar again
 * and dispatches dailyTaskFresh to the rows.
 */
#include "screens/tasks/task_daily_node.h"

#include "base/time_utils.h"
#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "net/ending_watch.h"
#include "screens/common/actions/tasks_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/staggered_fill.h"
#include "screens/tasks/task_daily_item.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

constexpr double kListTop = SwitchButtonContainer::kPageTop + 4;
constexpr double kListSides = 10;
constexpr double kRowGap = 5;
constexpr double kBarBottom = 5;
constexpr double kBarGap = 8;
constexpr Size kCountdownSize{200, 36};
constexpr double kTipSeconds = 0.5;
constexpr Vec2 kFreeTagInset{15, 10};
constexpr Vec2 kTabMarkInset{10, 5};
/// The caption's bottom on the button's face: in the middle when the refresh is free; paid, above the price and
/// between the two gems of the face's upper corners.
constexpr double kFreeCaptionY = 32;
constexpr double kPaidCaptionY = 44;
const ButtonImages kTabImages{"twoGuideNotActive.png", "twoGuideActive.png"};

// The place in lists_: 0 for personal, 1 for alliance. showList relies on there being two when it
// takes 1 - indexOf(list) as the other one.
std::size_t indexOf(DailyList list) {
    return list == DailyList::Normal ? 0 : 1;
}

// Tabs are numbered from 1, in the order in which init hands them to initButtons: personal is 1,
// alliance 2.
int tabOf(DailyList list) {
    return static_cast<int>(indexOf(list)) + 1;
}

// Goes below zero once the refresh time is past; zero and less both count as free.
double secondsLeft(DailyList list) {
    return static_cast<double>(TaskManager::get().dailyTask.getFreshTime(list)) -
           std::floor(TimeUtils::getSyncSeconds());
}

}  // namespace

TaskDailyNode::TaskDailyNode(Size size) : Layout{size} {}

std::int64_t TaskDailyNode::refreshPrice(double secondsLeftNow) {
    return BuildingDiamondCalculation::TimeSpeedFinishDiamond(secondsLeftNow);
}

void TaskDailyNode::init() {
    bar_ = addChild(loadLayout(UIJsonMgr::taskTimeFresh));
    bar_->setName("taskTimeFresh");
    REL::toParent(H::Center, V::Bottom, bar_, 0, kBarBottom);
    freshBtn_ = bar_->child<Button>("freshBtn");
    needDiamond_ = bar_->child<XMLLabel>("needDiamond");
    bar_->child<XMLLabel>("freshBtnText")->setString(Language::get(texts::tasks::kRefresh));
    bar_->child<XMLLabel>("freshInfoText")->setString(Language::get(texts::tasks::kFreeRefreshIn));
    const auto panel = bar_->child<Node>("labelPanel");
    countdown_ = panel->add<XMLLabel>("", std::nullopt, kCountdownSize, H::Center, V::Middle);
    countdown_->setName("refreshCountdown");
    REL::toParent(H::Center, V::Middle, countdown_);
    onClickHeld(*freshBtn_, {this, &TaskDailyNode::onRefresh});

    // The tabs take the height that the bar leaves, so the bar is loaded and placed first. With
    // its lower edge at 5 and a height of 80, they start at 5 + 80 + 8 = 93.
    const double tabsBottom = bar_->getPosition().y + bar_->getHeight() + kBarGap;
    tabs_ = add<SwitchButtonContainer>(0);
    tabs_->setContentSize({getWidth(), getHeight() - tabsBottom});
    tabs_->setPosition({0, tabsBottom});
    // These callbacks reach the bar through showList, which is why its button, price and countdown
    // label are set up beforehand.
    tabs_->initButtons(
        {{Language::get(texts::tasks::kPersonalList), {this, [this](int) { showList(DailyList::Normal); }}, kTabImages},
         {Language::get(texts::tasks::kAllianceList),
          {this, [this](int) { showList(DailyList::Alliance); }},
          kTabImages}});
    tabs_->setBtnPos();
    tabs_->setMarkInset(kTabMarkInset);
    interval({this, &TaskDailyNode::updateTips}, kTipSeconds);
}

void TaskDailyNode::showList(DailyList list) {
    // References, so that assigning shown below stores the new view in lists_, where
    // updateListContent looks it up.
    Handle<ListView>& shown = lists_[indexOf(list)];
    Handle<ListView>& other = lists_[1 - indexOf(list)];
    if (other) other->setVisible(false);
    if (!shown) {
        const Handle<Node> area = tabs_->viewLayer();
        shown = area->add<ListView>(Size{area->getWidth() - 2 * kListSides, area->getHeight() - kListTop});
        shown->setName(list == DailyList::Normal ? "personalList" : "allianceList");
        shown->setPosition({kListSides, 0});
        shown->setItemsMargin(kRowGap);
        updateListContent(list);
    } else {
        shown->setVisible(true);
    }
    switchListViewTimeShow(list);
}

// The list's view must exist already, as it is dereferenced at once.
void TaskDailyNode::updateListContent(DailyList list) {
    ListView& view = *lists_[indexOf(list)];
    // A fill under way is dropped with the rows it has yet to add.
    std::vector<RowAdder> rows;
    for (const DailyTaskEntry& entry : TaskManager::get().dailyTask.getTasks(list)) {
        const auto row = make<TaskDailyItem>(entry.sid, entry.endTimeSec);
        // The row is built only when its adder runs, which spreads the cost of initView over the
        // fill. view is held by reference and has to outlive the adders.
        rows.emplace_back([&view, row] {
            view.pushBackCustomItem(row);
            row->initView();
            return Handle<Node>{row};
        });
    }
    fillStaggeredInSight(view, std::move(rows));
}

void TaskDailyNode::switchListViewTimeShow(DailyList list) {
    setBar(list, secondsLeft(list) > 0 ? BarState::Begin : BarState::End);
}

void TaskDailyNode::setBar(DailyList list, BarState state) {
    barList_ = list;
    barState_ = state;
    // A running countdown may belong to the list shown before. Without this stop, switching
    // between two paid lists would leave two timers calling tick.
    if (countdownId_) clearScheduler(*std::exchange(countdownId_, std::nullopt));
    bar_->child<Node>("needDiamondPlate")->setVisible(state == BarState::Begin);
    const auto caption = bar_->child<XMLLabel>("freshBtnText");
    caption->setPositionY(state == BarState::Begin ? kPaidCaptionY : kFreeCaptionY);
    caption->setCssStyle(state == BarState::Begin ? CssStyles::default22 : CssStyles::default24);
    if (state == BarState::Begin) {
        freshBtn_->setTextures("useDiamonButton_normal.png", "useDiamonButton_normal.png");
        if (freeTag_) freeTag_->removeFromParent();
        freeTag_ = {};
        // The id is stored before the first tick, since that tick may find the time up and call
        // setBar with End, which has to clear it.
        countdownId_ = interval({this, &TaskDailyNode::tick}, 1);
        tick();
        return;
    }
    freshBtn_->setTextures("button_green_normal.png", "button_general_down.png");
    // Going from one free list to the other keeps the tag that is there. If getEff gives nothing,
    // the button simply goes without one.
    if (!freeTag_) {
        if (auto tag = Effects::getEff("promptEffect")) {
            freeTag_ = freshBtn_->addChild(std::move(tag));
            REL::toParent(H::Right, V::Top, freeTag_, kFreeTagInset.x, kFreeTagInset.y);
        }
    }
}

void TaskDailyNode::tick() {
    if (!barList_) return;
    const double left = secondsLeft(*barList_);
    countdown_->setString(Language::get(texts::tasks::kDuration, UnitConversion::handleTime4(std::max(left, 0.0))));
    needDiamond_->setString(std::to_string(refreshPrice(left)));
    // The refresh has become free: setBar stops this countdown, hides the price plate and changes
    // the button.
    if (left <= 0) setBar(*barList_, BarState::End);
}

void TaskDailyNode::onRefresh() {
    // There is nothing to refresh until a tab has shown its list, and a second request has to wait
    // for the first to end.
    if (!barList_ || refreshing_) return;
    freshEvent(*barList_, barState_ == BarState::Begin);
}

void TaskDailyNode::freshEvent(DailyList list, bool pay) {
    // Captures copies, because it may run long after this method has returned, when the player
    // confirms the question below.
    const auto go = [this, list, pay] {
        if (pay) return askPaidRefresh(list);
        sendFreshCommand(list, false);
    };
    // A started task would be lost, so that is asked first. A paid refresh with a running task
    // therefore asks twice: about the task, then about the price.
    const std::optional<DailyTaskBox::Running> started = TaskManager::get().dailyTask.checkDailyTask(list);
    if (!started) return go();
    MUIPop::MUIImmediate(
        Language::get(started->isCompleted ? texts::tasks::kRefreshDropsFinished : texts::tasks::kRefreshDropsRunning),
        {this, go});
}

void TaskDailyNode::askPaidRefresh(DailyList list) {
    // Worked out once, so the amount shown is the amount compared on confirming. The balance is
    // read only then, so diamonds spent or gained while the question was open are counted.
    const std::int64_t price = refreshPrice(secondsLeft(list));
    // Asked every time: no switch turns this question off.
    MUIPop::MUIImmediate(Language::get(texts::tasks::kSpendDiamonds, price),
                         {this, [this, list, price] {
                              if (price > PlayerInstance::get().getDiamond()) return MUIPop::MUIToReCharge();
                              sendFreshCommand(list, true);
                          }});
}

void TaskDailyNode::sendFreshCommand(DailyList list, bool pay) {
    whenEnded({this, [this](Ending) { refreshing_ = false; }}, [&] {
        // onRefresh refuses taps until the callback above lowers this, whichever Ending it
        // receives.
        refreshing_ = true;
        Command::freshDailyTask(list, pay,
                                {this, [this, list] {
                                     // Rows keep their own end time, so they are made anew from
                                     // TaskManager instead of being updated in place. The check
                                     // covers the dereference in updateListContent.
                                     if (lists_[indexOf(list)]) updateListContent(list);
                                     switchListViewTimeShow(list);
                                     // Rows already built look again at whether a started task
                                     // blocks them; those still waiting in the fill find out for
                                     // themselves in initView.
                                     TaskManager::get().dispatchEvent(TaskManager::noticeMessage::dailyTaskFresh);
                                 }});
    });
}

// Runs every half second for both lists, so the mark on the tab that is not open keeps up as well.
void TaskDailyNode::updateTips() {
    const DailyTaskBox& daily = TaskManager::get().dailyTask;
    for (const DailyList list : {DailyList::Normal, DailyList::Alliance}) {
        tabs_->updateButtonTag(tabOf(list), daily.getTip(list));
    }
}

}  // namespace morvask
