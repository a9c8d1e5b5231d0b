#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/byte_array.h"
#include "base/id.h"

namespace morvask::protocol {

/// The width of a list's count.
enum class Count { u8, u16, u32 };

namespace wire_detail {

template <class T>
constexpr bool holds(std::int64_t least, std::int64_t most) {
    if constexpr (isId<T>) {
        return holds<std::int64_t>(least, most);
    } else if constexpr (std::is_enum_v<T>) {
        return holds<std::underlying_type_t<T>>(least, most);
    } else if constexpr (std::is_same_v<T, bool>) {
        return least >= 0 && most <= 1;
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr auto exact = std::int64_t{1} << std::numeric_limits<T>::digits;
        return -exact <= least && most <= exact;
    } else if constexpr (std::is_integral_v<T>) {
        return std::in_range<T>(least) && std::in_range<T>(most);
    } else {
        return false;
    }
}

}  // namespace wire_detail

/// A field type that holds every number from `least` to `most`, so that none reads back as another.
template <class T, std::int64_t least, std::int64_t most>
concept Holds = wire_detail::holds<T>(least, most);

// clang-format off
template <class T> concept HoldsU8 = Holds<T, 0, 0xff>;
template <class T> concept HoldsS8 = Holds<T, -0x80, 0x7f>;
template <class T> concept HoldsU16 = Holds<T, 0, 0xffff>;
template <class T> concept HoldsS16 = Holds<T, -0x8000, 0x7fff>;
template <class T> concept HoldsU32 = Holds<T, 0, 0xffffffff>;
template <class T> concept HoldsS32 = Holds<T, -0x80000000LL, 0x7fffffff>;
// clang-format on

/// Carries a record's fields to or from bytes. A record lists its fields once, and that list both reads and writes:
///
///     struct Squad {
///         int sid = 0;
///         int count = 0;
///         void fields(Wire& wire) {
///             wire.u16(sid);
///             if (sid != 0) wire.u16(count);
///         }
///     };
///
/// The width belongs to the list, not to the member, and the member's type must hold every number of that width: a u32
/// needs `std::uint32_t` or `std::int64_t`, and an `int` there does not compile, since a number above 2^31 would read
/// back negative and a negative one would go out as a large one. An enum is judged by its underlying type, an id type
/// by the number it wraps. While writing, `fields` must leave the record as it is.
class Wire {
public:
    static Wire reading(ByteArray& bytes) { return {bytes, true}; }
    static Wire writing(ByteArray& bytes) { return {bytes, false}; }

    bool isReading() const { return isReading_; }
    /// For the odd record that has to look ahead.
    ByteArray& bytes() { return bytes_; }

    // clang-format off
    template <HoldsU8 T> void u8(T& value) { number(value, Width::u8); }
    template <HoldsS8 T> void s8(T& value) { number(value, Width::s8); }
    template <HoldsU16 T> void u16(T& value) { number(value, Width::u16); }
    template <HoldsS16 T> void s16(T& value) { number(value, Width::s16); }
    template <HoldsU32 T> void u32(T& value) { number(value, Width::u32); }
    template <HoldsS32 T> void s32(T& value) { number(value, Width::s32); }
    /// No message has 64-bit numbers; stored records do.
    void s64(std::int64_t& value);
    template <class Tag>
    void s64(Id<Tag>& value) {
        std::int64_t number = value.number();
        s64(number);
        value = Id<Tag>{number};
    }
    void f64(double& value);
    // clang-format on

    void boolean(bool& value);
    void str(std::string& value);

    template <class Record>
    void record(Record& value) {
        value.fields(*this);
    }

    /// A count, then that many records.
    template <class Record>
    void list(Count width, std::vector<Record>& items) {
        list(width, items, [this](Record& item) { item.fields(*this); });
    }

    /// A count, then `each(item)` for that many items: `wire.list(Count::u8, ids, [&](int& id) { wire.u16(id); })`.
    template <class T, class Each>
    void list(Count width, std::vector<T>& items, Each each) {
        repeat(count(width, items.size()), items, each);
    }

    /// `size` items without a count of their own. The list grows as items are read: no count sizes an allocation.
    template <class T, class Each>
    void repeat(std::size_t size, std::vector<T>& items, Each each) {
        if (isReading_) items.clear();
        for (std::size_t i = 0; i < size; ++i) each(isReading_ ? items.emplace_back() : items.at(i));
    }

    /// A boolean, then the record when it is true.
    template <class Record>
    void optional(std::optional<Record>& value) {
        bool isPresent = value.has_value();
        boolean(isPresent);
        optionalIf(isPresent, value);
    }

    /// A record whose presence follows from an earlier field.
    template <class Record>
    void optionalIf(bool isPresent, std::optional<Record>& value) {
        if (isReading_) value = isPresent ? std::optional{Record{}} : std::nullopt;
        if (isPresent) value.value().fields(*this);
    }

    /// Refuses what was read, with a DecodeError, unless `isValid`.
    void require(bool isValid, const char* what) const;

private:
    enum class Width { u8, s8, u16, s16, u32, s32 };

    Wire(ByteArray& bytes, bool isReading) : bytes_{bytes}, isReading_{isReading} {}

    template <class T>
    void number(T& value, Width width) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || isId<T>);
        if constexpr (isId<T>) {
            if (isReading_) {
                value = T{read(width)};
            } else {
                write(value.number(), width);
            }
        } else if (isReading_) {
            value = static_cast<T>(read(width));
        } else {
            write(static_cast<std::int64_t>(value), width);
        }
    }

    std::int64_t read(Width width);
    void write(std::int64_t value, Width width);
    std::size_t count(Count width, std::size_t size);

    ByteArray& bytes_;
    bool isReading_;
};

/// A record without fields.
struct Empty {
    void fields(Wire&) {}
};

/// Appends `record` to `bytes`.
template <class Record>
void encode(const Record& record, ByteArray& bytes) {
    Wire wire = Wire::writing(bytes);
    const_cast<Record&>(record).fields(wire);
}

template <class Record>
ByteArray encode(const Record& record) {
    ByteArray bytes;
    encode(record, bytes);
    return bytes;
}

/// Reads a record at the read position; throws DecodeError.
template <class Record>
Record decode(ByteArray& bytes) {
    Record record{};
    Wire wire = Wire::reading(bytes);
    record.fields(wire);
    return record;
}

}  // namespace morvask::protocol
