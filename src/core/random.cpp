/*
 * Whole-number draws take queued values first and then the generator; real() leaves the queue
 * alone.
 */
#include "core/random.hpp"

#include <algorithm>

namespace nubra {

int64_t Random::range(int64_t lo, int64_t hi) {
    ++draws_;
    // Both clamp and the distribution need lo <= hi, so reversed ends are swapped.
    if (hi < lo) std::swap(lo, hi);
    if (!scripted_.empty()) {
        int64_t v = scripted_.front();
        scripted_.pop_front();
        // A scripted 9 drawn for [1, 6] gives 6.
        return std::clamp(v, lo, hi);
    }
    std::uniform_int_distribution<int64_t> d(lo, hi);
    return d(gen_);
}

uint32_t Random::u32() {
    ++draws_;
    if (!scripted_.empty()) {
        int64_t v = scripted_.front();
        scripted_.pop_front();
        return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX));
    }
    return static_cast<uint32_t>(gen_() >> 32);
}

double Random::real() {
    ++draws_;
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

Random& rng() {
    static Random r;
    return r;
}

}  // namespace nubra
