#pragma once

#include <array>

#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class ImageView;

/// Explains the game in six topics, one page each, chosen by the icons on the left. A page is made when first shown
/// and kept, so it keeps its place in its list.
class HelpWindow : public AbstractWindow {
public:
    static constexpr int kTopics = 6;

    HelpWindow() : AbstractWindow{"HelpWindow", 1} {}

    /// From 1.
    void refreshView(int topic);
    int shownTopic() const { return shown_; }

private:
    void init() override;
    NodePtr makePage(int topic) const;

    struct Tab {
        Handle<ImageView> highlight;
        Handle<Button> button;
        Handle<Node> page;
    };
    std::array<Tab, kTopics> tabs_;
    int shown_ = 0;
};

/// A titled block of help text, as high as its text needs.
class HelpItem : public Layout {
public:
    HelpItem(std::string title, std::string text) : title_{std::move(title)}, text_{std::move(text)} {}

private:
    void init() override;

    std::string title_;
    std::string text_;
};

}  // namespace morvask
