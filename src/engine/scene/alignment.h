#pragma once

namespace morvask {

/// The edge at which something is aligned. In a placement `None` leaves that axis as it is; a text takes it as the
/// left or the top.
enum class H { None, Left, Center, Right };
enum class V { None, Top, Middle, Bottom };

/// The left edge of something aligned in a box that is `spare` wider than it.
constexpr double alignedX(H align, double spare) {
    return align == H::Right ? spare : align == H::Center ? spare / 2 : 0;
}

/// The bottom edge of something aligned in a box that is `spare` higher than it.
constexpr double alignedY(V align, double spare) {
    return align == V::Bottom ? 0 : align == V::Middle ? spare / 2 : spare;
}

}  // namespace morvask
