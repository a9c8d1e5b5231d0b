#pragma once

#include <array>

#include "engine/widgets/list_view.h"
#include "screens/common/list_items.h"
#include "ui/buttons/button.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// One blueprint on offer for fragments.
class ExchangeItem : public ListItem3 {
public:
    static constexpr double kWidth = 616;

    ExchangeItem(int sid, int btnTag) : sid_{sid}, btnTag_{btnTag} {}

private:
    void init() override;
    void exchange();

    int sid_;
    int btnTag_;
};

/// The blueprints that one kind of fragment buys: 1 the normal fragments, 2 the high ones.
class ExchangeListView : public Layout {
public:
    ExchangeListView(Size size, int btnTag) : Layout{size}, btnTag_{btnTag} {}

private:
    void init() override;

    int btnTag_;
};

/// The fragments held, and the two lists of what they buy.
class ExchangeView : public Layout {
public:
    using Layout::Layout;

    void refreshTopData();
    void refreshBottom();

private:
    void init() override;
    void choose(int btnTag);

    int btnTag_ = 1;
    Handle<XMLLabel> normalCount_;
    Handle<XMLLabel> highCount_;
    std::array<Handle<Button>, 2> switches_;
    std::array<Handle<Node>, 2> lists_;
    Rect listArea_;
};

}  // namespace morvask
