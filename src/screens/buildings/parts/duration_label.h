#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class XMLLabel;

/// One line that says how long something takes, or why it cannot start.
class DurationLabel : public Layout {
public:
    /// Calls `redraw` whenever the rapid-development activity opens or closes, for as long as its owner lives.
    template <class T, class F>
    static void followActivity(T* owner, F redraw) {
        followActivity(*owner, Callback<>{owner, std::move(redraw)});
    }

    /// `key` is the text around the time. While the rapid-development activity is open, the `usual` time stands struck
    /// through beside the `actual` one, unless the two read the same.
    void showDuration(std::string_view key, double actual, double usual);
    void showText(const std::string& text);

private:
    static void followActivity(Owner& owner, Callback<> redraw);
    void init() override;

    Handle<XMLLabel> label_;
    Handle<Node> struck_;
};

}  // namespace morvask
