/*
 * A daily task row is driven by its end time: zero means not begun, a time still ahead means
 * running, a time reached means claimable. switchState turns that into the label, bar, button look
 * and a one-second countdown, and onAction reads the same state to start, speed up or claim. The
 * replies to a start or a speed-up read the end time again from TaskManager, then dispatch
 * dailyTaskFresh, on which built rows check again whether a started task blocks them. initView has
 * to come first, as it prepares the buttons and labels that the other steps use.
 */
#include "screens/tasks/task_daily_item.h"

#include <algorithm>

#include "base/time_utils.h"
#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "game/tasks/task_manager.h"
#include "net/ending_watch.h"
#include "rules/tasks/task_tables.h"
#include "screens/common/actions/checks.h"
#include "screens/common/actions/tasks_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/popups/tasks_pops.h"
#include "screens/tasks/task_navigation.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"
#include "ui/effect_sprites.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr const char* kPressed = "button_general_down.png";
constexpr Vec2 kTimePlace{120, 45};
constexpr Vec2 kBarPlace{120, 88};
constexpr double kActionRight = 12;
constexpr double kInfoGap = 8;
constexpr Size kCaptionSize{300, 36};
/// Below the action button's symbol.
constexpr double kPriceBottom = -10;

// Whole seconds, rounded down: at 99.9 with an end time of 100, one second is still left.
double nowSeconds() {
    return std::floor(TimeUtils::getSyncSeconds());
}

}  // namespace

TaskDailyItem::TaskDailyItem(int sid, Seconds endTime) : id_{sid}, time_{endTime} {
    setName("dailyTask" + std::to_string(sid));
}

std::int64_t TaskDailyItem::speedUpPrice(double secondsLeft) {
    return BuildingDiamondCalculation::TimeSpeedFinishDiamond(secondsLeft);
}

void TaskDailyItem::initView() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // add another listener.
    if (std::exchange(built_, true)) return;
    setListItemAttribute(
        Arrangement::Vertical, {CentreKind::Label},
        {{"infoButton_normal.png", "iconButton_general_down.png"}, {"button_blue_normal.png", kPressed}});
    button1->setName("btnInfo");
    button2->setName("btnSpeed");
    REL::toParent(H::Right, V::Middle, button2, kActionRight);
    REL::toOther(H::Left, V::Middle, button1, button2, -kInfoGap - button1->getWidth());
    // kTimePlace.y counts down from the row's top edge, while positions count up from the bottom:
    // in a row 150 high, a label 30 high gets y = 150 - 45 - 30 = 75.
    getLabel(1)->setPosition({kTimePlace.x, getHeight() - kTimePlace.y - getLabel(1)->getHeight()});
    getLabel(1)->setName("dailyTime");

    const DailyTaskRow* row = DailyTaskData.find(id_);
    if (row) leftHead->loadTexture("res/images/icon/" + row->res);
    setTitle(" " + TaskManager::getDailyNameBySid(id_));

    onClickHeld(*button2, {this, &TaskDailyItem::onAction});
    // state_ is read at the tap, so the window learns whether the task is finished then, not when
    // the row was built.
    button1->onClick(this, [this] {
        if (const DailyTaskRow* info = DailyTaskData.find(id_)) {
            tasks::showRewardInfoWindow(id_, state_ == State::End, info->reward, tasks::TaskKind::Daily);
        }
    });
    updateState();
    freshSubmitState();
    listen(TaskManager::get(), TaskManager::noticeMessage::dailyTaskFresh, &TaskDailyItem::freshSubmitState);
}

// With an end time of 1000 the task runs at 999 and is finished at exactly 1000, the same limit at
// which tick ends it.
void TaskDailyItem::updateState() {
    if (time_ == 0) return switchState(State::NotBegin);
    switchState(nowSeconds() < static_cast<double>(time_) ? State::Begin : State::End);
}

// The old effect goes before a new one is added, so repeated calls do not stack effects on the
// button.
void TaskDailyItem::setShine(bool shown) {
    if (shine_) shine_->removeFromParent();
    shine_ = {};
    if (shown) shine_ = Effects::addEffect(button2, Effects::Kind::ButtonPolishing);
}

