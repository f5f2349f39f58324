// Fuzzes the reading of an earlier device's memory file. Besides never crashing,
// a file that passes must hold nothing a record cannot take.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tables.hpp"
#include "game/memory_import.hpp"
#include "newgame/fixture_tables.hpp"

namespace {

nubra::Table load(const char* name, const std::string& csv) {
    auto t = nubra::parse_table(name, csv);
    if (!t) std::abort();
    return *t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const nubra::Table transfer = load("transfer", nubra::test::newgame::kTransferCsv);
    static const nubra::Table species = load("species", nubra::test::newgame::species_csv());
    static const nubra::Table personalities = load("personalities", nubra::test::newgame::personalities_csv());

    std::string_view text(reinterpret_cast<const char*>(data), size);
    nubra::MemoryReading r = nubra::read_memory(text, {transfer, species, personalities});
    if (!r.passed()) return 0;
    for (const nubra::RememberedCreature& c : r.creatures) {
        bool ok = species.has_row(c.species) && species.rows()[size_t(c.species)]["Update"].s() == "OG" &&
                  (c.gender == 0 || c.gender == 1) && c.level >= 1 && c.level <= 100 &&
                  personalities.has_row(c.personality) && c.birthday >= 1 && c.birthday <= 32 && c.birthmonth >= 1 &&
                  c.birthmonth <= 8 && c.mood <= 200 && c.bond <= 200 && c.readable;
        if (!ok) std::abort();
    }
    return 0;
}
