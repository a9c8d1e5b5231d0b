#pragma once

#include <string_view>

#include "base/log.h"
#include "engine/widgets/layout.h"

namespace morvask {

class LogList;

/// The hidden log viewer: a panel over the upper part of the screen, with level filters and three developer actions.
class LogRecordLooker : public Layout {
private:
    void init() override;
    Handle<Layout> addButton(std::string_view caption, std::string_view color);
    Handle<Layout> addLevelButton(std::string_view caption, std::string_view color, LogLevel level);
    void setCurrentButton(const Handle<Layout>& button, LogLevel level);

    Handle<LogList> list_;
    Handle<Layout> curButton_;
    int buttonCount_ = 0;
};

}  // namespace morvask
