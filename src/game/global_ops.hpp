// Small helpers shared by the operations of the game state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/serial.hpp"
#include "core/value.hpp"

namespace nubra::ops {

// `a` + `b` held at the ends of the whole numbers: a forged record never overflows.
inline int64_t sat_add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

// `v` + `d`, keeping a real number real (an age or money may carry a fraction).
inline Value plus(const Value& v, int64_t d) {
    if (v.is_real()) return Value(v.r() + static_cast<double>(d));
    return Value(sat_add(v.i(), d));
}

// `v` + `d` for a real step: a whole number stays whole when the sum is whole
// (money that was whole keeps its kind until a half arrives).
inline Value plus_real(const Value& v, double d) {
    if (v.is_real()) return Value(v.r() + d);
    double whole = static_cast<double>(v.i()) + d;
    if (whole == static_cast<double>(static_cast<int64_t>(whole))) return Value(static_cast<int64_t>(whole));
    return Value(whole);
}

// One element of a non-empty list, each equally likely.
inline int64_t pick(const std::vector<int64_t>& list) {
    return list[static_cast<size_t>(rng().range(0, static_cast<int64_t>(list.size()) - 1))];
}

inline bool contains(const std::vector<int64_t>& list, int64_t v) {
    for (int64_t x : list)
        if (x == v) return true;
    return false;
}

// A value shown in a message, kept short.
inline std::string shown(const Value& v) {
    std::string s = serialize(v);
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// A whole number held as a whole or as a real without a fraction.
inline bool whole(const Value& v) { return v.is_int() || (v.is_real() && v.r() == static_cast<double>(v.i())); }

// Item stack positions.
inline int64_t stack_item(const Value& s) { return s.is_list() && !s.list().empty() ? s.at(0).i() : -1; }
inline int64_t stack_count(const Value& s) { return s.at(1).i(); }
inline int64_t stack_uses(const Value& s) { return s.at(2).i(); }

}  // namespace nubra::ops
