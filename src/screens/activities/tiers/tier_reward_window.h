#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/activities/dynamic_activities.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class Button;
class ListView;

/// One goal of a tier activity: what it takes and what it gives.
struct RewardTier {
    /// Its place in the server's list, from 0: the bit of the claim mask and the choice of its claim.
    int sid = 0;
    int need = 0;
    protocol::AwardData award;
};

/// What one kind of tier activity shows around its tiers.
struct TierWindowLook {
    std::string className;
    const char* title;
    std::vector<const char*> lines;
    /// #1: the need; with `headingShowsProgress`, #1 the progress and #2 the need.
    const char* heading;
    bool headingShowsProgress = false;
    /// #1: the progress, #2: the need; none without a key.
    const char* progress = nullptr;
};

/// A tier's row: its goal, rewards and claim.
class TierRewardItem : public Layout {
public:
    enum class State { Locked, Claimable, Claimed };
    static constexpr Size kSize{622, 140};

    TierRewardItem(TierActivityInfo& info, const TierWindowLook& look, RewardTier tier, std::uint32_t mask,
                   int progress)
        : Layout{kSize}, info_{info}, look_{look}, tier_{std::move(tier)}, mask_{mask}, progress_{progress} {}

    State state() const { return state_; }
    Handle<Button> button() const { return button_; }
    Handle<Node> checkMark() const { return check_; }
    bool shining() const { return static_cast<bool>(shine_); }

    void refreshData();

private:
    void init() override;
    void claim();
    void claimed(const protocol::TierClaim& reply);
    void addEff();
    void removeEff();

    TierActivityInfo& info_;
    const TierWindowLook& look_;
    RewardTier tier_;
    std::uint32_t mask_;
    int progress_;
    State state_ = State::Locked;
    Handle<Button> button_;
    Handle<Node> check_;
    Handle<Node> shine_;
};

/// The tiers of a recharge or game-of-war activity as its detail gave them; each row claims once.
class TierRewardWindow : public AbstractWindow {
public:
    TierRewardWindow(TierActivityInfo& info, TierWindowLook look, std::vector<RewardTier> tiers, std::uint32_t mask,
                     int progress)
        : AbstractWindow{look.className, 1},
          info_{info},
          look_{std::move(look)},
          tiers_{std::move(tiers)},
          mask_{mask},
          progress_{progress} {}

    TierActivityInfo& info() const { return info_; }
    Handle<ListView> list() const { return list_; }

private:
    void init() override;
    void closeSelf();

    TierActivityInfo& info_;
    TierWindowLook look_;
    std::vector<RewardTier> tiers_;
    std::uint32_t mask_;
    int progress_;
    Handle<ListView> list_;
};

/// Cumulative and daily recharge share their look but their texts.
std::shared_ptr<TierRewardWindow> makeRechargeWindow(RechargeInfo& info, const RechargeInfo::Detail& detail,
                                                     bool daily);
std::shared_ptr<TierRewardWindow> makeGameOfWarWindow(GameOfWarInfo& info, const GameOfWarInfo::Detail& detail);

}  // namespace morvask
