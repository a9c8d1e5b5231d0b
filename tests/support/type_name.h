#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace morvask::test {

/// A type as the code spells it, without the project's namespace.
inline std::string nameOfType(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain{abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                            &std::free};
    std::string name = status == 0 ? plain.get() : type.name();
    if (name.starts_with("morvask::")) name.erase(0, std::string_view{"morvask::"}.size());
    return name;
}

/// The class of an object as the code spells it, without the project's namespace.
inline std::string nameOf(const auto& object) {
    return nameOfType(typeid(object));
}

}  // namespace morvask::test
