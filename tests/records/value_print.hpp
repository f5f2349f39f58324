// Readable values in test failure messages.
#pragma once

#include <ostream>

#include "core/serial.hpp"
#include "core/value.hpp"

namespace nubra {
inline void PrintTo(const Value& v, std::ostream* os) {
    std::string s = serialize(v);
    *os << (s.size() > 300 ? s.substr(0, 300) + "..." : s);
}
}  // namespace nubra