void TaskDailyItem::switchState(State state) {
    state_ = state;
    const DailyTaskRow* row = DailyTaskData.find(id_);
    const double duration = row ? static_cast<double>(row->time) : 0;
    setShine(false);
    // Made on the first switch, whatever the state, so that tick can write the price without
    // checking for the label.
    if (!price_) {
        price_ = button2->add<XMLLabel>("", std::nullopt, kCaptionSize, H::Center, V::Middle);
        price_->setName("speedUpPrice");
    }
    price_->setVisible(state == State::Begin);
    // The id is emptied as it is handed over; a later Begin then finds no countdown and starts a
    // new one.
    if (state != State::Begin && countdown_) clearScheduler(*std::exchange(countdown_, std::nullopt));
    // A row that has not begun needs no bar. Begin and End both write to it, so it has to exist
    // before the switch below.
    if (state != State::NotBegin && !loadingBar) addLoadingBar(kBarPlace);
    if (loadingBar) {
        loadingBar->setVisible(state != State::NotBegin);
        backImg->setVisible(state != State::NotBegin);
    }
    switch (state) {
        case State::NotBegin:
            getLabel(1)->setString(Language::get(texts::tasks::kDuration, UnitConversion::handleTime4(duration)));
            button2->setTextures("button_blue_normal.png", kPressed);
            button2->setString(Language::get(texts::tasks::kStart));
            break;
        case State::Begin:
            button2->setTextures("addSpeedButton_normal.png", "addSpeedButton_normal.png");
            button2->setString("");
            // The button has just taken the symbol's size.
            REL::toParent(H::Center, V::Bottom, price_, 0, kPriceBottom);
            // If time is still left after a speed-up, the row comes back here with its countdown
            // running. It is kept, not doubled, and reads the new time_ at its next tick.
            if (!countdown_) {
                countdown_ = interval({this, &TaskDailyItem::tick}, 1);
                // Fills the label, price and bar without waiting for the timer. countdown_ is set
                // before this, so a tick that finds no time left can clear it through switchState.
                tick();
            }
            break;
        case State::End:
            // As the countdown left it.
            getLabel(1)->setString(UnitConversion::handleTime4(0));
            loadingBar->setPercentage(100);
            button2->setTextures("button_yellow_normal.png", kPressed);
            button2->setString(Language::get(texts::tasks::kClaimDaily));
            setShine(true);
            break;
    }
}

void TaskDailyItem::tick() {
    const DailyTaskRow* row = DailyTaskData.find(id_);
    // The lower limit of one second keeps the division below from dividing by zero when the row is
    // missing or its time is 0.
    const double duration = row ? std::max(static_cast<double>(row->time), 1.0) : 1.0;
    const double left = static_cast<double>(time_) - nowSeconds();
    // Keeps the bar within 0 to 100 even if the end time is past or further ahead than the table's
    // duration. With 600 seconds in all and 150 remaining, the bar stands at (1 - 150 / 600) * 100
    // = 75.
    const double remaining = std::clamp(left, 0.0, duration);
    loadingBar->setPercentage((1 - remaining / duration) * 100);
    getLabel(1)->setString(UnitConversion::handleTime4(remaining));
    price_->setString(Language::get(texts::tasks::kPrice, speedUpPrice(left)));
    // Comes last, because End stops this countdown and writes its own label and bar over the
    // values set above.
    if (left <= 0) switchState(State::End);
}

void TaskDailyItem::freshSubmitState() {
    const DailyTaskRow* row = DailyTaskData.find(id_);
    if (!row) return;
    const std::optional<DailyTaskBox::Running> running = TaskManager::get().dailyTask.checkDailyTask(row->taskType);
    // False for the running row too, but onAction reads it only in NotBegin, where it means that
    // another task is in the way.
    submitVisible_ = !running;
    // Only a look: the button still answers, with the reason.
    button2->setIsGray(running && running->sid != id_);
}

void TaskDailyItem::onAction() {
    switch (state_) {
        case State::NotBegin:
            if (!submitVisible_) return MUIPop::CannotSubmitDailyTask();
            return Command::startDailyTask(id_, {this, &TaskDailyItem::started});
        case State::Begin: return speedEvent();
        case State::End: return Command::finishDailyTask(id_, {this, &TaskDailyItem::claimed});
    }
}

// Does nothing while a confirmed speed-up is under way. The price is worked out from the seconds
// left at the tap, and the same figure goes into the diamond check and the question.
void TaskDailyItem::speedEvent() {
    if (speedingUp_) return;
    const std::int64_t price = speedUpPrice(static_cast<double>(time_) - nowSeconds());
    if (!checkDiamonds(price)) return;
    askPrice(SetPayState::CLOSE_SPEEDUP_DAILYTASK, Language::get(texts::tasks::kSpendDiamonds, price),
             {this, &TaskDailyItem::sendSpeedUp});
}

void TaskDailyItem::sendSpeedUp() {
    // Sent from the question's OK as well, where the button's own hold has ended already.
    whenEnded({this, [this](Ending) { speedingUp_ = false; }}, [&] {
        // The callback above lowers the flag without looking at the Ending, so it does not matter
        // how the request ended.
        speedingUp_ = true;
        Command::speedDailyTask(id_, {this, &TaskDailyItem::started});
    });
}

/// After a start or a speed-up.
void TaskDailyItem::started() {
    // Keeps the present end time if the manager has none for this task. updateState must follow,
    // since the new time may already be reached.
    time_ = TaskManager::get().dailyTask.getTaskTime(id_).value_or(time_);
    updateState();
    TaskManager::get().dispatchEvent(TaskManager::noticeMessage::dailyTaskFresh);
}

void TaskDailyItem::claimed() {
    // The request has granted the reward already: this only shows it.
    if (const DailyTaskRow* row = DailyTaskData.find(id_)) {
        AwardDataDecoder::showSuccessWindow(row->reward, Language::get(texts::tasks::kYouReceived));
    }
    TaskManager::get().dispatchEvent(TaskManager::noticeMessage::dailyTaskFresh);
    // Kept last: once out of its parent the row may be released, so no member should be touched
    // after this.
    removeFromParent();
}

}  // namespace morvask
