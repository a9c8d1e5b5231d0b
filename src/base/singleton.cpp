/*
 * Throws for a missing singleton, and empties a stack from the back because `vector::clear`
 * promises no order.
 */
#include "base/singleton.h"

#include <stdexcept>
#include <string>

namespace morvask {

void throwMissingSingleton(const std::type_info& type) {
    throw std::logic_error{std::string{"there is no "} + type.name() + " yet"};
}

void SingletonStack::clear() {
    while (!entries_.empty()) entries_.pop_back();
}

}  // namespace morvask
