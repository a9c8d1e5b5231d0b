#include "screens/common/staggered_fill.h"

#include "engine/actions/action.h"

namespace morvask {
namespace {

constexpr int kFillTag = 7001;
constexpr double kRowInterval = 0.1;
constexpr double kStaggeredFadeSeconds = 0.5;

}  // namespace

void clearList(ListView& list) {
    list.stopActionsByTag(kFillTag);
    list.removeAllItems();
}

void fillStaggered(ListView& list, std::vector<RowAdder> rows) {
    clearList(list);
    appendStaggered(list, std::move(rows));
}

void appendStaggered(ListView& list, std::vector<RowAdder> rows, Callback<> finished) {
    list.stopActionsByTag(kFillTag);
    if (rows.empty()) {
        if (finished) finished();
        return;
    }
    const int count = static_cast<int>(rows.size());
    auto addNext = [rows = std::move(rows), next = std::size_t{0}, finished = std::move(finished)]() mutable {
        const Handle<Node> row = rows[next++]();
        row->setOpacity(0);
        row->runAction(act::fadeIn(kStaggeredFadeSeconds));
        if (next == rows.size() && finished) finished();
    };
    list.runAction(act::repeat(act::delay(kRowInterval).then({&list, std::move(addNext)}), count), kFillTag);
}

}  // namespace morvask
