#pragma once

#include "base/time_utils.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "game/alliance/alliance_box.h"
#include "screens/alliance/alliance_ui.h"
#include "ui/buttons/button.h"
#include "ui/lists/recycle_list.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/xml_label.h"

namespace morvask {

class MemberPage;
class MemberItem;
class ApplyList;

using MemberRows = RecycleList<MemberItem, AllianceMemberInfo>;

/// The member window's second tab: the members, their contribution this week and, for the leader and the deputies,
/// the applications, with the member count.
class AllianceMemberView : public Layout {
public:
    static constexpr int kMembersPage = 1;
    static constexpr int kContributionPage = 2;
    static constexpr int kApplicationsPage = 3;

    explicit AllianceMemberView(Size size) : Layout{size} {}

    void updateView();
    void updateMemberListCount();
    void switch2MembverListView();
    void switchContributionListView();
    void switch2ApplyListView();

    Handle<MemberPage> memberList() const { return uiMemberListView_; }
    Handle<MemberPage> contributionList() const { return uiContributionListView_; }
    Handle<ApplyList> applyList() const { return uiApplyListView_; }
    Handle<SwitchButtonContainer> tabs() const { return tabs_; }

private:
    void init() override;
    /// Hides the page shown and shows this one, which is made on its first use.
    template <class Page, class Held>
    void switchTo(Held& page);
    void hideCurrent();

    Handle<SwitchButtonContainer> tabs_;
    Handle<XMLLabel> count_;
    Handle<Node> curView_;
    Handle<MemberPage> uiMemberListView_;
    Handle<MemberPage> uiContributionListView_;
    Handle<ApplyList> uiApplyListView_;
};

/// A page of the alliance's members drawn from the one copy that the alliance's record holds. Shown again, it
/// fetches the copy when that is missing or 30 s old, and otherwise redraws only when the copy changed meanwhile.
class MemberPage : public Layout {
public:
    explicit MemberPage(Size size) : Layout{size} {}

    void getMList();
    void updateMList();
    void checkAndUpdate(bool isForceUpdate);
    /// Stands in for the node's visibility: showing runs the copy's rule first.
    void setShown(bool value);
    Handle<MemberRows> list() const { return list_; }

protected:
    /// The captions, then the rows' order.
    virtual std::vector<alliance::Column> columns() const = 0;
    virtual bool comesBefore(const AllianceMemberInfo& a, const AllianceMemberInfo& b) const = 0;
    /// A row, to show one member after another.
    virtual std::shared_ptr<MemberItem> makeRow() = 0;

private:
    void init() override;

    Millis leaveTimeMs_ = TimeUtils::getSyncMillis();
    Handle<MemberRows> list_;
};

/// The members by post, then by strength.
class MemberList : public MemberPage {
public:
    using MemberPage::MemberPage;

private:
    std::vector<alliance::Column> columns() const override;
    bool comesBefore(const AllianceMemberInfo& a, const AllianceMemberInfo& b) const override;
    std::shared_ptr<MemberItem> makeRow() override;
};

/// The members by post, then by what they contributed this week.
class ContributionList : public MemberPage {
public:
    using MemberPage::MemberPage;

private:
    std::vector<alliance::Column> columns() const override;
    bool comesBefore(const AllianceMemberInfo& a, const AllianceMemberInfo& b) const override;
    std::shared_ptr<MemberItem> makeRow() override;
};

/// One member: post, name, level, power, and the last login or the week's contribution. Its list shows one member
/// after another in it.
class MemberItem : public Layout {
public:
    static constexpr Size kSize{600, 64};

    MemberItem(AllianceMemberInfo data, Callback<> changeCallback, bool showsWeek = false)
        : Layout{kSize}, data_{std::move(data)}, changeCallback_{std::move(changeCallback)}, showsWeek_{showsWeek} {}

    void setData(const AllianceMemberInfo& data);
    const AllianceMemberInfo& getData() const { return data_; }
    void updateView();

private:
    void init() override;
    void openPanel();

    AllianceMemberInfo data_;
    Callback<> changeCallback_;
    bool showsWeek_;
    std::vector<Handle<XMLLabel>> cells_;
};

class ContributionMemberItem : public MemberItem {
public:
    ContributionMemberItem(AllianceMemberInfo data, Callback<> changeCallback)
        : MemberItem{std::move(data), std::move(changeCallback), true} {}
};

/// The players who asked to join, with accept and refuse for each and one refusal for all.
class ApplyList : public Layout {
public:
    explicit ApplyList(Size size) : Layout{size} {}

    void getApplyList();
    void updateApplyList();
    void showNoApplyTip();
    void hideNoApplyTip();
    void removeItemForList(Node& item);
    Handle<ListView> list() const { return list_; }
    Handle<Button> refuseAllButton() const { return refuseAll_; }

private:
    void init() override;
    void refuseAll();

    Handle<ListView> list_;
    Handle<Button> refuseAll_;
    Handle<XMLLabel> uiNoApplyTip_;
};

class ApplyItem : public Layout {
public:
    static constexpr Size kSize{600, 64};

    /// Told with the row and whether its applicant leaves the list.
    using Change = Callback<ApplyItem&, bool>;

    ApplyItem(AllianceApplyInfo data, Change changeCallback)
        : Layout{kSize}, data_{std::move(data)}, changeCallback_{std::move(changeCallback)} {}

    const AllianceApplyInfo& getData() const { return data_; }

private:
    void init() override;
    void accept();
    void refuse();

    AllianceApplyInfo data_;
    Change changeCallback_;
};

}  // namespace morvask
