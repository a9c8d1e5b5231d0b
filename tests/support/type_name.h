#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace morvask::test {

/// The class of an object as the code spells it, without the project's namespace.
inline std::string nameOf(const auto& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain{abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free};
    std::string name = status == 0 ? plain.get() : mangled;
    if (name.starts_with("morvask::")) name.erase(0, std::string_view{"morvask::"}.size());
    return name;
}

}  // namespace morvask::test
