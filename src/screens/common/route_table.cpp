/*
 * Finds the handler bound to a route's type; without a table or a binding it logs a warning and
 * returns null.
 */
#include "screens/common/route_table.h"

#include "base/log.h"

namespace morvask {

std::shared_ptr<void> RouteTable::handlerOf(std::type_index route) {
    if (find() && get().handlers_.contains(route)) return get().handlers_.at(route);
    logWarning("nothing is bound to the route {}", route.name());
    return nullptr;
}

}  // namespace morvask
