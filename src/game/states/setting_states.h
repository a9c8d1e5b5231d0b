#pragma once

#include "game/states/state_view.h"

namespace morvask {

/// A word of switches; a set bit means that the feature is off. Changing one is local: a settings request sends the
/// whole word.
class SwitchWord : public StateView {
public:
    using StateView::StateView;

    std::uint32_t getTotalValue() const { return static_cast<std::uint32_t>(value()); }
    bool getClosedValue(std::uint32_t bit) const { return hasAnyBit(bit); }
    virtual void setClosedValue(bool isClosed, std::uint32_t bit) { setBits(bit, isClosed); }
};

/// The paid actions that no longer ask for their price to be confirmed.
class SetPayState final : public SwitchWord {
public:
    enum : std::uint32_t {
        CLOSE_UPGRADE_COMMAND = 1U << 0,
        CLOSE_BUY_POINT = 1U << 1,
        CLOSE_BUY_GOODS = 1U << 2,
        CLOSE_TIME_BUILDIGN = 1U << 3,
        CLOSE_BUILD_SPEED = 1U << 4,
        CLOSE_PRODECE_SPEED = 1U << 5,
        CLOSE_SCIENCE_SPEED = 1U << 6,
        CLOSE_MARCH_SPEED = 1U << 7,
        CLOSE_DIAMOND_REPAIR = 1U << 8,
        CLOSE_SKILL_LEVELUP = 1U << 9,
        CLOSE_SPEEDUP_DAILYTASK = 1U << 10,
    };

    using SwitchWord::SwitchWord;
};

/// The local notifications that are off.
class SetNoticeState final : public SwitchWord {
public:
    enum : std::uint32_t {
        CLOSE_CITY_ATTACKED = 1U << 0,
        CLOSE_BUILD_CONSTRUCE = 1U << 1,
        CLOSE_POINT_RECOVERY = 1U << 2,
        CLOSE_AWARD = 1U << 3,
        CLOSE_PROTECTION_COVER = 1U << 4,
        CLOSE_RESOURCE_COLLECT = 1U << 5,
    };

    using SwitchWord::SwitchWord;

    /// Also applies the categories of the bits written.
    void setClosedValue(bool isClosed, std::uint32_t bit) override;
    /// Includes or excludes the categories of LocalNoti whose switches are among `bits`: by default the three that
    /// have one.
    void applyCategories(std::uint32_t bits = CLOSE_BUILD_CONSTRUCE | CLOSE_POINT_RECOVERY |
                                              CLOSE_PROTECTION_COVER) const;
};

/// The general switches.
class SetCommonState final : public SwitchWord {
public:
    enum : std::uint32_t {
        CLOSE_ATTACK_MINE = 1U << 0,
        CLOSE_OPEN_NEW_RESOURCE = 1U << 1,
        CLOSE_SCIENCE_FAST = 1U << 2,
        CLOSE_PRODUCE_FAST = 1U << 3,
        CLOSE_BUILD_FAST = 1U << 4,
        CLOSE_BACKGROUND_MUSIC = 1U << 5,
        CLOSE_MUSIC_EFFECT = 1U << 6,
        CLOSE_BUILD_NAME = 1U << 7,
    };

    static constexpr Event<> EVT_CLOSE_OPEN_NEW_RESOURCE{"evt_close_open_new_resource"};
    static constexpr Event<> EVT_CLOSE_OPEN_BUILD_FAST{"evt_close_open_new_build_fast"};
    static constexpr Event<> EVT_CLOSE_OPEN_BUILD_NAME{"evt_close_open_new_build_name"};

    using SwitchWord::SwitchWord;

    /// Raises the switch's event, if it has one.
    void setClosedValue(bool isClosed, std::uint32_t bit) override;
};

}  // namespace morvask
