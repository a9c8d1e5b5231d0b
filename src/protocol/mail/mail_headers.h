#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/wire.h"

namespace morvask::protocol {

enum class MailType { System, Player };

/// What every mail header starts with.
struct BaseMailInfo {
    MailType type = MailType::System;
    std::int64_t id = 0;    ///< A higher id is a newer mail.
    std::int64_t time = 0;  ///< Server seconds on the wire; the models shift it.
    bool isRead = false;

    void fields(Wire& wire) {
        wire.u8(type);
        wire.u32(id);
        wire.u32(time);
        wire.boolean(isRead);
    }
};

enum class FightResultType { AttackWon = 1, AttackLost, DefenceWon, DefenceLost, AttackInvalid };

/// The header of a battle report.
struct FightMailInfo : BaseMailInfo {
    /// The bits of `result`.
    static constexpr int kAttackWon = 1;
    static constexpr int kAttackLost = 2;
    static constexpr int kDefenceWon = 4;
    static constexpr int kDefenceLost = 8;
    static constexpr int kResourcePoint = 16;  ///< Against a computer-held point; the title is "kind.level".
    static constexpr int kAttackInvalid = 32;

    int result = 0;
    std::string title;

    /// Of several bits the highest decides.
    std::optional<FightResultType> resultType() const {
        if (result & kAttackInvalid) return FightResultType::AttackInvalid;
        if (result & kDefenceLost) return FightResultType::DefenceLost;
        if (result & kDefenceWon) return FightResultType::DefenceWon;
        if (result & kAttackLost) return FightResultType::AttackLost;
        if (result & kAttackWon) return FightResultType::AttackWon;
        return std::nullopt;
    }

    void fields(Wire& wire) {
        BaseMailInfo::fields(wire);
        wire.u8(result);
        wire.str(title);
    }
};

}  // namespace morvask::protocol
