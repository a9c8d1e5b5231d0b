#pragma once

#include <functional>
#include <string>

#include "base/singleton.h"

namespace morvask {

/// Opens web links in the device's browser.
class OpenURL : public Singleton<OpenURL> {
public:
    using Browser = std::function<void(const std::string& link)>;

    /// `browser` may be empty.
    explicit OpenURL(Browser browser) : browser_{std::move(browser)} {}

    /// Links come from the server, so anything but a plain http or https link is logged and refused.
    void open(const std::string& link) const;

private:
    Browser browser_;
};

}  // namespace morvask
