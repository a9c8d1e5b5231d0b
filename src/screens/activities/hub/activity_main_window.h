#pragma once

#include "engine/widgets/scroll_view.h"
#include "screens/common/abstract_window.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask {

class AbstractActivityInfo;
class NoticeView;

/// One open activity in the hub: its icon, name, time left and red dot. A tap opens the activity's own window.
class ActivityListItem : public Layout {
public:
    static constexpr Size kSize{300, 248};

    explicit ActivityListItem(AbstractActivityInfo& info) : Layout{kSize}, info_{info} {}

    /// Hidden when the activity has no end, or before the ticker has run.
    Handle<Node> timeLabel() const { return time_; }

private:
    void init() override;
    void judgeTag();
    void refeshTime();
    void opened();

    AbstractActivityInfo& info_;
    Handle<Node> icon_;
    Handle<XMLLabel> time_;
    Handle<Node> tag_;
};

/// The open activities as a grid of two columns, in the manager's order. It is built anew after every login.
class ActivityView : public Layout {
public:
    static constexpr double kRowHeight = 250;
    static constexpr double kLeftColumn = 10;
    static constexpr double kRightColumn = 320;

    using Layout::Layout;

    Handle<ScrollView> scrollView() const { return scroll_; }

private:
    void init() override;
    void addToListView();

    Handle<ScrollView> scroll_;
};

/// The hub of the activities, with the server's notices on a second tab.
class ActivityMainWindow : public AbstractWindow {
public:
    static constexpr int kActivitiesTab = 1;
    static constexpr int kNoticesTab = 2;

    ActivityMainWindow() : AbstractWindow{"ActivityMainWindow", 1} {}

    void selectTab(int tab) { tabs_->switchButtonByIndex(tab); }
    /// Empty until a list has been fetched in this window.
    Handle<NoticeView> noticeView() const { return notices_; }

private:
    void init() override;
    void activityLogic();
    void noticeLogic();
    void noticesFetched();
    void updateAnnounceTag();
    Size pageSize() const;
    template <class T>
    Handle<T> addPage();

    Handle<SwitchButtonContainer> tabs_;
    Handle<ActivityView> activities_;
    Handle<NoticeView> notices_;
};

}  // namespace morvask
