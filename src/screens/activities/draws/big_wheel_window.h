#pragma once

#include <array>
#include <map>
#include <optional>

#include "game/activities/dynamic_activities.h"
#include "game/activities/lottery_data_decoder.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class Sprite;
class XMLLabel;

/// One prize on the wheel's ring.
class LotteryItem : public Layout {
public:
    static constexpr Size kSize{118, 118};

    /// Without a prize the cell stays empty.
    explicit LotteryItem(std::optional<LotteryInfo> prize) : Layout{kSize}, prize_{std::move(prize)} {}

    const std::optional<LotteryInfo>& prize() const { return prize_; }

private:
    void init() override;

    std::optional<LotteryInfo> prize_;
};

/// Twelve prizes on a ring; a draw runs a light around it that slows down and stops on the server's prize.
class BigWheelWindow : public AbstractWindow {
public:
    static constexpr int kCells = 12;
    static constexpr double kFastStep = 0.03;
    /// The first wait arms the slow-down; the others follow each slow step in turn.
    static constexpr std::array kSlowDown{0.041, 0.061, 0.081, 0.101, 0.111, 0.121, 0.141, 0.161, 0.171,
                                          0.221, 0.231, 0.251, 0.291, 0.361, 0.531, 0.561, 0.601, 0.651};
    static constexpr int kArmedAfter = 42;
    static constexpr int kStopAfter = 60;
    static constexpr double kShowSeconds = 1.5;

    BigWheelWindow(BigWheelInfo& info, const BigWheelInfo::Detail& detail)
        : AbstractWindow{"BigWheelWindow", 4}, info_{info}, lotteryData_{LotteryDataDecoder::decode(detail.prizes)} {}

    /// The cell that the light stands on after so many steps from cell 1.
    static constexpr int cellAtStep(int steps) { return (steps - 1) % kCells + 1; }

    BigWheelInfo& info() const { return info_; }
    Handle<LotteryItem> cell(int number) const { return cells_.at(static_cast<std::size_t>(number - 1)); }
    Handle<Button> drawButton() const { return draw_; }
    bool spinning() const { return static_cast<bool>(reply_); }
    /// The cell that is lit; 0 when none is.
    int litCell() const { return highlight_ ? lit_ : 0; }
    int steps() const { return steps_; }
    /// The prize of the draw under way; 0 when none is.
    int prizeId() const { return reply_ ? reply_->id : 0; }

private:
    void init() override;
    void redraw();
    void drawPressed();
    void drawn(const BigWheelInfo::Result& result);
    void setControlsEnabled(bool enabled);
    void step();
    void fastStep();
    void slowStep();
    void stopped();
    void shown();
    void activityChanged();
    Vec2 cellCentre(int number) const;

    BigWheelInfo& info_;
    std::map<int, LotteryInfo> lotteryData_;
    std::array<Handle<LotteryItem>, kCells> cells_;
    Handle<Node> ring_;
    Handle<Sprite> centreImage_;
    Handle<Sprite> highlight_;
    Handle<Sprite> light_;
    Handle<Sprite> star_;
    Handle<Button> draw_;
    Handle<XMLLabel> counter_;
    std::optional<BigWheelInfo::Result> reply_;
    int lit_ = 1;
    int steps_ = 0;
    std::size_t slowIndex_ = 0;
};

}  // namespace morvask
