/*
 * Links a callback to its owner's life record, or to none when there is no owner.
 */
#include "base/callback.h"

namespace morvask::detail {

CallbackBase::CallbackBase(const Owner* owner, Function* function)
    : life_{owner ? owner->life() : nullptr}, function_{function} {}

}  // namespace morvask::detail
