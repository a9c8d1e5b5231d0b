#pragma once

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "protocol/world/node_info.h"

namespace morvask {

/// Describes a city or a resource point as it was when the pop-up opened, and offers what can be done there.
class HomePageWorldCellInfo : public Layout {
public:
    static void show(const protocol::NodeInfo& node, Callback<> onClosed = {});

    explicit HomePageWorldCellInfo(protocol::NodeInfo node) : nodeInfo_{std::move(node)} {}

private:
    void init() override;
    void onEnter() override;
    void showCity(const protocol::NodeInfoPlayer& city);
    void showMilitaryRank(int rank);
    void showResourcePoint();
    void connectButtons();
    /// Removes the named buttons and centres the others.
    void dropButtons(std::initializer_list<const char*> names);
    void updateAlliace();
    void setText(const char* widget, const std::string& markup);

    void onInvestClick();
    void scout(int price);
    void attackLogic();
    void onEventAllianceRelationClick();
    void close();

    protocol::NodeInfo nodeInfo_;
};

}  // namespace morvask
