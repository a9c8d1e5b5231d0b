#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace morvask {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// Design pixels, y up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that `{width / 2, 40}` needs no casts.
    constexpr Vec2(Number auto px, Number auto py) : x{static_cast<double>(px)}, y{static_cast<double>(py)} {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width{static_cast<double>(w)}, height{static_cast<double>(h)} {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect{Vec2{left, bottom}, Size{w, h}} {}
    constexpr Rect(Vec2 origin, Size size) : x{origin.x}, y{origin.y}, width{size.width}, height{size.height} {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A map that flattens the plane has no inverse: the result then takes every point to not-a-number.
    Transform inverse() const;

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), alpha};
    }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace morvask
