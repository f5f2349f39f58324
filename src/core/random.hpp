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
    // Uniform real in [lo, hi).
    double real_range(double lo, double hi) { return lo + (hi - lo) * real(); }

    // Queue values that the next draws return, in order (range and u32 take whole
    // numbers; real takes them divided by 1e6 when pushed with push_real).
    void push(int64_t v) { scripted_.push_back(v); }
    void push_real(double v) { scripted_real_.push_back(v); }
    void clear_script() {
        scripted_.clear();
        scripted_real_.clear();
    }
    size_t scripted_left() const { return scripted_.size() + scripted_real_.size(); }
    // How many draws of any kind were made so far (tests count a rule's rolls).
    uint64_t draws() const { return draws_; }

private:
    std::mt19937_64 gen_;
    std::deque<int64_t> scripted_;
    std::deque<double> scripted_real_;
    uint64_t draws_ = 0;
};

// One random source for the whole run.
Random& rng();

}  // namespace nubra
