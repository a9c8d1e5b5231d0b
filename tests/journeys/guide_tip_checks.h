#pragma once

// Where the guide's small tip stands beside its arrow, as the player reads it: by the arrow, in from the screen's
// sides, and off the texts and pictures it must leave in sight.

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/image_view.h"
#include "screens/common/guide/bg_mgr.h"
#include "support/stage.h"
#include "ui/buttons/button.h"

namespace morvask::test::tip {

inline bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

/// More than a shadow's or a line's blank of overlap.
inline bool overlaps(const Rect& a, const Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > 2 &&
           std::min(a.top(), b.top()) - std::max(a.y, b.y) > 2;
}

inline double shared(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double high = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    return width > 0 && high > 0 ? width * high : 0.0;
}

inline std::string describe(const Rect& box) {
    return fmt::format("{:.0f} to {:.0f} by {:.0f} to {:.0f}", box.x, box.right(), box.y, box.top());
}

/// The floating tip on show, with its veil; empty while there is none.
inline Handle<GuideFloatTipBox> shownTip() {
    const auto mask = BGMgr::get().getHollowMask();
    return mask && mask->getParent() && mask->followed() ? mask->floatTip() : nullptr;
}

/// The window or pop-up of the scene that holds the node.
inline const Node* layerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
    return layer;
}

/// The bubble stands clear of the screen's left and right edges: pushed flush against one, it reads as belonging to
/// the edge rather than to its arrow.
inline void expectTipInFromTheSides(std::string_view what) {
    constexpr double kLeast = 6;
    const auto tip = shownTip();
    if (!tip) return;
    const Rect bubble = tip->getWorldBox();
    EXPECT_GE(bubble.x, kLeast) << what << ": the tip (" << describe(bubble) << ") stands against the left edge";
    EXPECT_LE(bubble.right(), visibleSize().width - kLeast)
        << what << ": the tip (" << describe(bubble) << ") stands against the right edge";
}

/// Within about the arrow's length of it, wherever its bob has taken it, a tip reads as the arrow's.
inline constexpr double kWithinReach = 140;

/// The bubble stands within `most` of its arrow's outline: it reads as the arrow's own.
inline void expectTipByItsArrow(std::string_view what, double most) {
    const auto tip = shownTip();
    const auto arrow = BGMgr::get().getHollowMask()->arrowOutline();
    if (!tip || !arrow) return;
    const Rect bubble = tip->getWorldBox();
    const double across = std::max({0.0, arrow->x - bubble.right(), bubble.x - arrow->right()});
    const double along = std::max({0.0, arrow->y - bubble.top(), bubble.y - arrow->top()});
    EXPECT_LE(std::hypot(across, along), most)
        << what << ": the tip (" << describe(bubble) << ") stands " << std::hypot(across, along) << " off its arrow ("
        << describe(*arrow) << ")";
}

/// The pictures of the window or pop-up that holds the pointed control, as a player sees them: icons, a cost's
/// resource, an aircraft, a price's badge; not the frames stretched over rows and panels, nor what the buttons hold
/// within their face, nor the control's own.
inline std::vector<std::pair<std::string, Rect>> picturesBeside(const Stage& stage, const Node& control) {
    constexpr double kLargest = 300;
    constexpr double kLargestFrame = 96;
    const Node* layer = layerOf(control);
    std::vector<std::pair<std::string, Rect>> pictures;
    const auto add = [&](const Node& node, const std::string& name, bool isFrame) {
        if (!isWithin(&node, layer) || isWithin(&node, &control) || node.hasActions()) return;
        const Rect box = node.getWorldBox();
        const double most = isFrame ? kLargestFrame : kLargest;
        if (box.width > most || box.height > most) return;
        for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
            if (dynamic_cast<const Button*>(holder) && 2 * shared(box, holder->getWorldBox()) >= box.width * box.height)
                return;
        }
        pictures.emplace_back(name, box);
    };
    for (const auto& sprite : stage.all<Sprite>())
        if (sprite->getSpriteFrame()) add(*sprite, sprite->getSpriteFrame()->name, false);
    for (const auto& view : stage.all<ImageView>())
        if (!dynamic_cast<const Button*>(view.get())) add(*view, view->getSource(), view->isFrame());
    return pictures;
}

/// The tip's skip button, red and round, lies on no icon or badge beside the control.
inline void expectSkipOffPictures(const Stage& stage, std::string_view what) {
    const auto tip = shownTip();
    if (!tip) return;
    const Rect skip = tip->skipButton()->getWorldBox();
    for (const auto& [name, box] : picturesBeside(stage, *BGMgr::get().getHollowMask()->followed()))
        EXPECT_FALSE(overlaps(skip, box))
            << what << ": the tip's skip (" << describe(skip) << ") lies on " << name << " (" << describe(box) << ")";
}

/// The tip's bubble stands at least `margin` off every text of the window or pop-up that holds the control it points
/// at: whatever the window says stays in sight, and reads as apart from the tip.
inline void expectBubbleOffTheWindowsTexts(const Stage& stage, std::string_view what, double margin) {
    const auto tip = shownTip();
    if (!tip) return;
    const auto control = BGMgr::get().getHollowMask()->followed();
    const Node* layer = layerOf(*control);
    const Rect bubble = tip->getWorldBox();
    for (const auto& line : stage.all<Label>()) {
        if (!isWithin(line.get(), layer) || isWithin(line.get(), control.get()) || line->getString().empty()) continue;
        const Rect box = line->getWorldBox();
        const double across = std::max({0.0, box.x - bubble.right(), bubble.x - box.right()});
        const double along = std::max({0.0, box.y - bubble.top(), bubble.y - box.top()});
        EXPECT_GE(std::max(across, along), margin)
            << what << ": the tip (" << describe(bubble) << ") stands " << std::max(across, along) << " off "
            << line->getString() << " (" << describe(box) << ")";
    }
}

}  // namespace morvask::test::tip
