#pragma once

#include "protocol/award/award_data.h"
#include "screens/common/abstract_window.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {

class BitmapLabel;
class Button;
class ScrollView;
class Sprite;
class VipPointsBar;
class XMLLabel;

/// The player's VIP level, the points towards the next and a way to the VIP window, over both sign-in tabs.
class SignVipStrip : public Layout {
public:
    static constexpr Size kSize{628, 76};

    SignVipStrip() : Layout{kSize} {}

    void refreshVipData();
    Handle<BitmapLabel> nextLevel() const { return next_; }
    Handle<VipPointsBar> bar() const { return bar_; }

private:
    void init() override;

    Handle<BitmapLabel> level_;
    Handle<Sprite> nextEmblem_;
    Handle<BitmapLabel> next_;
    Handle<VipPointsBar> bar_;
};

/// One sign-in row: its label, its rewards and, on the right, what can be done with it.
class AttendanceItem : public Layout {
public:
    static constexpr Size kSize{622, 140};

    AttendanceItem(int day, const protocol::AwardData& award) : Layout{kSize}, day_{day}, awardData_{award} {}

    int day() const { return day_; }
    /// The row's own copy, its reputation scaled to the player's level when it was made.
    const protocol::AwardData& awardData() const { return awardData_; }
    Handle<Button> button() const { return button_; }
    Handle<Node> checkMark() const { return check_; }
    /// Daily rows only.
    Handle<Node> tomorrowBadge() const { return tomorrow_; }
    bool polishing() const { return static_cast<bool>(polish_); }

    virtual void rightItem() = 0;

protected:
    void build(const std::string& label, bool withTomorrow);
    /// The VIP level and times of a tile's badge, if it has one.
    virtual std::optional<std::pair<int, int>> vipBadge(const std::string& type, std::int64_t sid) const = 0;
    virtual void pressed() = 0;
    /// Shows one of the three right-hand widgets, or none.
    void showRight(const Handle<Node>& shown);

private:
    int day_;
    protocol::AwardData awardData_;
    Handle<Button> button_;
    Handle<Node> check_;
    Handle<Node> tomorrow_;
    Handle<Node> polish_;
};

class DailyAttendanceDateItem final : public AttendanceItem {
public:
    using AttendanceItem::AttendanceItem;

    void rightItem() override;

private:
    void init() override;
    std::optional<std::pair<int, int>> vipBadge(const std::string& type, std::int64_t sid) const override;
    void pressed() override;
};

class ContinueAttendanceDateItem final : public AttendanceItem {
public:
    /// `tier` counts from 1; `threshold` is the tier's count of sign-ins.
    ContinueAttendanceDateItem(int tier, int threshold, const protocol::AwardData& award)
        : AttendanceItem{tier, award}, threshold_{threshold} {}

    void rightItem() override;

private:
    void init() override;
    std::optional<std::pair<int, int>> vipBadge(const std::string& type, std::int64_t sid) const override;
    void pressed() override;
    void claimed(const protocol::AwardData& award);

    int threshold_;
};

/// The VIP strip and the rows of one tab, which scroll when the screen is short.
class AttendanceView : public Layout {
public:
    using Layout::Layout;

    static constexpr double kRowsTop = 80;
    static constexpr double kRowLeft = 6;

    Handle<SignVipStrip> vipStrip() const { return strip_; }
    Handle<ScrollView> rows() const { return rows_; }

protected:
    /// Makes the strip and a list as tall as the rows and `below`.
    Handle<Node> initRows(int count, double below);

private:
    Handle<SignVipStrip> strip_;
    Handle<ScrollView> rows_;
};

class DailyAttendanceDateView final : public AttendanceView {
public:
    using AttendanceView::AttendanceView;

private:
    void init() override;
};

class ContinueAttendanceDateView final : public AttendanceView {
public:
    using AttendanceView::AttendanceView;

    void refresh();
    Handle<XMLLabel> countText() const { return count_; }

private:
    void init() override;

    Handle<XMLLabel> count_;
};

/// The daily sign-in and the tiers that consecutive sign-ins earn, each on its tab.
class SignWindow : public AbstractWindow {
public:
    static constexpr int kDailyTab = 1;
    static constexpr int kContinueTab = 2;

    /// On the game's window background, the picture that the tab strip's pages stand on too: without it the row of
    /// tabs would stand on black beside the tabs.
    SignWindow() : AbstractWindow{"SignWindow", 1} {}

    void selectTab(int tab) { tabs_->switchButtonByIndex(tab); }
    Handle<SwitchButtonContainer> tabs() const { return tabs_; }
    Handle<DailyAttendanceDateView> dailySign() const { return daily_; }
    /// Empty until the tab was first shown.
    Handle<ContinueAttendanceDateView> continueSign() const { return continue_; }

private:
    void init() override;
    void dailySignLogic();
    void continueSignLogic();
    void updateDailyTag();
    void updateContinueTag();
    template <class T>
    Handle<T> addPage();

    Handle<SwitchButtonContainer> tabs_;
    Handle<DailyAttendanceDateView> daily_;
    Handle<ContinueAttendanceDateView> continue_;
};

}  // namespace morvask
