#include "screens/common/staggered_fill.h"

#include <algorithm>

#include "base/log.h"
#include "engine/actions/action.h"
#include "engine/scene/director.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr int kFillTag = 7001;
constexpr double kRowInterval = 0.1;
constexpr double kStaggeredFadeSeconds = 0.5;

/// The fills that run, until the last row they added has faded in.
std::vector<std::pair<Handle<ListView>, ActionId>>& runningFills() {
    static std::vector<std::pair<Handle<ListView>, ActionId>> fills;
    std::erase_if(fills, [](const auto& fill) { return !fill.first || !fill.first->isActionRunning(fill.second); });
    return fills;
}

/// Whether the rows of the list reach beyond its far end.
bool reachesPastTheView(const ListView& list) {
    const bool across = list.getDirection() == ScrollDirection::Horizontal;
    double length = 0;
    for (const Handle<Node>& row : list.getItems()) {
        const Rect box = row->getBoundingBox();
        length += (across ? box.width : box.height) + list.getItemsMargin();
    }
    return length > (across ? list.getWidth() : list.getHeight());
}

void staggerRows(ListView& list, std::vector<RowAdder> rows, Callback<> finished, bool restAtOnce) {
    list.stopActionsByTag(kFillTag);
    if (rows.empty()) {
        if (finished) finished();
        return;
    }
    const int count = static_cast<int>(rows.size());
    // Each call runs as the list's own action, so the list is there.
    ListView* const shown = &list;
    auto addNext = [shown, restAtOnce, rows = std::move(rows), next = std::size_t{0},
                    finished = std::move(finished)]() mutable {
        if (next == rows.size()) return;
        const Handle<Node> row = rows[next++]();
        row->setOpacity(0);
        row->runAction(act::fadeIn(kStaggeredFadeSeconds));
        // Once the rows reach past the end of the list, those still to come are out of sight: they may come at once,
        // rather than a frame after another for nothing to see.
        if (restAtOnce && next < rows.size() && reachesPastTheView(*shown)) {
            while (next < rows.size()) rows[next++]();
        }
        if (next < rows.size()) return;
        logButtonsOfList(*shown);
        if (finished) finished();
    };
    // The fill lasts until its last row has faded in: only then do the rows stand as the player sees them.
    const ActionId fill =
        list.runAction(act::sequence({act::repeat(act::delay(kRowInterval).then({&list, std::move(addNext)}), count),
                                      act::delay(kStaggeredFadeSeconds)}),
                       kFillTag);
    runningFills().emplace_back(&list, fill);
}

}  // namespace

void logButtonsOfList(const ListView& list) {
    if (!logsControls() || !list.isRunning()) return;
    const Node* layer = &list;
    while (layer->getParent() && layer->getParent()->getParent()) layer = layer->getParent();
    const Size screen = visibleSize();
    const std::string name = layer->getName().empty() ? std::string{"a pop-up"} : layer->getName();
    logInfo("<ListView>: a list of {} is filled; buttons at {} of {:.0f}x{:.0f}", name, buttonsInSight(*layer),
            screen.width, screen.height);
    if (const std::string others = otherControlsInSight(*layer); !others.empty()) {
        logInfo("<ListView>: a list of {} has other controls at {} of {:.0f}x{:.0f}{}", name, others, screen.width,
                screen.height, fieldsAmongThem(*layer));
    }
}

bool isFilling(const Node& node) {
    const auto& fills = runningFills();
    return std::ranges::any_of(fills, [&node](const auto& fill) {
        for (const Node* link = &node; link; link = link->getParent())
            if (link == fill.first.get()) return true;
        return false;
    });
}

bool isStaggering(const ListView* list) {
    const auto& fills = runningFills();
    return list ? std::ranges::any_of(fills, [list](const auto& fill) { return fill.first.get() == list; })
                : !fills.empty();
}

void countAsStaggered(ListView& list, ActionId adding) {
    runningFills().emplace_back(&list, adding);
}

void clearList(ListView& list) {
    list.stopActionsByTag(kFillTag);
    list.removeAllItems();
}

void fillStaggered(ListView& list, std::vector<RowAdder> rows) {
    clearList(list);
    appendStaggered(list, std::move(rows));
}

void appendStaggered(ListView& list, std::vector<RowAdder> rows, Callback<> finished) {
    staggerRows(list, std::move(rows), std::move(finished), false);
}

void fillStaggeredInSight(ListView& list, std::vector<RowAdder> rows) {
    clearList(list);
    staggerRows(list, std::move(rows), {}, true);
}

}  // namespace morvask
