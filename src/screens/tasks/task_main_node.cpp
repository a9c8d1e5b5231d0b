/*
 * Turns the map of held tasks into a scrolling stack of grouped rows and keeps it up to date from
 * the task manager's notices. A finished task or a reset runs updateView(), which returns the rows
 * to the pool, hands them out again, picks the recommendation, places the headers and the scroll,
 * and passes the rows to reveal(). A notice about one kind of condition runs updateTask(), which
 * refills rows where they stand. Positions are set before reveal() runs, because revealNext()
 * reads them to tell which rows are in sight.
 */
#include "screens/tasks/task_main_node.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "rules/tasks/task_tables.h"
#include "screens/tasks/tasks_texts.h"
#include "services/language.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kScrollWidth = 619;
/// Taken from the screen's height for the scroll, below a recommended row and without one.
constexpr double kScrollDT = 355;
// Smaller than kScrollDT by exactly kScrollDistance, 355 - 190 = 165: the height gained without a
// recommended row is the offset it no longer needs.
constexpr double kScrollDTNoTag = 165;
constexpr double kScrollDB = 10;
/// From the page's top to the scroll's, below a recommended row.
constexpr double kScrollDistance = 190;
constexpr double kPageLeft = 10;
/// Between the recommended row and the scroll, and between stacked rows.
constexpr double kItemDistance = 5;
// Shorter than a row's fade of half a second, so up to five rows are fading at the same time.
constexpr double kRevealSeconds = 0.1;

}  // namespace

TaskMainNode::TaskMainNode(Size size) : Layout{size} {}

// The map runs by ascending sid, so the lowest sid wins within each pass. With 3 and 7 unmet, 7
// having extraTipSids above 0, and 9 met, the answer is 9; without 9 it is 7, and without both it
// is 3. A sid missing from the table is passed over in the second pass only.
std::optional<int> TaskMainNode::chooseRecommended(const std::map<int, HeldTask>& held) {
    for (const auto& [sid, task] : held) {
        if (task.finish) return sid;
    }
    for (const auto& [sid, task] : held) {
        const TaskRow* row = TaskData.find(sid);
        if (row && row->extraTipSids > 0) return sid;
    }
    if (held.empty()) return std::nullopt;
    return held.begin()->first;
}

void TaskMainNode::init() {
    // This height is provisional: updateView() sets the real one once it knows whether there is a
    // recommended row.
    scroll_ = add<ScrollView>(Size{kScrollWidth, getHeight()});
    scroll_->setName("taskScroll");
    scroll_->setClippingEnabled(true);
    scroll_->setBounceEnabled(true);
    TaskManager& manager = TaskManager::get();
    using Notice = TaskManager::noticeMessage;
    using enum TaskCondition::Kind;
    listen(manager, Notice::finishMainTask, [this](const std::vector<int>&) { updateView(); });
    listen(manager, TaskManager::EVT_TYPE_RESET, &TaskMainNode::updateView);
    listen(manager, Notice::aircraftNumTask, [this] { updateTask(AIRCRAFT); });
    listen(manager, Notice::resourceTask, [this] { updateTask(YEILD); });
    listen(manager, Notice::pointTask, [this] { updateTask(SECTION); });
    listen(manager, Notice::maxAttackNPCTask, [this] { updateTask(ATTACK_NPC); });
    listen(manager, Notice::buildingLvlTask, [this] { updateTask(BUILDING); });
    updateView();
}

// A free pooled row is refilled, which also loads it if it had not loaded yet. Only when none is
// free is a new one made, and that one stays a placeholder until reveal() or updateTask() loads
// it.
Handle<TaskItem> TaskMainNode::rowFor(int sid, bool finish) {
    for (Pooled& pooled : itemPool_) {
        if (pooled.use) continue;
        pooled.use = true;
        pooled.row->updateView(sid, finish, false);
        return scroll_->addChild(pooled.row);
    }
    itemPool_.push_back({make<TaskItem>(sid, finish, false, false), true});
    return scroll_->addChild(itemPool_.back().row);
}

void TaskMainNode::updateView() {
    // The pool's shared pointers keep the rows alive while they have no parent.
    for (Pooled& pooled : itemPool_) {
        if (pooled.row->getParent()) pooled.row->detach();
        pooled.use = false;
    }
    itemTb_.clear();

    const std::map<int, HeldTask>& held = TaskManager::get().getPlayerMainTask();
    std::vector<std::vector<int>> groups(3);
    for (const auto& [sid, task] : held) {
        itemTb_[sid] = rowFor(sid, task.finish);
        // The kind's value is the index of the group: 0, 1 and 2 must match the order of the
        // headers below and in addItemToScroll(). Any other value makes at() throw.
        if (task.kind) groups.at(static_cast<std::size_t>(*task.kind)).push_back(sid);
    }

    // The recommended task is taken from `held` itself, so the at() calls below find it. It is
    // shown in a row of its own, outside the pool, because its layout differs.
    const std::optional<int> recommended = chooseRecommended(held);
    if (!recommended) {
        if (extraTag_) extraTag_->removeFromParent();
        extraTag_ = {};
    } else if (!extraTag_) {
        extraTag_ = add<TaskItem>(*recommended, held.at(*recommended).finish, true, true);
        extraTag_->setName("recommendedTask");
    } else {
        extraTag_->updateView(*recommended, held.at(*recommended).finish, true);
    }

    placeHeader(roleTag_, !groups[0].empty(), texts::tasks::kRoleGroup);
    placeHeader(baseTag_, !groups[1].empty(), texts::tasks::kBaseGroup);
    placeHeader(resourceTag_, !groups[2].empty(), texts::tasks::kResourceGroup);

    // Both heights leave the same margin at the foot of the screen.
    const double scrollHeight = visibleSize().height - (extraTag_ ? kScrollDT : kScrollDTNoTag) - kScrollDB;
    const double scrollTop = extraTag_ ? kScrollDistance : 0;
    if (extraTag_) extraTag_->setPosition({kPageLeft, getHeight() - extraTag_->getHeight()});
    scroll_->setContentSize({kScrollWidth, scrollHeight});
    scroll_->setPosition({kPageLeft, getHeight() - scrollTop - scrollHeight});
    addItemToScroll(groups);

    std::vector<Handle<TaskItem>> shown;
    for (const std::vector<int>& group : groups) {
        for (const int sid : group) shown.push_back(itemTb_.at(sid));
    }
    reveal(std::move(shown));
}

