#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace morvask::test {

/// Sets an environment variable while it lives. "TZ" moves the device to another time zone.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_{name} {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
        tzset();
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_);
        tzset();
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace morvask::test
