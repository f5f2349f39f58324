/*
 * Moves creatures between the party and files through a fixed order of writes. Both directions
 * change the records in memory, save with save_team and put back copies taken beforehand when that
 * save fails. The journal ties the seal's functions together: seal_active writes and removes it,
 * can_seal refuses while one exists, and finish_interrupted_seal settles one left behind. A
 * creature is recognised by its `Token`, not by its slot or nickname.
 */
#include "game/transfer.hpp"

#include <optional>
#include <string>
#include <system_error>

#include "core/console.hpp"
#include "core/vault.hpp"
#include "game/creature_file.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"
#include "game/party.hpp"

namespace nubra::transfer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournal = "SEALING.NBR";

bool present(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present.
    return fs::exists(fs::symlink_status(p, ec));
}

void drop_journal(const Global& g) {
    std::string why;
    if (!remove_file(journal_path(g), &why))
        console().err("Seal journal " + journal_path(g).string() + " could not be removed: " + why);
}

// Whether a party in a saved slot holds a creature of this token.
bool holds_token(const Value& slot_record, const Value& token) {
    const Value& party = slot_record["Party"];
    if (!party.is_dict()) return false;
    for (const auto& [key, entry] : party.dict()) {
        const Value& core = entry["Core"];
        // A Species of -1 marks a blank slot, whose token must not count as a match.
        if (core["Species"].is_int() && core["Species"].i() != -1 && core["Token"] == token) return true;
    }
    return false;
}

}  // namespace

fs::path journal_path(const Global& g) { return g.config().user_dir / kJournal; }

bool can_seal(Global& g) {
    const int64_t slot = home::active_slot(g);
    if (slot < 0 || last_living_slot(g) < 0) return false;
    int64_t living = 0;
    // Each comparison adds 0 or 1, which makes `living` the number of occupied slots.
    for (int64_t s = 1; s <= kPartySlots; ++s) living += g.N()["Party"][Key(s)]["Core"]["Species"].i() != -1;
    if (living < 2) return false;  // the last creature of the party stays
    std::optional<fs::path> file = creature_file_path(g, g.N()["Party"][Key(slot)]["Core"]["Nickname"].s());
    if (!file) return false;
    if (present(*file)) {
        console().err("Creature file " + file->string() + " holds a creature sealed earlier; this one is not sealed");
        return false;
    }
    if (present(journal_path(g))) {
        console().err("Seal journal " + journal_path(g).string() +
                      " is still there; no creature is sealed until it goes");
        return false;
    }
    return true;
}

bool seal_active(Global& g) {
    if (!can_seal(g)) return false;
    const int64_t slot = home::active_slot(g);
    // Taken before death_active blanks the slot, because both the journal and the creature file
    // are written from it.
    const Value creature = g.N()["Party"][Key(slot)].get();
    const std::optional<fs::path> file = creature_file_path(g, creature["Core"]["Nickname"].s());
    if (!file) return false;
    // Only the file name of the slot is stored; finish_interrupted_seal joins it to the user
    // directory again.
    const Value journal = Dict{{"Slot", g.SavePath.filename().string()}, {"Creature", creature}};
    // The journal has to be written before anything in memory changes, so a failure here leaves
    // nothing to undo.
    if (!g.write_record_file(journal_path(g), journal)) return false;

    const Value kept_nubra = g.Nubra, kept_tavik = g.Tavik;
    death_active(g, slot);
    Ref active = g.N()["Core"]["Active"];
    active.set(Value(-1));
    // Asked after death_active, so the slot found is the highest among the creatures that remain;
    // can_seal made sure there is at least one.
    active.set(Value(last_living_slot(g)));
    g.skip_time(kMinutes);
    if (!g.save_team()) {
        // Not sealed: everything as it was.
        g.Nubra = kept_nubra;
        g.Tavik = kept_tavik;
        drop_journal(g);
        return false;
    }
    // Sealed: the slot no longer holds it. From here the journal keeps it until
    // its own file does.
    if (!write_creature_file(g, creature)) {
        console().err("The sealed creature waits in " + journal_path(g).string() +
                      "; its creature file is written at the next start");
        // Still a success, because the saved slot no longer holds the creature. The journal stays,
        // and can_seal refuses further seals until it is gone.
        return true;
    }
    drop_journal(g);
    return true;
}

int64_t call_back(Global& g, CreatureFile file) {
    Ref party = g.N()["Party"];
    const Value& token = file.record["Core"]["Token"];
    int64_t slot = -1;
    // The `slot < 0` condition ends the search at the first match.
    for (int64_t s = 1; s <= kPartySlots && slot < 0; ++s) {
        Ref core = party[Key(s)]["Core"];
        if (core["Species"].i() != -1 && core["Token"].get() == token) slot = s;
    }
    const bool twin = slot >= 0;
    if (!twin) slot = free_slot(g);
    if (slot < 0) return -1;

    const Value kept = g.Nubra;
    // Read before the move below empties the record. `token` refers into that same record and must
    // not be used after the move either.
    const std::string nickname = file.record["Core"]["Nickname"].s();
    party[Key(slot)].set(std::move(file.record));
    g.N()["Core"]["Active"].set(Value(slot));
    if (!g.save_team()) {
        g.Nubra = kept;  // not called back: the file keeps it
        return -1;
    }
    if (twin)
        console().out(nickname + " was still in party slot " + std::to_string(slot) +
                      ": the one from its file takes its place");
    // Should the file stay, the slot holds the creature all the same, and calling
    // it back again only puts it in its own place.
    delete_creature_file(file.path);
    return slot;
}

void finish_interrupted_seal(const Global& g) {
    const fs::path jp = journal_path(g);
    if (!present(jp)) return;
    std::optional<Value> journal = g.read_record_file(jp);
    if (!journal) {
        console().err("Seal journal " + jp.string() + " cannot be read; it is left where it is");
        return;
    }
    const Value& creature = (*journal)["Creature"];
    const std::string slot_name = (*journal)["Slot"].s();
    std::string why;
    // The record comes from disk, so it is checked before any file is written from it.
    if (!check_creature_record(g, creature, &why)) {
        console().err("Seal journal " + jp.string() + ": " + why + "; it is left where it is");
        return;
    }
    if (!plain_file_name(slot_name)) {
        console().err("Seal journal " + jp.string() + " names no slot; it is left where it is");
        return;
    }
    const fs::path slot_path = g.config().user_dir / slot_name;
    // A slot file that does not exist cannot hold the creature, so it is treated like one saved
    // without it and the creature file is written.
    if (present(slot_path)) {
        std::optional<Value> saved = g.read_record_file(slot_path);
        if (!saved) {
            console().err("Seal journal " + jp.string() + ": its slot cannot be read; it is left where it is");
            return;
        }
        if (holds_token(*saved, creature["Core"]["Token"])) {
            // Cut short before the slot was saved: the creature never left.
            console().err("A seal cut short was undone: " + creature["Core"]["Nickname"].s() + " stays in the party");
            drop_journal(g);
            return;
        }
    }
    const std::optional<fs::path> file = creature_file_path(g, creature["Core"]["Nickname"].s());
    // The seal may also have been cut short after its creature file was written but before the
    // journal went; writing the same record again then ends in the same state.
    if (!file || !g.write_record_file(*file, creature)) {
        console().err("Seal journal " + jp.string() + ": the creature file cannot be written; it is left where it is");
        return;
    }
    console().err("A seal cut short was finished: " + file->string());
    // The journal goes last, so a start cut short before this point finds it again and repeats the
    // work.
    drop_journal(g);
}

}  // namespace nubra::transfer
