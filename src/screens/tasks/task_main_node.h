#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/tasks/task_manager.h"
#include "screens/tasks/task_item.h"

namespace morvask {

/// The main tasks held, by group, under one large row that recommends the task to do next. Rows are pooled: a
/// rebuild reuses every row made so far, and each row loads its layout once.
class TaskMainNode : public Layout {
public:
    explicit TaskMainNode(Size size);

    /// The first met task, else the first recommended one, else the first held; none when nothing is held.
    static std::optional<int> chooseRecommended(const std::map<int, HeldTask>& held);

    Handle<TaskItem> recommendedRow() const { return extraTag_; }

private:
    struct Pooled {
        std::shared_ptr<TaskItem> row;
        bool use = false;
    };

    void init() override;
    void updateView();
    /// A condition of one kind was checked again: rows of that kind whose flag changed are refilled.
    void updateTask(TaskCondition::Kind kind);
    Handle<TaskItem> rowFor(int sid, bool finish);
    void placeHeader(Handle<Node>& header, bool wanted, const char* key);
    void addItemToScroll(const std::vector<std::vector<int>>& groups);
    /// At the page's first showing, the rows in sight come one after another and fade in, and the rest at once.
    void reveal(std::vector<Handle<TaskItem>> rows);
    void revealNext();

    Handle<ScrollView> scroll_;
    std::map<int, Handle<TaskItem>> itemTb_;
    std::vector<Pooled> itemPool_;
    Handle<TaskItem> extraTag_;
    Handle<Node> roleTag_;
    Handle<Node> baseTag_;
    Handle<Node> resourceTag_;
    bool firstEffect_ = false;
    std::vector<Handle<TaskItem>> pending_;
    std::optional<ActionId> revealId_;
};

}  // namespace morvask
