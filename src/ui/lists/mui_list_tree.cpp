/*
 * Folds the leaf area of an accordion row in and out of its list. A click reaches `dispachEvent`,
 * which picks `open` or `close` by the state. Both stop the running effect before they start
 * another, which sets out from the leaf's present height. Started effects are noted in one list
 * shared by all rows, and `anyFolds` drops the finished ones when it is asked.
 */
#include "ui/lists/mui_list_tree.h"

#include <algorithm>

namespace morvask {

namespace {

constexpr double kGrowSeconds = 0.5;
constexpr double kFadeSeconds = 0.1;

std::vector<Handle<RootNode>>& folding() {
    static std::vector<Handle<RootNode>> rows;
    return rows;
}

}  // namespace

RootNode::RootNode(ListView& list) : targetList_{&list} {
    onClick(this, &RootNode::dispachEvent);
}

void RootNode::cleanUp() {
    // A row that is removed from a list that stays takes its leaf along, once the list is done with the removal.
    if (leafNode_) leafNode_->runAction(act::removeSelf());
}

void RootNode::dispachEvent() {
    state_ == State::Opening || state_ == State::Opened ? close() : open();
}

bool RootNode::anyFolds() {
    std::erase_if(folding(), [](const Handle<RootNode>& row) {
        return !row || !row->isRunning() || !row->leafNode_ || !row->leafNode_->isActionRunning(row->effect_);
    });
    return !folding().empty();
}

void RootNode::noteFold() {
    // Rows that are gone leave at once, so that a game that never asks keeps no more than the rows alive.
    std::erase_if(folding(), [](const Handle<RootNode>& row) { return !row; });
    if (std::ranges::find(folding(), Handle<RootNode>{this}) == folding().end()) folding().emplace_back(this);
}

// The filler has to run before the height is read, as it gives the leaf its size. Only then is the
// leaf flattened to 0 for `open` to grow.
void RootNode::makeLeaf() {
    const auto leaf = make<Layout>();
    leafNode_ = leaf;
    leaf->setClippingEnabled(true);
    targetList_->insertCustomItem(leaf, targetList_->getIndex(this).value() + 1);
    filler_(*leaf);
    fullHeight_ = leaf->getHeight();
    leaf->stretchTo(std::nullopt, 0);
    leaf->setOpacity(0);
}

void RootNode::open() {
    state_ = State::Opening;
    if (!leafNode_) makeLeaf();
    leafNode_->stopAction(effect_);
    // The distance that brings this row to the list's top: 200 when the tops are at 300 and 500.
    const double belowListTop = targetList_->getWorldBox().top() - getWorldBox().top();
    effect_ = leafNode_->runAction(
        resizeLeaf(fullHeight_, belowListTop).then(act::fadeIn(kFadeSeconds)).then({this, [this] {
                                                                                        state_ = State::Opened;
                                                                                    }}));
    noteFold();
}

void RootNode::close() {
    state_ = leafNode_ ? State::Closing : State::Closed;
    if (!leafNode_) return;
    leafNode_->stopAction(effect_);
    effect_ =
        leafNode_->runAction(act::sequence({act::fadeOut(kFadeSeconds), resizeLeaf(0, 0),
                                            act::call({this, [this] { state_ = State::Closed; }}), act::removeSelf()}));
    noteFold();
}

Action RootNode::resizeLeaf(double toHeight, double scrollUp) {
    const double fromHeight = leafNode_->getHeight();
    // A shorter way takes less time: from 100 to 0 with a full height of 200 lasts 0.25 seconds. A
    // leaf without height takes none.
    const double seconds = fullHeight_ > 0 ? kGrowSeconds * std::abs(toHeight - fromHeight) / fullHeight_ : 0;
    auto apply = [this, fromHeight, toHeight, scrollUp, scrolled = 0.0](double share) mutable {
        leafNode_->stretchTo(std::nullopt, std::lerp(fromHeight, toHeight, share));
        targetList_->refreshView();
        // Only what is still due: halfway through 200, with 80 already scrolled, the step is 20.
        const double step = scrollUp * share - scrolled;
        scrolled += step;
        if (step != 0) targetList_->jumpTo(targetList_->getInnerContainerPosition() + Vec2{0, step});
    };
    return act::progress(seconds, {this, std::move(apply)});
}

}  // namespace morvask
