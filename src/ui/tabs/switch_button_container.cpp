/*
 * Builds a row of tabs above a page area and runs a tab's callback when it is selected.
 * initButtons() fills buttons_ and callbacks_ in step, so tab n, counted from 1, is at n - 1 in
 * both, and it leaves the first selection to a timer. switchButtons() sets the look of the
 * buttons, calls the callback and records the choice in lastLocation_, which decides the direction
 * of the next pass. Marks are children of the container and not of the tabs, so they have to be
 * placed again whenever a caption, the inset or the size changes.
 */
#include "ui/tabs/switch_button_container.h"

#include <utility>

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "ui/res/res_loader.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {

namespace {

// The order in which the children are stacked: the tabs lie lowest and the marks above the frame.
enum Layer { kTabLayer = 1, kBackLayer, kPageLayer, kFrameLayer, kMarkLayer };

constexpr int kThirdTab = 3;
constexpr double kTabRowHeight = 73;
constexpr Vec2 kMarkInset{20, 15};
/// The red badge in the middle of the mark's picture (its ring pulses out to the picture's edge), and the blank it
/// keeps from the caption.
constexpr double kMarkBadgeRadius = 14;
constexpr double kMarkGap = 6;
constexpr double kPairIndent = 20;

// Up to two tabs use viewSwitchButton_normal.png and its _down partner; three or more use the
// viewSwitchButton2 pair.
ButtonImages defaultImages(int tabCount) {
    const char* stem = tabCount <= 2 ? "viewSwitchButton" : "viewSwitchButton2";
    return {fmt::format("{}_normal.png", stem), fmt::format("{}_down.png", stem)};
}

/// The buttons of the window or pop-up that holds the strip, as the tab's page shows them.
void logButtonsOfTab(const SwitchButtonContainer& strip, int index) {
    if (!strip.isRunning()) return;
    // Climbs to the node just below the root, so a strip nested in another one's page still
    // reports on the whole window.
    const Node* layer = &strip;
    while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
    const Size screen = visibleSize();
    logInfo("<SwitchButtonContainer>: tab {} shows buttons at {} of {:.0f}x{:.0f}", index, buttonsInSight(*layer),
            screen.width, screen.height);
    if (const std::string others = otherControlsInSight(*layer); !others.empty()) {
        logInfo("<SwitchButtonContainer>: tab {} shows other controls at {} of {:.0f}x{:.0f}{}", index, others,
                screen.width, screen.height, fieldsAmongThem(*layer));
    }
}

/// Where the tabs of a strip that lies in another strip's page stand, for the strip's page shows only the tabs of the
/// outer one when the window opens.
void logPlacesOfNestedStrip(const SwitchButtonContainer& strip) {
    const Node* outer = strip.getParent();
    while (outer && !dynamic_cast<const SwitchButtonContainer*>(outer)) outer = outer->getParent();
    if (!outer || !strip.isRunning()) return;
    std::vector<std::string> places;
    // getButton() gives null past the last tab, which ends the loop.
    for (int tab = 1; const Handle<AbstractSwitchButton> button = strip.getButton(tab); ++tab) {
        const Vec2 middle = button->getWorldBox().centre();
        places.push_back(fmt::format("{:.0f},{:.0f}", middle.x, middle.y));
    }
    const Size screen = visibleSize();
    logInfo("<SwitchButtonContainer>: a strip inside a tab has tabs at {} of {:.0f}x{:.0f}", fmt::join(places, " "),
            screen.width, screen.height);
}

/// From the strip's left edge and down from its top.
Vec2 tabOffset(int tabCount, int index, double width) {
    // With tabs 200 wide, the second of two starts at 8 + 201 = 209 and the third of three at 8 +
    // 400 = 408. From four tabs on, each overlaps the one before by 3 and the row sits 16 lower:
    // at a width of 150 the third starts at 9 + 2 × 147 = 303.
    const int before = index - 1;
    switch (tabCount) {
        case 1: return {3, 0};
        case 2: return {8 + before * (width + 1), 0};
        case 3: return {8 + before * width, 0};
        default: return {9 + before * (width - 3), 16};
    }
}

}  // namespace

