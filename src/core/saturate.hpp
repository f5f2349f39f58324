// Whole-number arithmetic that a forged record can never overflow.
#pragma once

#include <cstdint>

namespace nubra {

// Whole-number sums, differences and products held at the ends of the whole
// numbers: a forged record never overflows. `held` is set when one was held.
inline int64_t sat_add(int64_t a, int64_t b, bool* held = nullptr) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    if (held) *held = true;
    return b > 0 ? INT64_MAX : INT64_MIN;
}
inline int64_t sat_sub(int64_t a, int64_t b, bool* held = nullptr) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    if (held) *held = true;
    return b < 0 ? INT64_MAX : INT64_MIN;
}
inline int64_t sat_mul(int64_t a, int64_t b, bool* held = nullptr) {
    int64_t out = 0;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    if (held) *held = true;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

}  // namespace nubra
