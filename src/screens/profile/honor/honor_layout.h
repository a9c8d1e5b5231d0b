#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class ImageView;
class XMLLabel;

/// The profile's honour panel: military rank, honour, revenge and the senior command level, with the ways to the
/// senior command level-up, the honour shop, the leaderboards and the ranks.
class HonorLayout : public Layout {
public:
    static constexpr Size kSize{640, 330};

    HonorLayout() : Layout{kSize} {}

    void refreshMilitaryName();
    void refreshHonor();
    void refreshRevenge();
    void refreshSeniorDLevel();

private:
    void init() override;
    void onEnter() override;
    void onExit() override;
    void refreshAll();
    void openShop();
    void openBoards();

    Handle<ImageView> badge_;
    Handle<XMLLabel> rank_;
    Handle<XMLLabel> honour_;
    Handle<XMLLabel> revenge_;
    Handle<XMLLabel> seniorLevel_;
    Handle<XMLLabel> seniorExtra_;
};

}  // namespace morvask