AbstractSwitchButton::AbstractSwitchButton(int location, const std::string& text, const ButtonImages& images)
    : Button{text, images.normal, images.pressed}, location_{location} {
    setName(fmt::format("tab{}", location));
    setCapInsets(Stretch::H3);
    showCaption()->setCssStyle(CssStyles::switchTitleOne);
}

SwitchButtonContainer::SwitchButtonContainer(const WindowBack& back) {
    tabRow_ = addChild(make<Node>(), kTabLayer);
    uiBack_ = addChild(make<ImageView>(back.source), kBackLayer);
    viewLayer_ = addChild(make<Node>(), kPageLayer);
    viewBack_ = addChild(make<ImageView>("viewBack.png"), kFrameLayer);
    // The stretchable part is one pixel, in the middle column of the bottom row. For a picture 101
    // × 40 it is at 50, 39; floor keeps it on a whole pixel when the width is odd.
    viewBack_->setCapInsets(Rect{std::floor(viewBack_->getWidth() / 2), viewBack_->getHeight() - 1, 1, 1});
}

void SwitchButtonContainer::setViewBack(const WindowBack& back) {
    uiBack_->showInPlace(back.source);
}

void SwitchButtonContainer::setFrameVisible(bool visible) {
    viewBack_->setVisible(visible);
}

void SwitchButtonContainer::initButtons(std::vector<Tab> tabs, std::optional<int> startIndex) {
    lastLocation_ = startIndex;
    const int count = static_cast<int>(tabs.size());
    for (Tab& tab : tabs) {
        const int index = tabCount() + 1;
        const auto button =
            tabRow_->add<AbstractSwitchButton>(index, tab.text, tab.images.value_or(defaultImages(count)));
        // The tabs share the screen's width: on a screen 640 wide, each of four gets 160 at most.
        // The height is cut so that offset and tab stay within 73, which leaves 57 for four or
        // more tabs.
        const double width = std::min(button->getWidth(), visibleSize().width / count);
        const Vec2 offset = tabOffset(count, index, width);
        button->setContentSize({width, std::min(button->getHeight(), kTabRowHeight - offset.y)});
        REL::toParent(H::Left, V::Top, button, offset.x, offset.y);
        if (tab.onSelected) {
            button->onClick(this, [this, index] { switchButtonByIndex(index); });
        } else {
            // A tab without a callback gets no click handler and is silent when touched. It still
            // takes a place in callbacks_, or the later indexes would shift.
            button->behaviour().touchBeganSound = SoundRes::NONE;
        }
        buttons_.push_back(button);
        callbacks_.push_back(std::move(tab.onSelected));
    }
    // Deferred, so that the caller can finish its own setup before the first callback runs.
    timeout({this, [this, startIndex] { switchButtonByIndex(startIndex.value_or(1)); }}, 0);
}

void SwitchButtonContainer::switchButtons(int index, bool backToThird) {
    if (!getButton(index)) return;
    // The flag is changed only while logging is on, so the places are logged once, at the first
    // switch after that.
    if (logsControls() && !std::exchange(hasLoggedPlaces_, true)) logPlacesOfNestedStrip(*this);
    // Coming from tab 3 the tabs are visited from the right, so that a callback that selects tab 3 again prevails.
    const bool downwards = lastLocation_ == kThirdTab;
    for (int turn = 0; turn < tabCount(); ++turn) {
        const int visited = downwards ? tabCount() - turn : turn + 1;
        // Each other tab is reset when its turn comes, not beforehand. Going from tab 1 to tab 2
        // of four resets 1, selects 2 and runs its callback, and only then resets 3 and 4.
        if (visited != index) {
            buttons_[visited - 1]->setNormalState();
            continue;
        }
        buttons_[index - 1]->setDownState();
        // Recorded before the callback in this direction. If going from tab 3 to tab 1 makes the
        // callback select tab 3 again, that inner call's value of 3 stays. In the other direction
        // the index is recorded after the callback and overrides an inner choice.
        if (downwards && !backToThird) lastLocation_ = index;
        logInfo("<SwitchButtonContainer>: tab {} is selected", index);
        // Runs even when the tab was already selected.
        callbacks_[index - 1](index);
        if (logsControls()) logButtonsOfTab(*this, index);
        // Whatever tab was chosen, 3 is recorded, so the next switch goes from the right again.
        if (backToThird) {
            lastLocation_ = kThirdTab;
        } else if (!downwards) {
            lastLocation_ = index;
        }
    }
}

