#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace morvask {

class Node;

/// For the log, by which a player's hand can be steered from outside: the buttons inside `root` that a press would
/// reach now, as "x,y=name" in screen pixels from the bottom left, joined by ";". A button is named by its node's name,
/// or else its caption, or else its picture; a name carries no spaces. Tabs are left out, as the log tells of them
/// otherwise; so are buttons that something covers, that lie off screen or that a clip hides, and disabled ones.
std::string buttonsInSight(const Node& root);
/// The same buttons as nodes, front ones first; all inside `passedOver` is seen through, as if it were not there (the
/// guide's veil, to tell which buttons it keeps from a finger).
std::vector<Handle<Node>> reachableButtons(const Node& root, const Node* passedOver = nullptr);
/// The controls inside `root` that take a tap but are no buttons, in the same form: text fields, and tiles that
/// listen to a tap themselves (a chapter, a stage).
std::string otherControlsInSight(const Node& root);
/// What ends a log line of the other controls: "; fields " and the names of those that are text fields, joined by
/// ",", or nothing when none is.
std::string fieldsAmongThem(const Node& root);
/// How the log names a button.
std::string buttonName(const Node& button);

/// Whether the windows, tabs, pop-ups and views log where their buttons stand: only when the environment sets
/// MORVASK_LOG_CONTROLS, as the first-run try does, for the search costs a walk of the scene for each button.
bool logsControls();
/// For a test of what is logged then.
void setLogsControls(bool logs);
/// With the controls logged: the count that a player's tap or drag picked on `picker` (a count slider, a count's
/// least and most), logged even where it stays as it was, so a tap at a limit still shows what it chose.
void logCountPicked(std::string_view picker, int count);
/// With the controls logged: a choice that `kind` shows as on or off (a switch, a tick, a portrait or a kind picked),
/// as "<kind>: name is on" or "off", each time a tap or a refresh shows it.
void logChoice(std::string_view kind, std::string_view name, bool isOn);

/// With the controls logged: the node's actions lead on to what a tap set off (a pop-up that opens once they end), so
/// a tap has not come to rest while the node has any.
void awaitActionsOf(const Handle<Node>& node);
/// With the controls logged: while its owner lives, a tap has not come to rest as long as `busy` holds (a glide that
/// goes on after the finger has left).
void awaitWhile(Owner& owner, std::function<bool()> busy);
/// Whether a node given to `awaitActionsOf` still has actions, or a condition given to `awaitWhile` holds.
bool awaitsActions();

}  // namespace morvask
