/*
 * Holds a task row as a sized, empty placeholder until it is told to load, then fills it from a
 * sid and its flags. The constructor, delayShow() and updateView() can all lead to load(), which
 * adds the layout, stores the widget handles and ends in initView(); once loaded, a row is
 * refilled through initView() alone. The taps read the sid and the flag that the row holds at that
 * moment, so a refilled row needs no new handlers.
 */
#include "screens/tasks/task_item.h"

#include "engine/actions/action.h"
#include "engine/engine.h"
#include "engine/widgets/image_view.h"
#include "game/tasks/task_manager.h"
#include "rules/tasks/task_tables.h"
#include "screens/common/guide/tasks_guide.h"
#include "screens/common/held_button.h"
#include "screens/common/secretary_generator.h"
#include "screens/tasks/task_navigation.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

constexpr const char* kAdviser = "susy_clothing_1";
constexpr double kBustScale = 0.5;
constexpr double kBustLeft = -20;
constexpr double kFadeSeconds = 0.5;

}  // namespace

TaskItem::TaskItem(int sid, bool finish, bool extra, bool delay)
    : Layout{extra ? kExtraPlaceholder : kPlaceholder}, taskSid_{sid}, finish_{finish}, extra_{extra} {
    if (delay) load();
}

void TaskItem::delayShow() {
    if (!isLoaded()) load();
}

// `extra` has to stay what it was when the row loaded: load() picks the layout by it, and
// initView() would otherwise look for the parts of the other layout.
void TaskItem::updateView(int sid, bool finish, bool extra) {
    taskSid_ = sid;
    finish_ = finish;
    extra_ = extra;
    if (!isLoaded()) return load();
    initView();
}

void TaskItem::onEnter() {
    // A row taken away in the middle of its fade is whole when it comes back.
    for (const char* part : {"taskName", "taskCondition", "info", "finish", "imgKind", "head"}) {
        if (Node* node = findChild(part)) node->setOpacity(255);
    }
}

// The large row has a `head` where the others have an `imgKind`, so a name that isn't found is
// passed over.
void TaskItem::fadeIn() {
    for (const char* part : {"taskName", "taskCondition", "info", "finish", "imgKind", "head"}) {
        if (Node* node = findChild(part)) {
            node->setOpacity(0);
            node->runAction(act::fadeIn(kFadeSeconds));
        }
    }
}

void TaskItem::load() {
    const auto layout = addChild(loadLayout(extra_ ? UIJsonMgr::taskExtraTag : UIJsonMgr::taskItem));
    setContentSize(layout->getContentSize());
    layout->setPosition({0, 0});
    // isLoaded() goes by this handle, so from here on the row counts as loaded and delayShow()
    // does nothing more.
    finishButton_ = layout->child<Button>("finish");
    infoButton_ = layout->child<Button>("info");
    finishInfo_ = layout->child<XMLLabel>("finishInfo");
    if (extra_) {
        const auto panel = layout->child<Node>("headBackPanel");
        if (auto bust = SecretaryGenerator::getBust(kAdviser)) {
            bust->setAnchorPoint({0, 0});
            bust->setScale(kBustScale);
            bust->setPosition({kBustLeft, 0});
            reductionScale(*bust, kBustScale, kBustScale);
            panel->addChild(std::move(bust));
        }
        if (guide::isRunning()) {
            guide::offer(guide::TGR_TASK_WINDOW_FINISH_BUTTON, finishButton_);
            guide::report(guide::EVT_TASK_MAIN_CREATED);
        }
    }
    // Comes after the handles are stored, since initView() writes through finishInfo_ and
    // finishButton_.
    initView();
    onClickHeld(*finishButton_, {this, &TaskItem::onFinish});
    infoButton_->onClick(this, &TaskItem::onInfo);
}

void TaskItem::initView() {
    child<XMLLabel>("taskName")->setString(TaskManager::getTaskNameBySid(taskSid_));
    child<XMLLabel>("taskCondition")->setString(TaskManager::getCurrentTaskInfo(taskSid_, finish_));
    if (extra_) {
        child<XMLLabel>("head")->setString(Language::get(texts::tasks::kRecommended));
    } else {
        const TaskManager::HeadRes head = TaskManager::getTaskHeadRes(taskSid_);
        const auto icon = child<ImageView>("imgKind");
        icon->loadTexture(head.path);
        icon->setScale(head.scale.x, head.scale.y);
    }
    // The old effect goes first, or a met row that is refilled would gather one effect on top of
    // another.
    if (shine_) shine_->removeFromParent();
    shine_ = {};
    finishInfo_->setString(Language::get(finish_ ? texts::tasks::kClaim : texts::tasks::kGo));
    finishButton_->setTextures(finish_ ? "button_yellow_normal.png" : "button_blue_normal.png",
                               "button_general_down.png");
    if (finish_) shine_ = Effects::addEffect(finishButton_, Effects::Kind::ButtonPolishing);
}

void TaskItem::onFinish() {
    guide::tapped(guide::TGR_TASK_WINDOW_FINISH_BUTTON);
    if (finish_) return TaskManager::get().finishTask(taskSid_);
    // The row passes itself so that the window around it can be found through its parents and
    // closed.
    tasks::openWindowBySid(taskSid_, tasks::TaskKind::Main, *this);
}

void TaskItem::onInfo() {
    const TaskRow* row = TaskData.find(taskSid_);
    // A sid without a table row has no reward to show, so nothing opens.
    if (!row) return;
    tasks::showRewardInfoWindow(taskSid_, finish_, row->reward, tasks::TaskKind::Main);
}

}  // namespace morvask
