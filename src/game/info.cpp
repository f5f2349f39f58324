/*
 * Turns raw records into the figures the screens show, and changes the game in put_back_held and
 * release alone. Both finish their checks before they touch the pouch, the hand or the party, so a
 * refusal leaves those as they were. Both also need selection cell 0 for a list of slots, so each
 * copies the cell, reads the list and restores the copy before making its change.
 */
#include "game/info.hpp"

#include <cmath>
#include <cstdio>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/home_life.hpp"
#include "game/items.hpp"
#include "game/party.hpp"

namespace nubra::info {

namespace {

// Sums and products of counters a damaged save may have made huge stop at the
// ends of the range instead of wrapping.
using ops::sat_add;
using ops::sat_mul;
using ops::sat_sub;

// Without `games` the optional stays empty, which a page can tell apart from a count of 0.
Records read_records(Ref r, bool games) {
    Records out;
    out.battles = r["Battles"].i();
    out.wins = r["Wins"]["Battles"].i();
    out.tourney = r["Tourney"].i();
    out.arena = r["Arena"].i();
    out.tower = r["Tower"].i();
    out.tasks = sat_add(r["Quests"].i(), r["Missions"].i());
    out.tours = r["Tours"].i();
    out.event = r["Event"].i();
    if (games) out.games = sat_add(r["Games"].i(), r["Trained"].i());
    return out;
}

}  // namespace

// 600 days give 2 years, 255 give 0.
int64_t age_years(const Value& age) { return age.i() / kDaysAYear; }

// Goes negative when EXP already exceeds the cost and level_up has not run: level 5 with 200 EXP
// gives 80 - 200 = -120.
Value exp_to_go(const Value& level, const Value& exp) {
    if (level.is_real() || exp.is_real()) return Value(16 * level.r() - exp.r());
    return Value(sat_sub(sat_mul(16, level.i()), exp.i()));
}

std::string number_text(const Value& v) {
    if (!v.is_real()) return std::to_string(v.i());
    const double r = v.r();
    if (!std::isfinite(r)) return "0";
    // The bound keeps the cast within int64_t, which ends near 9.22e18.
    if (r == std::trunc(r) && std::fabs(r) < 9e18) return std::to_string(int64_t(r));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // Once the zeros are gone a bare point may remain: 3.999 prints as "4.00", shrinks to "4." and
    // ends as "4".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

RankShown rank_shown(Global& g) {
    RankShown out;
    Ref core = g.N()["Core"];
    out.rank = core["Rank"].i();
    out.rank_exp = core["RankEXP"].get();
    out.complete = out.rank >= kCompleteRank;
    if (out.complete) return out;
    // The rank-up compares RankEXP with the next row's threshold; showing the
    // same row keeps the target shown and the one tested the same.
    const Table& ranks = g.table("ranks");
    // Rank 3 shows the threshold of row 4. The saturating add keeps a huge negative or positive
    // rank from wrapping.
    const int64_t row = sat_add(out.rank, 1);
    if (ranks.has_row(row))
        out.threshold = ranks.cell(row, "Threshold").i();
    else
        console().err("Keeper's profile: rank " + std::to_string(out.rank) + " has no row " + std::to_string(row) +
                      " in table ranks; no threshold shown");
    return out;
}

Records creature_records(Global& g, int64_t slot) { return read_records(home::creature(g, slot)["Records"], true); }

Records keeper_records(Global& g) { return read_records(g.N()["Player"]["Records"], false); }

bool holds_creature(Global& g, const Value& slot) {
    // The kind is tested before the number is used, and the range before the party is indexed.
    if (!slot.is_int() || slot.i() < 1 || slot.i() > kPartySlots) return false;
    return home::creature(g, slot.i())["Core"]["Species"].i() != -1;
}

bool put_back_held(Global& g) {
    const int64_t active = home::active_slot(g);
    if (active < 0) return false;
    Ref held = home::creature(g, active)["Core"]["HeldItem"];
    const Value hand = held.get();
    const int64_t item = ops::stack_item(hand);
    if (item == -1) return false;
    // Anything but a list of five counts as 0, which the test below refuses.
    const int64_t count = hand.is_list() && hand.list().size() == 5 ? ops::stack_count(hand) : 0;
    if (!g.table("items").has_row(item) || count < 1) {
        console().err("Held item: party slot " + std::to_string(active) + " holds " + ops::shown(hand) +
                      ", no stack of a known item; it stays in hand");
        return false;
    }

    // The roll-calls borrow selection cell 0.
    const Value cell = g.selected()[0].get();
    int64_t onto = -1;
    items::pouch_filled(g);
    for (const Value& s : g.selected()[0].list()) {
        const Value& st = g.N()["Pouch"][Key(s.i())].get();
        if (ops::stack_item(st) != item) continue;
        int64_t sum = 0;
        // A sum that does not fit refuses the whole move; no other stack or empty slot is tried.
        if (__builtin_add_overflow(ops::stack_count(st), count, &sum)) {
            console().err("Held item: pouch slot " + std::to_string(s.i()) + " cannot take " + std::to_string(count) +
                          " more; it stays in hand");
            g.selected()[0].set(cell);
            return false;
        }
        // The slot number is copied out because the list it comes from is replaced when the cell
        // is restored.
        onto = s.i();
        break;
    }
    const bool join = onto != -1;
    if (!join) {
        // Asks for the empty slots only when no stack matched, since this list takes the place of
        // the filled one in the same cell.
        items::pouch_check(g);
        const List& empty = g.selected()[0].list();
        if (!empty.empty()) onto = empty.front().i();
    }
    g.selected()[0].set(cell);
    if (onto == -1) return false;  // a full pouch with no stack of this item

    // The unit keeps the uses it has left: holding and taking back never refills it.
    Ref stack = g.N()["Pouch"][Key(onto)];
    stack.set(join ? items::joined(stack.get(), hand, g.table("items").cell(item, "Uses").i()) : hand);
    console().out("Added to Item Pouch!");
    // Emptied once the pouch has the stack; without this the item would be in both places.
    held.set(Global::empty_stack());
    return true;
}

Release release(Global& g, int64_t slot) {
    if (!holds_creature(g, Value(slot))) {
        console().err("Release: party slot " + std::to_string(slot) + " holds no creature; nothing released");
        return Release::Refused;
    }
    const Value cell = g.selected()[0].get();
    g.role_call();
    const bool last = g.selected()[0].list().size() <= 1;
    g.selected()[0].set(cell);
    if (last) return Release::Refused;  // the party's last creature stays

    Ref active = g.N()["Core"]["Active"];
    // Settled before death_active blanks the slot. An Active that is not a whole number matches no
    // slot.
    const bool was_active = active.get().is_int() && active.i() == slot;
    death_active(g, slot);
    if (!was_active) return Release::Other;
    // Has to follow death_active, so that the released creature no longer counts among the living.
    active.set(Value(last_living_slot(g)));
    return Release::Active;
}

}  // namespace nubra::info