Handle<AbstractSwitchButton> SwitchButtonContainer::getButton(int index) const {
    return index >= 1 && index <= tabCount() ? buttons_[index - 1] : nullptr;
}

void SwitchButtonContainer::setButtonText(int index, const std::string& text) {
    if (const auto button = getButton(index)) button->setString(text);
    placeMark(index);
}

void SwitchButtonContainer::updateButtonTag(int index, bool marked) {
    if (!getButton(index)) return;
    // A reference into the map: placeMark() finds the new mark there by its index. The entry
    // outlives a removed mark, which is why placeMark() also tests for an empty handle.
    Handle<Node>& mark = marks_[index];
    if (mark && !marked) mark->removeFromParent();
    if (mark || !marked) return;
    mark = addChild(ResLoader::get().createAnimationSprite("promptEffect"), kMarkLayer);
    mark->setName(fmt::format("tabMark{}", index));
    placeMark(index);
}

void SwitchButtonContainer::setMarkInset(Vec2 inset) {
    markInset_ = inset;
    for (const auto& [index, mark] : marks_) placeMark(index);
}

void SwitchButtonContainer::placeMark(int index) {
    const auto mark = marks_.find(index);
    if (mark == marks_.end() || !mark->second) return;
    const auto tab = getButton(index);
    tab->uiText()->updateView();
    // The blank between the caption and the tab's right edge; the badge keeps clear of the caption, and when even
    // the corner leaves too little, it stands out past the tab's edge.
    const double room = (tab->getWidth() - tab->uiText()->getTextWidth()) / 2;
    // The blank between the picture's edge and the badge. For a mark 60 wide it is 30 - 14 = 16.
    const double badgeEdge = mark->second->getWidth() / 2 - kMarkBadgeRadius;
    const auto clears = [&](Vec2 inset) { return room >= inset.x + mark->second->getWidth() - badgeEdge + kMarkGap; };
    Vec2 inset = markInset_.value_or(kMarkInset);
    if (!clears(inset)) inset = kCornerMarkInset;
    // Solves the condition above for the inset. With a tab of 200, a caption of 100 and a mark of
    // 60, the room is 50 and the inset becomes 50 - 60 + 16 - 6 = 0. Less room makes it negative,
    // which moves the mark past the edge.
    if (!clears(inset)) inset.x = room - mark->second->getWidth() + badgeEdge - kMarkGap;
    REL::toOther(H::Right, V::Top, mark->second, tab, inset.x, inset.y);
}

void SwitchButtonContainer::setBtnPos() {
    if (!getButton(1)) return;
    REL::toParent(H::Left, V::Top, getButton(1), kPairIndent);
    // The second tab starts where the first ends: with a width of 200 they stand at 20 and 220, in
    // place of the 8 and 209 from initButtons().
    REL::toParent(H::Left, V::Top, getButton(2), kPairIndent + getButton(1)->getWidth());
}

void SwitchButtonContainer::onResize() {
    // The row hangs from the container's top edge, and it moves first because the marks at the end
    // are placed against its tabs.
    tabRow_->setPosition({0, getHeight()});
    REL::relParent(uiBack_, 0, 0, kPageTop, 0);
    REL::relParent(viewLayer_);
    REL::relParent(viewBack_, 0, 0, kPageTop, 0);
    for (const auto& [index, mark] : marks_) placeMark(index);
}

}  // namespace morvask
