#pragma once

#include <array>
#include <map>
#include <memory>

#include "protocol/strengthening/strengthening_messages.h"
#include "screens/common/tabbed_window.h"
#include "ui/text/xml_label.h"

namespace morvask {

class PageView;

/// One aircraft kind of a tier, with what the tier's strengthening adds to it.
class LabAircraftItem : public Layout {
public:
    static constexpr Size kSize{290, 250};

    LabAircraftItem(int tier, int sid) : Layout{kSize}, tier_{tier}, sid_{sid} {}

private:
    void init() override;
    void refresh();

    int tier_;
    int sid_;
    Handle<XMLLabel> attack_;
    Handle<XMLLabel> hp_;
};

/// The attack and HP of each of the five tiers, raised level by level with data cores.
class LabAircraftView : public Layout {
public:
    static constexpr int kTiers = 5;

    using Layout::Layout;

    int selectedTier() const { return tier_; }
    void selectTier(int tier);

private:
    void init() override;
    void addTabs();
    void addPages();
    void addBottom();
    void refreshAttack();
    void refreshHp();
    void refreshCount();
    void strengthen(protocol::FighterAttr attribute);

    int tier_ = 1;
    /// While a strengthening is on its way: nothing more is asked or sent.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
    std::array<Handle<Button>, kTiers> tabs_;
    Handle<PageView> pages_;
    Handle<Node> left_;
    Handle<Node> right_;
    Handle<XMLLabel> count_;
    struct Half {
        Handle<XMLLabel> level;
        Handle<Button> button;
        Handle<Node> cost;
        Handle<XMLLabel> costText;
    };
    Half attack_;
    Half hp_;
};

/// One transport line: its picture and name, and either the level that opens it or today's challenges.
class LabTransportationLineItem : public Layout {
public:
    static constexpr Size kSize{616, 130};

    LabTransportationLineItem(int id, std::optional<protocol::TransportLineState> record)
        : Layout{kSize}, id_{id}, record_{record} {}

private:
    void init() override;
    void refresh();
    void tapped();
    bool isOpen() const;

    int id_;
    /// Empty for a line that the server did not list: it stays grey and takes no taps.
    std::optional<protocol::TransportLineState> record_;
    Handle<Node> picture_;
    Handle<XMLLabel> status_;
};

/// The transport lines, from the records of one reply.
class LabTransportationLineView : public Layout {
public:
    LabTransportationLineView(Size size, std::vector<protocol::TransportLineState> lines)
        : Layout{size}, lines_{std::move(lines)} {}

private:
    void init() override;
    void cleanUp() override;

    std::vector<protocol::TransportLineState> lines_;
};

/// The laboratory: strengthening (tab 1) and the transport lines (tab 2), which are asked of the server once.
class LabWindow : public TabbedWindow {
public:
    static constexpr int kStrengthenTab = 1;
    static constexpr int kTransportTab = 2;

    LabWindow() : TabbedWindow{"LabWindow"} {}

private:
    void init() override;
    void onEnter() override;
    void fetchLines();

    Handle<Layout> linesPage_;
    bool isFetching_ = false;
};

}  // namespace morvask
