/*
 * Draws the Mersenne Twister sequence one word at a time and keeps a separate generator for looks.
 */
#include "base/random.h"

namespace morvask {
namespace {

constexpr int kShift = 397;

Random& looks() {
    static Random generator;
    return generator;
}

}  // namespace

void Random::setSeed(std::uint32_t seed) {
    state_[0] = seed;
    seeded_ = 1;
    index_ = 0;
}

std::uint32_t Random::next() {
    // The first draw fills the table up to word 397; each later one adds a word until all 624 are
    // seeded.
    for (; seeded_ < kStateSize && seeded_ <= index_ + kShift; ++seeded_) {
        const std::uint32_t previous = state_[seeded_ - 1];
        state_[seeded_] = 1812433253U * (previous ^ (previous >> 30)) + seeded_;
    }
    const int following = (index_ + 1) % kStateSize;
    const std::uint32_t mixed = (state_[index_] & 0x80000000U) | (state_[following] & 0x7fffffffU);
    std::uint32_t value = state_[(index_ + kShift) % kStateSize] ^ (mixed >> 1) ^ ((mixed & 1) * 0x9908b0dfU);
    // Renewed in place, because later draws wrap round and must read the new words.
    state_[index_] = value;
    index_ = following;

    value ^= value >> 11;
    value ^= (value << 7) & 0x9d2c5680U;
    value ^= (value << 15) & 0xefc60000U;
    return value ^ (value >> 18);
}

int Random::randomBetweenInt(int a, int b) {
    // An empty range draws nothing, so the sequence does not advance.
    if (b <= a) return a;
    // The 64-bit difference keeps a range wider than an int from overflowing.
    return static_cast<int>(std::int64_t{a} + next() % static_cast<std::uint32_t>(std::int64_t{b} - a));
}

double Random::randomBetweenFloat(double a, double b) {
    return a + (b - a) * (next() / 4294967296.0);
}

int random(int min, int max) {
    return looks().randomBetweenInt(min, max + 1);
}

double randomFloat(double min, double max) {
    return looks().randomBetweenFloat(min, max);
}

}  // namespace morvask
