#pragma once

#include "base/scheduler.h"
#include "game/world/world_collection_store.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"

namespace morvask {

class HomePageBottomBar;

/// Fills the home page's container with the base and the bars, and switches it between base, outside area and world.
///
/// The base and the world keep their place while another view shows; the outside area is built anew at each visit.
/// Every switch reports to the guide and names its view in a toast, even when that view is shown already.
class HomePageManager final : public HomePageLink, public GuideScenery {
public:
    /// The container must have the screen's size.
    HomePageManager(Layout& container, HomeViewFactories factories);

    /// The manager of the present home page.
    static HomePageManager& get() { return static_cast<HomePageManager&>(HomePageLink::get()); }

    HomeView getSwitchView() const override { return viewIndex_; }
    void switchViewToBase() override;
    void switchViewToOutSide() override;
    void switchViewToWorld() override;

    void setHomeBaseMoveEable(bool able) override;
    void setOutSideMoveEable(bool able) override;
    void setBottomBarMoveEable(bool able) override;
    void setHomeBaseMove(Vec2 delta) override;
    void setHomeOutSideMove(Vec2 delta) override;

    void addOpenBldMask() override;
    bool isOpeningBuilding() const override { return bldMask_ && bldMask_->isRunning(); }
    void setStartEffectTime(double seconds) override { startEffectTime_ = seconds; }
    double getStartEffectTime() const { return startEffectTime_; }

    void updateCoordinate(int x, int y) override;
    void gotoWorldPosition(int x, int y) override;
    void switchSmallMap() override;
    void logControls() const override;

private:
    void createBars();
    void switchTo(HomeView target);
    void leaveView();
    void showOutSide();
    void showWorld();
    void showTopBarOfView();
    void removeOpenBldMask();
    void logBarsOnArrival();

    Handle<Layout> container_;
    HomeViewFactories factories_;
    WorldCollectionStore worldCollection_;
    HomeView viewIndex_ = HomeView::Base;
    double startEffectTime_ = 0;

    std::shared_ptr<HomeAreaView> base_;
    Handle<HomeAreaView> outSide_;
    std::shared_ptr<HomeWorldView> world_;
    Handle<HomePageBottomBar> bottomBar_;
    NodePtr topBar_;
    Handle<Node> leftBar_;
    Handle<Node> rightBar_;
    std::shared_ptr<HomeWorldBar> topWorldBar_;
    Handle<Layout> bldMask_;
    Timer barsArrival_;
};

}  // namespace morvask
