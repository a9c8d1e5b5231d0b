/*
 * Maintains the shared record that tells callbacks and handles whether their owner is still there.
 */
#include "base/owner.h"

namespace morvask {

Owner::~Owner() {
    if (life_) *life_ = {.retired = true, .destroyed = true};
}

std::shared_ptr<const Life> Owner::life() const {
    ownLife();
    return life_;
}

void Owner::retire() {
    ownLife().retired = true;
}

Life& Owner::ownLife() const {
    // Made on first demand, so an unreferenced owner allocates nothing.
    if (!life_) life_ = std::make_shared<Life>();
    return *life_;
}

void throwDanglingHandle() {
    throw std::logic_error{"use of an empty handle"};
}

}  // namespace morvask
