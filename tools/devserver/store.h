#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/wire.h"

namespace morvask::devserver {

using Id = std::int64_t;

/// Everything the server remembers, in SQLite. A stored record names its kind and lists its fields:
///
///     struct ArenaState {
///         static constexpr std::string_view kKind = "arena";
///         int points = 0;
///         void fields(protocol::Wire& wire) { wire.u32(points); }
///     };
///
/// Add new fields at the end: a record stored before they existed leaves them at their defaults.
/// All use lies inside a transaction, which writes back what changed; references die with it.
class Store {
public:
    explicit Store(const std::filesystem::path& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    void begin();
    /// Unless `onDisk`, what the transaction wrote stays in a transaction of the database that is still open, and
    /// reaches the disk with the next one that is.
    void commit(bool onDisk = true);
    void rollBack();

    /// Null when there is no such record.
    template <class T>
    T* find(Id key) {
        if (Slot* open = findOpen(T::kKind, key)) return &static_cast<TypedSlot<T>*>(open)->record;
        std::optional<ByteArray> stored = read(T::kKind, key);
        return stored ? &open<T>(key, std::move(stored)) : nullptr;
    }

    /// Makes the record, with its defaults, when there is none.
    template <class T>
    T& get(Id key = 0) {
        T* found = find<T>(key);
        return found ? *found : open<T>(key, std::nullopt);
    }

    /// References to the record stay good to the end of the transaction.
    template <class T>
    void erase(Id key) {
        erase(T::kKind, key);
    }

    /// In rising order.
    template <class T>
    std::vector<Id> keys() {
        return keys(T::kKind);
    }

    /// 1, 2, 3... for each counter.
    Id nextId(std::string_view counter);

    /// An index from unique names to ids; ASCII letters match in either case.
    std::optional<Id> findName(std::string_view index, std::string_view name);
    void setName(std::string_view index, std::string_view name, Id id);
    void eraseName(std::string_view index, std::string_view name);

private:
    struct Slot {
        virtual ~Slot() = default;
        virtual void fields(protocol::Wire& wire) = 0;
        std::optional<ByteArray> stored;
    };

    template <class T>
    struct TypedSlot final : Slot {
        void fields(protocol::Wire& wire) override { record.fields(wire); }
        T record{};
    };

    template <class T>
    T& open(Id key, std::optional<ByteArray> stored) {
        auto* slot = new TypedSlot<T>;
        adopt(T::kKind, key, std::unique_ptr<Slot>{slot}, std::move(stored));
        return slot->record;
    }

    Slot* findOpen(std::string_view kind, Id key);
    void adopt(std::string_view kind, Id key, std::unique_ptr<Slot> slot, std::optional<ByteArray> stored);
    std::optional<ByteArray> read(std::string_view kind, Id key);
    void erase(std::string_view kind, Id key);
    std::vector<Id> keys(std::string_view kind);

    class Database;
    std::unique_ptr<Database> database_;
    /// The database's transaction is still open: a commit left it there.
    bool isHeld_ = false;
    std::map<std::pair<std::string_view, Id>, std::unique_ptr<Slot>> open_;
    std::vector<std::unique_ptr<Slot>> erased_;
    /// The counters that the transaction has moved, each read once and written back at its commit: making a world
    /// takes hundreds of ids, and a statement for each was a good part of its cost.
    std::map<std::string, Id, std::less<>> counters_;
};

}  // namespace morvask::devserver
