// Fuzzes the reading of an earlier device's memory file, on the game's own tables
// (so the keys are the `transfer` table's and the checks the real import's).
// Besides never crashing, a file that passes must hold nothing a record cannot take.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/console.hpp"
#include "core/tables.hpp"
#include "game/memory_import.hpp"

namespace {

const nubra::Tables& tables() {
    static const nubra::Tables* t = [] {
        nubra::console().set_echo(false);
        auto* made = new nubra::Tables(NUBRA_FUZZ_DATA_DIR);
        // The game's tables must be there, or the fuzzer would only meet missing keys.
        for (const char* name : {"transfer", "species", "personalities"})
            if (made->get(name).size() == 0) std::abort();
        return made;
    }();
    return *t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nubra::Table& transfer = tables().get("transfer");
    const nubra::Table& species = tables().get("species");
    const nubra::Table& personalities = tables().get("personalities");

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
