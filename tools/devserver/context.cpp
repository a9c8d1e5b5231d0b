/*
 * Runs the router's hook lists in their order: one gives a new player its starting state, the
 * other brings a player's timed state up to now.
 */
#include "devserver/context.h"

#include "devserver/router.h"

namespace morvask::devserver {
namespace {

constexpr Id kFirstPlayerId = 10001;

}  // namespace

Context Context::createPlayer() const {
    const Context player = as(kFirstPlayerId - 1 + store().nextId("player"));
    for (const auto hook : transaction_.router.onCreatePlayer) hook(player);
    return player;
}

void Context::advance() const {
    for (const auto hook : transaction_.router.onAdvance) hook(*this);
}

}  // namespace morvask::devserver
