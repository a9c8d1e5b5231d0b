#pragma once

#include <gmock/gmock.h>

#include "devserver/player/player.h"
#include "game/player/player_instance.h"
#include "screens/base/home_page_base.h"
#include "screens/base/outside/home_page_out_side.h"
#include "support/screen_test.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

/// Stands in for the home page, and writes down what it is asked.
class RecordingHome final : public HomePageLink {
public:
    explicit RecordingHome(std::vector<std::string>& opened) : opened_{opened} {
        listen(*this, noticeMessage::openWindow, [this] { isMasked = false; });
        listen(*this, noticeMessage::enterEffectComplete, [this] { hasEntered = true; });
    }

    HomeView getSwitchView() const override { return HomeView::Base; }
    void switchViewToBase() override { opened_.push_back("base"); }
    void switchViewToOutSide() override { opened_.push_back("outside"); }
    void switchViewToWorld() override {}
    void addOpenBldMask() override { isMasked = true; }
    bool isOpeningBuilding() const override { return isMasked; }
    void setStartEffectTime(double) override {}
    void updateCoordinate(int, int) override {}
    void gotoWorldPosition(int, int) override {}
    void switchSmallMap() override {}

    bool isMasked = false;
    bool hasEntered = false;

private:
    std::vector<std::string>& opened_;
};

/// The base or the outside area alone on the scene.
class BaseTest : public ScreenTest {
protected:
    /// From a tap to the fall of the mask.
    static constexpr double kOpeningSeconds = 0.7;

    BaseTest();

    /// Gives a location a building, or a new level, and the player more resources than a test can spend.
    void givenBuilding(int location, BuildingKind sid, int level);
    /// Every place is open and every building of the base stands.
    void givenGrownBase();

    /// Every building's window fails as it opens.
    void breakBuildingWindows();

    /// Plays the entry zoom too.
    void showBase();
    void showOutSide();
    Handle<Node> content() const;
    /// Scrolls a part of the view as far to the middle of the screen as it goes.
    Handle<Node> lookAt(std::string_view name);
    /// Taps a part and gives what that opened.
    std::vector<std::string> visit(std::string_view name);
    /// Whether a picture whose name holds `frame` is shown on that part.
    bool showsPicture(std::string_view part, std::string_view frame) const;

    std::vector<std::string> opened;
    RecordingHome home{opened};
    Handle<HomeAreaView> view;
};

}  // namespace morvask::test
