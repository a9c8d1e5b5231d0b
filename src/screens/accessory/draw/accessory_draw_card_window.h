#pragma once

#include <memory>

#include "screens/common/abstract_window.h"
#include "screens/common/list_items.h"

namespace morvask {

class PriceTag;

/// One card kind: free once its wait is over, else for diamonds. The server draws; the row shows its award.
class AccessoryDrawCardItem : public ListItem4 {
public:
    explicit AccessoryDrawCardItem(int kind) : kind_{kind} {}

private:
    void init() override;
    void refresh();
    void drawCard();

    int kind_;
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
    Handle<Button> free_;
    Handle<Button> paid_;
    Handle<PriceTag> price_;
    Handle<XMLLabel> countdown_;
};

/// Ten draws of the best kind at once, always paid.
class AccessoryTenDrawItem : public ListItem4 {
private:
    void init() override;

    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

/// The three card kinds and the ten-draw.
class AccessoryDrawCardView : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
};

class AccessoryDrawCardWindow : public AbstractWindow {
public:
    AccessoryDrawCardWindow() : AbstractWindow{"AccessoryDrawCardWindow", 1} {}

private:
    void init() override;
};

/// The best kind's single draw and ten-draw side by side.
class AccessoryDrawCardPopWindow : public Layout {
public:
    static constexpr Size kSize{500, 300};

    AccessoryDrawCardPopWindow() : Layout{kSize} {}

private:
    void init() override;

    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

namespace accessory {

/// Asks the price, then draws; a free draw asks nothing. Only the server picks what is drawn. While `busy` is set a
/// draw is on its way, and nothing more is asked or sent.
void drawCards(int kind, bool isTen, const std::shared_ptr<bool>& busy);

}  // namespace accessory

}  // namespace morvask
