/*
 * Defines the accessory requests, each tying an operation code on the ACCESSORY channel to its
 * fields and its reply type. The order and widths of the calls in fields() are the wire format, so
 * a change there must be matched by the other side. Requests that only change state reply with
 * Empty, those that yield goods with AwardData, and those that make an accessory with its full
 * record.
 */
#pragma once

#include "protocol/accessory/accessory_records.h"
#include "protocol/award/award_data.h"
#include "protocol/message.h"

namespace morvask::protocol {

// `id` names an owned accessory, `sid` a blueprint item, and `airType` an aircraft class.

struct InstallAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 1};
    using Reply = Empty;
    int id = 0;
    int airType = 0;

    void fields(Wire& wire) {
        wire.s32(id);
        // Only the class is sent, with no slot type.
        wire.u8(airType);
    }
};

// The accessory is named by the place it occupies, not by its id.
struct UnloadAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 2};
    using Reply = Empty;
    int airType = 0;
    int slotType = 0;

    void fields(Wire& wire) {
        wire.u8(airType);
        wire.u8(slotType);
    }
};

/// What a level-up is paid with.
enum class LevelUpType { Gold, Items };

struct LevelUpAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 3};
    int id = 0;
    LevelUpType levelUpType = LevelUpType::Gold;

    void fields(Wire& wire) {
        wire.s32(id);
        // The enumerator's number is what travels, Gold as 0 and Items as 1, so reordering
        // LevelUpType would change the message.
        wire.u8(levelUpType);
    }

    struct Reply {
        // Both amounts are 64-bit here but travel as s32, which bounds what the reply can carry.
        std::int64_t money = 0;
        std::int64_t gems = 0;
        bool success = false;  ///< The price is paid either way.

        void fields(Wire& wire) {
            wire.s32(money);
            wire.s32(gems);
            wire.boolean(success);
        }
    };
};

struct ReformAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 4};
    using Reply = Empty;
    int id = 0;
    void fields(Wire& wire) { wire.s32(id); }
};

struct DecomposeAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 5};
    using Reply = AwardData;
    int id = 0;
    void fields(Wire& wire) { wire.s32(id); }
};

struct DecomposeBluePrint {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 6};
    using Reply = AwardData;
    int sid = 0;
    int num = 0;

    void fields(Wire& wire) {
        // A blueprint's sid travels as s16, while an owned accessory's id needs s32.
        wire.s16(sid);
        wire.s32(num);
    }
};

struct ExchangeBluePrint {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 7};
    using Reply = AwardData;
    int sid = 0;
    void fields(Wire& wire) { wire.s16(sid); }
};

struct BatchDecomposeAccessory {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 8};
    using Reply = AwardData;
    // The choice goes as a bit mask, so one request can cover several qualities without listing
    // ids.
    std::uint32_t qualityMask = 0;
    void fields(Wire& wire) { wire.u32(qualityMask); }
};

struct MakeAccessory {
    // The reply brings the new accessory's id, which the request could not know.
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 9};
    using Reply = AccessoryRecord;
    int sid = 0;
    void fields(Wire& wire) { wire.s16(sid); }
};

struct AccessoryDrawCard {
    // The codes are not contiguous: 9 is followed by 12, so they can't be derived from the order
    // of declaration.
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 12};
    int sid = 0;  ///< The card kind, 1 to 3.
    bool useGems = false;
    bool ten = false;

    void fields(Wire& wire) {
        // A card kind fits in u8, unlike the blueprint sids above, which share the name but travel
        // as s16.
        wire.u8(sid);
        wire.boolean(useGems);
        wire.boolean(ten);
    }

    struct Reply {
        std::int64_t gems = 0;
        std::int64_t freeTime = 0;  ///< When this kind is free again, in server seconds.
        AwardData award;

        void fields(Wire& wire) {
            wire.s32(gems);
            wire.s32(freeTime);
            wire.record(award);
        }
    };
};

struct MakeAndInstallAccessory {
    // Takes the blueprint and the class in one request, where MakeAccessory and InstallAccessory
    // need two, the second with the id from the first.
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 13};
    using Reply = AccessoryRecord;
    int sid = 0;
    int airType = 0;

    void fields(Wire& wire) {
        wire.s16(sid);
        wire.u8(airType);
    }
};

// Inherits fields(), so any change to AccessoryRecord changes this push too.
struct AccessoryPush : AccessoryRecord {
    static constexpr PushKind kKind = PushKind::RESET_ACCESSORY_REFRESH;
};

}  // namespace morvask::protocol
