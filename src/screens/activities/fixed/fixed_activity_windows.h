#pragma once

#include <vector>

#include "game/activities/fixed_activities.h"
#include "protocol/activities/fixed_messages.h"
#include "screens/common/abstract_window.h"
#include "screens/common/actions/award_callback.h"

namespace morvask {

class Button;
class ListView;

/// A row of a standing offer that pays once: locked until its condition is met, then claimable, then claimed.
class FixedRewardItem : public Layout {
public:
    enum class State { Locked, Claimable, Claimed };
    static constexpr Size kSize{622, 140};

    State state() const { return state_; }
    Handle<Button> button() const { return button_; }
    Handle<Node> checkMark() const { return check_; }
    bool shining() const { return static_cast<bool>(shine_); }

    void refreshData();

protected:
    FixedRewardItem() : Layout{kSize} {}

    /// The back, the claim button and the check mark.
    void build();
    /// The award's tiles from the left; tile i glows as `effTypes[i]` says.
    void addTiles(const protocol::AwardData& award, double left, const std::vector<int>& effTypes = {});
    /// For a claim's reply: the reward pop-up, then the row's state again while the row is there.
    Command::AwardCallback whenClaimed();

    virtual State judgeState() const = 0;
    virtual void claim() = 0;

private:
    void addEff();
    void removeEff();

    State state_ = State::Locked;
    Handle<Button> button_;
    Handle<Node> check_;
    Handle<Node> shine_;
};

/// The package of row n (from 1), for a player level.
class GradePackageItem final : public FixedRewardItem {
public:
    GradePackageItem(int sid, GradePackageInfo& info) : sid_{sid}, info_{info} {}

private:
    void init() override;
    State judgeState() const override;
    void claim() override;

    int sid_;
    GradePackageInfo& info_;
};

/// The gift of day n (from 1).
class OpenServerItem final : public FixedRewardItem {
public:
    OpenServerItem(int sid, OpenServerGiftInfo& info) : sid_{sid}, info_{info} {}

private:
    void init() override;
    State judgeState() const override;
    void claim() override;

    int sid_;
    OpenServerGiftInfo& info_;
};

/// The diamonds of step n (from 1), once the plan has been bought.
class GrowthPlanItem final : public FixedRewardItem {
public:
    GrowthPlanItem(int sid, GrowthPlanInfo& info) : sid_{sid}, info_{info} {}

private:
    void init() override;
    State judgeState() const override;
    void claim() override;

    int sid_;
    GrowthPlanInfo& info_;
};

/// A first top-up tier, 0 to 2: reached by buying its diamond pack once.
class FirstRechargeActivityItem final : public FixedRewardItem {
public:
    FirstRechargeActivityItem(int tag, FirstRechargeActivityInfo& info, protocol::AwardData award,
                              std::uint32_t rechargeMark)
        : tag_{tag}, info_{info}, award_{std::move(award)}, rechargeMark_{rechargeMark} {}

private:
    void init() override;
    State judgeState() const override;
    void claim() override;

    int tag_;
    FirstRechargeActivityInfo& info_;
    protocol::AwardData award_;
    std::uint32_t rechargeMark_;
};

/// What the four standing-offer windows share: the title, a top panel, a list of rows, and closing with the
/// activity.
class FixedActivityWindow : public AbstractWindow {
public:
    Handle<ListView> list() const { return list_; }
    AbstractActivityInfo& info() const { return info_; }

protected:
    static constexpr Size kTopPanel{620, 200};

    FixedActivityWindow(std::string className, AbstractActivityInfo& info)
        : AbstractWindow{std::move(className), 1}, info_{info} {}

    /// The panel, to which the window adds its own top.
    Handle<Node> addFrame(const char* title, bool withHeader);
    /// The adviser at half scale at the left of the panel, or at its right and mirrored, with a speech bubble.
    void addAdviser(Node& panel, std::string_view figure, bool atRight, const std::string& speech);
    /// On the next frame, the first claimable row at the top of the list.
    void scrollToFirstClaimable();

private:
    void closeSelf();

    AbstractActivityInfo& info_;
    Handle<ListView> list_;
};

class GradePackageWindow final : public FixedActivityWindow {
public:
    explicit GradePackageWindow(GradePackageInfo& info)
        : FixedActivityWindow{"GradePackageWindow", info}, info_{info} {}

private:
    void init() override;

    GradePackageInfo& info_;
};

class OpenServerWindow final : public FixedActivityWindow {
public:
    explicit OpenServerWindow(OpenServerGiftInfo& info) : FixedActivityWindow{"OpenServerWindow", info}, info_{info} {}

private:
    void init() override;

    OpenServerGiftInfo& info_;
};

class GrowthPlanWindow final : public FixedActivityWindow {
public:
    explicit GrowthPlanWindow(GrowthPlanInfo& info) : FixedActivityWindow{"GrowthPlanWindow", info}, info_{info} {}

    Handle<Button> buyButton() const { return buy_; }

private:
    void init() override;
    void refreshBuy();
    void buy();
    void bought();

    GrowthPlanInfo& info_;
    Handle<Button> buy_;
};

/// Opens with the server's answer of which packs have been bought and what each tier gives.
class FirstRechargeActivityWindow final : public FixedActivityWindow {
public:
    FirstRechargeActivityWindow(FirstRechargeActivityInfo& info, protocol::FirstRechargeOffer data)
        : FixedActivityWindow{"FirstRechargeActivityWindow", info}, info_{info}, data_{std::move(data)} {}

private:
    void init() override;

    FirstRechargeActivityInfo& info_;
    protocol::FirstRechargeOffer data_;
};

}  // namespace morvask
