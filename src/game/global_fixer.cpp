// Brings a save record made under an older data revision up to date, step by
// step, each step for the revisions that lack what it brings.
#include <cmath>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/party.hpp"
#include "game/quests.hpp"

namespace nubra {

using namespace ops;

// Upgrades a loaded save record in place and repairs its party. The revision is read once, and
// each step tests it on its own, so an old record falls through every step that applies, in
// ascending order: 12 runs all but the one for exactly 20. Nothing here writes the revision back.
// mend_loaded_party is separate: load_team calls it right after replacing the record.
void Global::update_fixer() {
    const double revision = peek({"Core", "Revision"}).r();

    if (revision <= 12) {
        auto add_tours = [](Ref records) {
            if (!records["Tours"].exists()) records["Tours"].set(0);
        };
        // The device record outlives any one save, so its count may already be in use; the
        // existence check keeps it from being zeroed.
        add_tours(N()["Records"]);
        add_tours(T()["Records"]);
        add_tours(N()["Player"]["Records"]);
        for (int64_t s = 1; s <= kPartySlots; ++s) add_tours(N()["Party"][Key(s)]["Records"]);
    }

    if (revision <= 18) {
        Dict pouch;
        for (int s = 1; s <= 10; ++s) pouch.set(s, empty_stack());
        Nubra["Pouch"] = Value(std::move(pouch));
    }

    if (revision == 20) quests::generate_quest(*this);

    if (revision <= 21) {
        if (peek({"Core", "RankEXP"}).r() < 0) own({"Core", "RankEXP"}) = 0;
    }

    // Revisions can carry a fraction: 22.9 still enters, 23 does not.
    if (revision <= 22.9) {
        const Value& old = peek({"Progress", "Tourney"});
        const Table& patch = table("tourneys_patch");
        // The old progress serves as a row number, so 3 or 3.0 is translated while 3.5 is left as
        // it is.
        if (whole(old) && patch.has_row(old.i()))
            own({"Progress", "Tourney"}) = patch.cell(old.i(), "Progress").i();
        else
            console().err("update_fixer: tourney progress " + shown(old) +
                          " has no row in the tourneys_patch table; progress kept");

        for (int64_t s = 1; s <= kPartySlots; ++s) {
            Value& core = own({"Party", s, "Core"});
            core["isDisciplinable"] = false;
            core["isObedient"] = false;
            core["isPraiseworthy"] = false;
            core["Emotion"] = "Ok";
        }
        console().out("Discipline and emotions patched!");

        if (!N()["Tray"]["Adopt"].exists()) {
            own({"Tray", "Adopt"}) = Dict{{"Species", List{62, 190, 191, 192, 193}},
                                          {"Gender", List{0, 1, 0, 1, 0}},
                                          {"Form", List{1, 1, 1, 1, 1}}};
            // Must follow the assignment, since it draws over the offers it finds in the tray.
            adopt_refresh();
        }

        quests::generate_quest(*this);
        // Emptied first because update_areas only appends and does not look for areas already
        // listed.
        own({"Core", "Daily", "Areas"}) = List{};
        update_areas();
    }

    // Every creature needs its own identity; empty slots get one too.
    for (int64_t s = 1; s <= kPartySlots; ++s) {
        // draw_token gives at least 1,000,000,000, so one draw ends the loop; a token already set
        // is kept.
        Value* token = &own({"Party", s, "Core", "Token"});
        while (token->i() == 0) *token = draw_token();
    }
}

void Global::mend_loaded_party() {
    Value& party = Nubra["Party"];
    if (!party.is_dict()) return;
    Dict& slots = party.dict_mut();
    for (size_t at = 0; at < slots.size();) {
        // Copied, because the entry holding the key is erased below.
        const Key key = (slots.begin() + std::ptrdiff_t(at))->first;
        if (key.is_int() && key.as_int() >= 1 && key.as_int() <= kPartySlots) {
            ++at;
            continue;
        }
        console().err("Save record: party slot " + key.to_string() + " is outside the party's slots 1 to " +
                      std::to_string(kPartySlots) + "; left out");
        // The next entry moves into this position, so the index stays put.
        slots.erase(key);
    }
    static const Value kDefaults = blank_creature()["Decay"];
    for (auto& [slot, creature] : slots) {
        Value& needs = creature["Decay"];
        if (!needs.is_dict()) continue;
        for (auto& [need, v] : needs.dict_mut()) {
            // Only NaN and the infinities are replaced; finite values pass, however large.
            if (!v.is_real() || std::isfinite(v.r())) continue;
            const Value& fallback = kDefaults[need];
            console().err("Save record: party slot " + slot.to_string() + " has need " + need.to_string() + " of " +
                          shown(v) + "; set back to " + shown(fallback.is_nil() ? Value(0) : fallback));
            v = fallback.is_nil() ? Value(0) : fallback;
        }
    }
}

}  // namespace nubra
