#pragma once

#include "engine/widgets/list_view.h"

namespace morvask {

/// A row of an accordion. It opens and closes a leaf area, which is the list's next item while it exists.
class RootNode : public Layout {
public:
    enum class State { Closed, Opening, Opened, Closing };

    /// A click toggles the row; `removeTouchEventListeners` leaves that to its owner.
    explicit RootNode(ListView& list);

    /// The filler is called each time a new leaf is made: it adds the content and sets the leaf's size.
    void addListener(Callback<Layout&> filler) { filler_ = std::move(filler); }
    /// Opens or closes. During an effect it turns round from the present height.
    void dispachEvent();

    State getState() const { return state_; }
    /// Empty while the row is closed.
    Handle<Layout> getLeaf() const { return leafNode_; }

    /// Whether a row on the scene is folding out or in: the rows below it, and what its leaf holds, do not stand
    /// where a finger will find them until it is done.
    static bool anyFolds();

protected:
    void cleanUp() override;

private:
    void open();
    void close();
    void makeLeaf();
    /// Keeps the effect just started among those that `anyFolds` looks at.
    void noteFold();
    Action resizeLeaf(double toHeight, double scrollUp);

    Handle<ListView> targetList_;
    Callback<Layout&> filler_;
    Handle<Layout> leafNode_;
    double fullHeight_ = 0;
    State state_ = State::Closed;
    ActionId effect_{};
};

/// A list of RootNodes.
class MUIListTree : public ListView {
public:
    using ListView::ListView;

    /// Appends an empty root row, for the owner to size and fill. A subclass of RootNode is added with
    /// `add<Row>(list)`.
    Handle<RootNode> getRootNode() { return add<RootNode>(*this); }
};

}  // namespace morvask
