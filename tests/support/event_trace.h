#pragma once

#include <string>
#include <vector>

#include "base/event.h"

namespace morvask::test {

/// Notes the texts of the watched events in the order they are raised.
class EventTrace : public Owner {
public:
    template <class... Events>
    explicit EventTrace(EventDispatcher& source, const Events&... events) {
        (source.addEventListener(events, this, [this, text = events.key().text] { raised_.emplace_back(text); }), ...);
    }

    /// Those since the last call.
    std::vector<std::string> take() { return std::exchange(raised_, {}); }

private:
    std::vector<std::string> raised_;
};

}  // namespace morvask::test
