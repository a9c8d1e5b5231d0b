#pragma once

#include <array>
#include <optional>

#include "game/activities/dynamic_activities.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class BitmapLabel;
class Button;
class XMLLabel;

/// One digit reel. It steps a digit at a time and comes to rest on its end digit.
class DigitalItem : public Layout {
public:
    static constexpr Size kSize{112, 206};
    static constexpr double kStepSeconds = 0.06;
    static constexpr double kTravel = 110;

    /// The first reel ticks as it turns.
    explicit DigitalItem(bool isFirst = false) : Layout{kSize}, isFirst_{isFirst} {}

    /// Runs so many steps, then rests on `endDigit` and calls `stopped`.
    void spin(int endDigit, int stepTotal, Callback<> stopped);
    /// The digit shown at rest, or now.
    int digit() const { return digit_; }
    bool turning() const { return turning_; }

private:
    void init() override;
    void step();
    void placeDigit(bool atRest);

    Handle<BitmapLabel> label_;
    Callback<> stopped_;
    int digit_ = 1;
    int steps_ = 1;
    int endDigit_ = 0;
    int stepTotal_ = 0;
    bool isFirst_ = false;
    bool turning_ = false;
};

/// Five reels that stop, right to left, on the diamonds that a draw has won.
class DrawDiamondWindow : public AbstractWindow {
public:
    static constexpr int kReels = 5;
    static constexpr Event<> EVENT_DRAW_DIAMOND_COMPLETE{"event_draw_diamond_complete"};

    DrawDiamondWindow(DrawDiamondInfo& info, const DrawDiamondInfo::Detail& detail)
        : AbstractWindow{"DrawDiamondWindow", 4},
          info_{info},
          isLottery_{detail.isLottery},
          needGems_{detail.needGems} {}

    /// The steps of reel `number` (from 1, left to right) before it rests.
    static constexpr int stepTotal(int number) { return 70 - 10 * (number - 1); }

    DrawDiamondInfo& info() const { return info_; }
    Handle<DigitalItem> reel(int number) const { return reels_.at(static_cast<std::size_t>(number - 1)); }
    Handle<Button> drawButton() const { return draw_; }
    int needGems() const { return needGems_; }
    bool turning() const { return reply_.has_value(); }

private:
    void init() override;
    void onExit() override;
    void drawPressed();
    void drawn(const DrawDiamondInfo::Result& result);
    void complete();
    void showDrawState();
    void setControlsEnabled(bool enabled);
    void activityChanged();

    DrawDiamondInfo& info_;
    bool isLottery_;
    int needGems_;
    std::array<Handle<DigitalItem>, kReels> reels_;
    Handle<Button> draw_;
    Handle<XMLLabel> price_;
    Handle<XMLLabel> noMore_;
    std::optional<DrawDiamondInfo::Result> reply_;
};

}  // namespace morvask
