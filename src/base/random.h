#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

/// `count` different elements in the order drawn; the whole list, unshuffled, when it holds fewer.
template <class T>
std::vector<T> randomSelect(std::vector<T> list, std::size_t count) {
    if (list.size() < count) return list;
    std::vector<T> drawn;
    while (drawn.size() < count) {
        const auto chosen = list.begin() + random(0, static_cast<int>(list.size()) - 1);
        drawn.push_back(std::move(*chosen));
        list.erase(chosen);
    }
    return drawn;
}

}  // namespace morvask
