// The game's random source: seedable, and scriptable so that tests can force the
// exact draws at a rule's boundaries.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace nubra {

class Random {
public:
    explicit Random(uint64_t seed = 0x4e75627261ULL) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    // Uniform whole number in [lo, hi], both ends included. A scripted value is
    // returned as it is (clamped into the range) before any real draw.
    int64_t range(int64_t lo, int64_t hi);
    // A full unsigned 32-bit draw.
    uint32_t u32();
    // Uniform real in [0, 1).
    double real();

    // Queue whole numbers that the next draws of range and u32 return, in order.
    void push(int64_t v) { scripted_.push_back(v); }
    void clear_script() { scripted_.clear(); }
    size_t scripted_left() const { return scripted_.size(); }
    // How many draws of any kind were made so far (tests count a rule's rolls).
    uint64_t draws() const { return draws_; }

private:
    std::mt19937_64 gen_;
    std::deque<int64_t> scripted_;
    uint64_t draws_ = 0;
};

// One random source for the whole run.
Random& rng();

}  // namespace nubra
