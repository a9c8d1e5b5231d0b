#pragma once

#include <array>
#include <cstdint>

namespace morvask {

/// The seeded generator that client and server must agree on: the sequence of std::mt19937.
///
/// Its state is worked out as numbers are drawn, because a battle seeds a fresh generator and draws only a few hundred.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489) { setSeed(seed); }

    void setSeed(std::uint32_t seed);
    std::uint32_t next();

    /// From `a` up to but not including `b`; `a` when the range is empty.
    int randomBetweenInt(int a, int b);
    double randomBetweenFloat(double a, double b);

private:
    static constexpr int kStateSize = 624;

    std::array<std::uint32_t, kStateSize> state_;
    int seeded_;
    int index_;
};

/// For looks only: never the generator of a battle. Both bounds are included.
int random(int min, int max);
double randomFloat(double min, double max);

}  // namespace morvask
