#pragma once

#include "screens/buildings/parts/duration_label.h"
#include "screens/common/list_items.h"
#include "screens/common/price_tag.h"

namespace morvask {

/// The row of something that rises level by level through timed orders: a building or a research.
///
/// While it is idle its two buttons explain and start the next level. While an order runs they cancel it and finish
/// it, for diamonds or, within the VIP free time, for nothing.
class OrderRow : public ListItem4 {
protected:
    OrderRow();

    /// The idle looks. Each leaves the buttons shown, in colour and enabled.
    void showDuration(std::string_view key, double actual, double usual);
    void showNotice(const std::string& text);
    /// The running look.
    void showOrder(double remaining, double total);
    void hideButtons();
    Button& startButton() const { return *button2; }

    virtual void showInformation() = 0;
    virtual void start() = 0;
    virtual void cancel() = 0;
    virtual void speedUp() = 0;
    virtual void finishFree() = 0;

private:
    enum class Mode { Idle, Paid, Free };

    void setMode(Mode mode);
    void onRightButton();

    Mode mode_ = Mode::Idle;
    Handle<DurationLabel> time_;
    Handle<XMLLabel> freeHint_;
    Handle<PriceTag> price_;
};

}  // namespace morvask
