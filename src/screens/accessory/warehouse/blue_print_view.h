#pragma once

#include "engine/widgets/list_view.h"
#include "screens/common/list_items.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// One blueprint held: make an accessory of it, or decompose some into fragments. It leaves the list at 0.
class BluePrintItem : public ListItem3 {
public:
    BluePrintItem(int sid, ListView& listView) : sid_{sid}, listView_{&listView} {}

    int sid() const { return sid_; }

private:
    void init() override;
    void refreshData();
    void makeLogic();
    void decomposeLogic();

    int sid_;
    Handle<ListView> listView_;
};

/// The blueprints held, highest first. One that arrives later gets its row in its place.
class BluePrintView : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
    void fill();
    void gained(int sid);
    Handle<Node> addRow(int sid, std::optional<int> index = {});

    Handle<ListView> list_;
};

/// How many of one blueprint to decompose.
class DecomposePopWindow : public Layout {
public:
    static constexpr Size kSize{500, 400};

    static void show(int sid);

    explicit DecomposePopWindow(int sid);

    void refreshMinAndMax(int value);

private:
    void init() override;
    /// A count that the player chose, kept within the limits.
    void pick(int value);

    int sid_;
    int minValue_ = 1;
    int maxValue_;
    int value_ = 1;
    Handle<Widget> minus_;
    Handle<Widget> plus_;
    Handle<XMLLabel> amount_;
};

}  // namespace morvask