// `header` is the member itself, changed in place. A header that is already there is kept with its
// text, so a rebuild neither loads it again nor adds a second one.
void TaskMainNode::placeHeader(Handle<Node>& header, bool wanted, const char* key) {
    if (!wanted) {
        if (header) header->removeFromParent();
        header = {};
        return;
    }
    if (header) return;
    header = scroll_->addChild(loadLayout(UIJsonMgr::taskTag));
    header->child<XMLLabel>("title")->setString(Language::get(key));
}

// Positions are counted from the bottom, so the stack is laid from the full height downwards.
// Three rows of 129 without headers need 3 * 129 + 2 * 5 = 397, and in a lower scroll they stand
// at 268, 134 and 0. Rows not loaded yet count with their placeholder's height, which therefore
// has to match their layout's.
void TaskMainNode::addItemToScroll(const std::vector<std::vector<int>>& groups) {
    std::vector<Handle<Node>> stacked;
    const std::array headers{roleTag_, baseTag_, resourceTag_};
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (headers[group]) stacked.push_back(headers[group]);
        for (const int sid : groups[group]) stacked.push_back(itemTb_.at(sid));
    }
    double total = 0;
    for (const Handle<Node>& node : stacked) total += node->getHeight();
    if (stacked.size() > 1) total += kItemDistance * static_cast<double>(stacked.size() - 1);
    // Never less than the scroll itself, so that a short stack starts at the top: one row of 129
    // in a scroll of 600 stands at 471.
    const double height = std::max(total, scroll_->getHeight());
    scroll_->setInnerContainerSize({kScrollWidth, height});
    double top = height;
    for (const Handle<Node>& node : stacked) {
        top -= node->getHeight();
        node->setPosition({0, top});
        top -= kItemDistance;
    }
    scroll_->jumpToTop();
}

void TaskMainNode::reveal(std::vector<Handle<TaskItem>> rows) {
    if (std::exchange(firstEffect_, true)) {
        // A rebuild may have handed the waiting rows to other tasks, so the running sequence is
        // stopped and all rows load at once.
        if (revealId_) clearScheduler(*std::exchange(revealId_, std::nullopt));
        for (const Handle<TaskItem>& row : rows) row->delayShow();
        return;
    }
    pending_ = std::move(rows);
    // The first row comes without waiting for the timer, which is started only if rows are left.
    revealNext();
    if (!pending_.empty()) revealId_ = interval({this, &TaskMainNode::revealNext}, kRevealSeconds);
}

void TaskMainNode::revealNext() {
    while (!pending_.empty()) {
        const Handle<TaskItem> row = pending_.front();
        pending_.erase(pending_.begin());
        // Rows that are gone or were loaded meanwhile by updateTask() are passed over without
        // using up a tick.
        if (!row || row->isLoaded()) continue;
        row->delayShow();
        row->fadeIn();
        // Once a row reaches below the foot of the scroll at its top, those still to come are out of sight: they come
        // at once, rather than a tenth of a second apart for nobody to see.
        if (row->getPosition().y < scroll_->getInnerContainerSize().height - scroll_->getHeight()) {
            for (const Handle<TaskItem>& rest : pending_)
                if (rest) rest->delayShow();
            pending_.clear();
        }
        break;
    }
    // Also reached from reveal() before any timer exists, hence the check of revealId_.
    if (pending_.empty() && revealId_) clearScheduler(*std::exchange(revealId_, std::nullopt));
}

void TaskMainNode::updateTask(TaskCondition::Kind kind) {
    const std::map<int, HeldTask>& held = TaskManager::get().getPlayerMainTask();
    for (const auto& [sid, row] : itemTb_) {
        const auto task = held.find(sid);
        // A task no longer held keeps its row as it is until the next rebuild.
        if (task == held.end() || !row) continue;
        const TaskRow* rule = TaskData.find(sid);
        if (!rule || rule->initCondition.kind != kind) continue;
        if (row->finish() != task->second.finish) row->updateView(sid, task->second.finish, false);
    }
}

}  // namespace morvask
