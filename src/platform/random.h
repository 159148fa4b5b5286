#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace suns {

/// The bounds of a uniform draw.
struct Range {
    double from = 0;
    double to = 0;

    friend constexpr Range operator*(Range range, double factor) { return {range.from * factor, range.to * factor}; }
};

/// The game's one source of chance (SplitMix64). A seeded source gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    static Random from_entropy();

    /// Takes a fresh seed from the system. Does nothing on a source that was given its seed.
    void reseed();

    /// From `from` up to, but not including, `to`. The bounds may come in either order.
    double uniform(double from, double to) {
        return from + (to - from) * (static_cast<double>(next() >> 11) * 0x1p-53);
    }
    double uniform(Range range) { return uniform(range.from, range.to); }

    /// The whole part of a uniform draw.
    double whole(double from, double to) { return std::floor(uniform(from, to)); }

    /// 0 to `count` - 1.
    int index(int count) { return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(count)) >> 32); }

    double angle() { return uniform(0, 360); }

    /// A value listed twice is twice as likely.
    template <class T>
    T one_of(std::initializer_list<T> values) {
        return values.begin()[index(static_cast<int>(values.size()))];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
    bool takes_entropy_ = false;
};

}  // namespace suns
