// Reading the memory file of an earlier device (`memory.tvk`): an INI file whose
// section "Data" holds the fields of two creatures under the keys that the
// `transfer` table names (column "1" for the first creature, "2" for the second;
// the row is the field). The file comes from outside the game: everything in it
// is checked before anything reaches a record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables.hpp"

namespace nubra {

// One creature as the earlier device kept it, its personality already mapped to
// this game's personality id.
struct RememberedCreature {
    int64_t species = -1;
    int64_t gender = 0;
    int64_t level = 1;
    int64_t exp = 0;
    int64_t personality = 0;
    int64_t birthday = 1;
    int64_t birthmonth = 1;
    int64_t mood = 0;
    int64_t bond = 0;
    bool readable = false;  // species and gender read, so the creature can be shown
};

struct MemoryReading {
    std::array<RememberedCreature, 2> creatures;
    // Why the import is refused, one line each; empty when both creatures pass.
    std::vector<std::string> problems;
    bool passed() const { return problems.empty(); }
};

struct MemoryTables {
    const Table& transfer;
    const Table& species;
    const Table& personalities;
};

// The fields of the `transfer` table by row.
enum class MemoryField : int {
    Species = 0,
    Gender = 1,
    Level = 3,
    Exp = 4,
    Personality = 5,
    Birthday = 6,
    Birthmonth = 7,
    Mood = 8,
    Bond = 9,
};

// Reads and checks the file's text. Pure: no files, no console, no records.
MemoryReading read_memory(std::string_view ini_text, const MemoryTables& tables);

}  // namespace nubra
