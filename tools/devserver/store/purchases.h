#pragma once

#include "devserver/context.h"
#include "protocol/store/store_messages.h"
#include "rules/table.h"

namespace morvask::devserver {

/// Each store sells from one price list.
enum class PriceList { AppStore, Android, Overseas };

/// A diamond pack, whose sid is its place from 1, or a starter pack.
struct ProductRow : protocol::StarterPack {
    static constexpr int kFirstStarterSid = 101;

    PriceList priceList;

    bool isStarterPack() const { return sid >= kFirstStarterSid; }
    /// Its bit among the packs of its sort.
    std::uint32_t bit() const { return 1U << (isStarterPack() ? sid - kFirstStarterSid : sid - 1); }

    static ProductRow fromJson(const Json& json);
};

inline const Table<ProductRow> kProducts{"server/Product"};

/// Null for an unknown product.
const ProductRow* findProduct(std::string_view productId);

/// The packs that a player has ever bought, one bit each.
struct Purchases {
    static constexpr std::string_view kKind = "purchases";
    std::uint32_t diamondPacks = 0;
    std::uint32_t starterPacks = 0;

    /// A starter pack is sold once.
    bool mayBuy(const ProductRow& product) const { return !product.isStarterPack() || !(starterPacks & product.bit()); }

    void fields(protocol::Wire& wire) {
        wire.u32(diamondPacks);
        wire.u32(starterPacks);
    }
};

/// Each grants what was paid for and gives the award, which the caller must send to the client.
protocol::AwardData creditProduct(Context player, const ProductRow& product);
protocol::AwardData creditDiamonds(Context player, int gems);

}  // namespace morvask::devserver
