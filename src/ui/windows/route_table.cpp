/*
 * Finds the handler bound to a route's type, and logs the type's readable name when there is none.
 */
#include "ui/windows/route_table.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/log.h"

namespace morvask {
namespace {

/// "morvask::routes::Mail" rather than the compiler's mangled name.
std::string readableName(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : type.name();
    // The demangled name is allocated with malloc and has been copied by now; free accepts the
    // null of a failure.
    std::free(name);
    return readable;
}

}  // namespace

std::shared_ptr<void> RouteTable::handlerOf(std::type_index route) {
    // Without a table, every route counts as unbound.
    if (find() && get().handlers_.contains(route)) return get().handlers_.at(route);
    logError("RouteErr", "nothing is bound to the route {}", readableName(route));
    return nullptr;
}

}  // namespace morvask
