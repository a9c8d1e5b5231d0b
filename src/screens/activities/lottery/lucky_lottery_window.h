#pragma once

#include <array>
#include <optional>

#include "base/random.h"
#include "game/activities/lottery_data_decoder.h"
#include "net/request_layer.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class ImageView;
class Sprite;
class XMLLabel;

/// Nine closed chests. A tap opens one: the server's prize shows in it and the other eight are filled for show.
class NineGoodsView : public Layout {
public:
    static constexpr Size kSize{636, 616};
    static constexpr int kSlots = 9;
    /// Where the opened prize comes to rest, from the board's bottom left corner.
    static constexpr Vec2 kShowPoint{318, 400};

    /// `lotteryEnd` when a prize has been shown, `refresh` when the player has seen it or the draw came to nothing.
    NineGoodsView(Callback<> lotteryEnd, Callback<> refresh)
        : Layout{kSize}, lotteryEnd_{std::move(lotteryEnd)}, refresh_{std::move(refresh)} {}

    /// Stretches the board's frame and its mask this far below its bottom edge, down to the window's frame.
    void reachDown(double extra);
    void openMask();
    void closeMask();
    bool masked() const;

    /// From 1, row by row from the top left.
    Handle<ImageView> slot(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
    Handle<Sprite> icon(int number) const { return icons_.at(static_cast<std::size_t>(number - 1)); }
    /// The ids shown, by slot, after a draw; the drawn one first in `drawOrder`.
    const std::vector<int>& drawOrder() const { return order_; }
    Handle<Button> confirmButton() const { return confirm_; }
    bool revealing() const { return revealing_; }

    /// Places the drawn prize in slot `number` and the fillers in the others.
    void setShowAward(int number, const LotteryInfo& prize);

private:
    void init() override;
    void drawChest(int number);
    void drawn(int number, const LotteryInfo& prize);
    void drawFailed();
    void drawEnded(Ending ending);
    void play(int number);
    void showResult();
    void confirm();
    void setSlotsEnabled(bool enabled);
    Vec2 slotCentre(int number) const;

    Callback<> lotteryEnd_;
    Callback<> refresh_;
    Random random_;
    std::array<Handle<ImageView>, kSlots> slots_;
    std::array<Handle<Sprite>, kSlots> icons_;
    Handle<ImageView> back_;
    Handle<Layout> mask_;
    Handle<XMLLabel> result_;
    Handle<ImageView> resultPlate_;
    Handle<Button> confirm_;
    std::optional<LotteryInfo> prize_;
    std::vector<int> order_;
    bool revealing_ = false;
};

/// The wishing well's draw: free once a day, else a bottle cap, which diamonds buy.
class LuckyLotteryWindow : public AbstractWindow {
public:
    enum class State { Free, Caps, Buy };

    LuckyLotteryWindow() : AbstractWindow{"LuckyLotteryWindow", 4} {}

    void refresh();
    /// The prize has been shown.
    void lotteryEnd();

    State state() const { return state_; }
    Handle<NineGoodsView> board() const { return board_; }
    Handle<XMLLabel> speech() const { return speech_; }
    /// Empty until first needed.
    Handle<Node> capWidgets() const { return caps_; }
    Handle<XMLLabel> capCount() const { return capCount_; }
    Handle<Node> buyPanel() const { return buyPanel_; }

private:
    void init() override;
    void onEnter() override;
    void showCaps();
    void showBuy();
    void showFree();
    void freeTaken();
    void setSpeech(const char* key);
    void relogged();

    State state_ = State::Buy;
    Handle<NineGoodsView> board_;
    Handle<XMLLabel> speech_;
    Handle<Node> caps_;
    Handle<XMLLabel> capCount_;
    Handle<Node> buyPanel_;
    Handle<Node> free_;
};

}  // namespace morvask
