#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "engine/widgets/list_view.h"

namespace morvask {

/// Appends one row to a list and gives it.
using RowAdder = std::function<Handle<Node>()>;

/// Empties the list and drops the rows that a staggered fill has yet to add.
void clearList(ListView& list);

/// Clears the list, then adds a row every tenth of a second and fades it in, so that no frame builds them all. The
/// fill ends with the list.
void fillStaggered(ListView& list, std::vector<RowAdder> rows);

/// As `fillStaggered`, but after the rows already there, which it leaves alone; `finished` runs after the last row.
/// `clearList` stops it as well. Only one fill runs on a list at a time: a new one drops the rows of the last.
void appendStaggered(ListView& list, std::vector<RowAdder> rows, Callback<> finished = {});

/// As `fillStaggered` while the rows are in sight; once they reach past the list's end, the rest come at once, without
/// the fade, as nobody sees them come. For a long list that should open quickly.
void fillStaggeredInSight(ListView& list, std::vector<RowAdder> rows);

/// With the controls logged (MORVASK_LOG_CONTROLS): logs the buttons of the window or pop-up that holds the list,
/// whose rows are in. A staggered fill does so once its last row is added.
void logButtonsOfList(const ListView& list);

/// For a list that adds its rows a few at a time in its own way: while `adding`, an action that runs on the list, runs,
/// the list counts as under a staggered fill.
void countAsStaggered(ListView& list, ActionId adding);

/// Whether a staggered fill runs on that list, or on any list without one: it has rows to add, or the last it added
/// still fades in.
bool isStaggering(const ListView* list = nullptr);

/// Whether a staggered fill still runs on a list that holds the node, so that its rows have yet to stand as shown.
bool isFilling(const Node& node);

/// The same with one row for each key.
///
///     fillStaggered(*list_, sids, [this](int sid) { return list_->add<RepairRow>(sid); });
template <class Keys, class F>
void fillStaggered(ListView& list, const Keys& keys, F addRow) {
    std::vector<RowAdder> rows;
    for (const auto& key : keys) rows.emplace_back([key, addRow] { return addRow(key); });
    fillStaggered(list, std::move(rows));
}

template <class Keys, class F>
void fillStaggeredInSight(ListView& list, const Keys& keys, F addRow) {
    std::vector<RowAdder> rows;
    for (const auto& key : keys) rows.emplace_back([key, addRow] { return addRow(key); });
    fillStaggeredInSight(list, std::move(rows));
}

}  // namespace morvask
