// Small helpers shared by the operations of the game state.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/saturate.hpp"
#include "core/serial.hpp"
#include "core/value.hpp"

namespace nubra::ops {

using ::nubra::sat_add;
using ::nubra::sat_mul;
using ::nubra::sat_sub;

// `x` as a whole number when it is one that the whole numbers hold exactly.
inline std::optional<int64_t> exact_whole(double x) {
    // -2^63 is held, 2^63 is not; both are exact doubles.
    if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0) || x != std::trunc(x)) return std::nullopt;
    return static_cast<int64_t>(x);
}

// An amount (money, units of a stack, a supply, experience) `v` moved by `d`.
// Whole and whole stay whole by saturated whole arithmetic, never through a real;
// a real comes in only where a fraction is present, and a whole amount whose sum
// comes back whole is whole again (money that was whole keeps its kind until a
// half arrives). A real sum is held inside the finite numbers and a step that is
// not a finite number is not taken; `held` is set in either case, as when a whole
// sum stops at an end.
inline Value add_amount(const Value& v, const Value& d, bool* held = nullptr) {
    const std::optional<int64_t> whole_step = d.is_real() ? exact_whole(d.r()) : std::optional<int64_t>(d.i());
    if (!v.is_real() && whole_step) return Value(sat_add(v.i(), *whole_step, held));
    if (!std::isfinite(d.r())) {
        if (held) *held = true;
        return v;
    }
    const double sum = v.r() + d.r();
    if (!std::isfinite(sum)) {
        if (held) *held = true;
        return Value(sum > 0 ? DBL_MAX : -DBL_MAX);
    }
    if (!v.is_real())
        if (std::optional<int64_t> w = exact_whole(sum)) return Value(*w);
    return Value(sum);
}

// The same, with a line naming `what` when the amount stops at an end or a step
// that is no number is refused.
inline Value add_amount(const Value& v, const Value& d, std::string_view what) {
    bool held = false;
    Value out = add_amount(v, d, &held);
    if (held)
        console().err(std::string(what) + " stops at " + serialize(out) + ": moved by " + serialize(d) + " from " +
                      serialize(v) + " it would pass the end of what it can hold");
    return out;
}

// The amount `d` taken away rather than added.
inline Value negated(const Value& d) { return d.is_real() ? Value(-d.r()) : Value(sat_sub(0, d.i())); }

// `count` units at `price` each: whole by whole stays whole and saturates.
inline Value times(const Value& price, int64_t count, bool* held = nullptr) {
    if (!price.is_real()) return Value(sat_mul(price.i(), count, held));
    const double p = price.r() * static_cast<double>(count);
    if (!std::isfinite(p)) {
        if (held) *held = true;
        return Value(p > 0 ? DBL_MAX : p < 0 ? -DBL_MAX : 0.0);
    }
    return Value(p);
}

// Whether `money` covers `price`: compared as whole numbers when both are.
inline bool covers(const Value& money, const Value& price) {
    if (!money.is_real() && !price.is_real()) return money.i() >= price.i();
    return money.r() >= price.r();
}

// `v` + `d` (a count, an age, days), keeping a real number real.
inline Value plus(const Value& v, int64_t d) { return add_amount(v, Value(d)); }

// `v` + `d` for a real step: a whole number stays whole when the sum is whole.
inline Value plus_real(const Value& v, double d) { return add_amount(v, Value(d)); }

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
