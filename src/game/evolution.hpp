// Evolution: the species a creature may become at the special place (through its
// line in the alts table, or the fixed table of the doll and Lox lines) or by the
// store's paid upgrade, and what becoming it changes.
#pragma once

#include <cstdint>
#include <optional>

namespace nubra {

class Global;

namespace evolution {

inline constexpr int64_t kUpgradePrice = 10000;
inline constexpr int64_t kMinutes = 120;

// One or two species a creature may become.
struct Targets {
    int64_t first = -1;
    int64_t second = -1;  // -1: a single target
    bool solo() const { return second < 0; }
};

// The targets of the alternate evolution for a creature of `species`; nothing
// (with a line on the error stream) when the species, its line, the target line
// or the column of its variant is missing, or names no species.
std::optional<Targets> alternate(Global& g, int64_t species);
// The targets of the paid upgrade (the doll line, 147 to 151); nothing for
// another species.
std::optional<Targets> upgrade(Global& g, int64_t species);

// The end of an evolution of the creature in `slot`, now of its new species:
// hunger and energy full, the age its form gives, and the two hours it took.
void finish(Global& g, int64_t slot);

}  // namespace evolution
}  // namespace nubra
