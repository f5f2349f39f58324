/*
 * Carries a quest from the board to its payment through the save and the scratch record.
 * accept_offer copies an offer into a slot, where an ID of -1 means free. start_venture or deliver
 * then makes the scratch record and writes the slot number into it, and finish reads that number
 * back, pays and has the slot emptied. A refused call returns 0 or false, mostly with a line on
 * the error stream.
 */
#include "game/quests.hpp"

#include <string>
#include <utility>

#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/rewards.hpp"

namespace nubra::quests {

using namespace ops;

namespace {

constexpr int64_t kStockSlots = 50;
constexpr int64_t kStepsPerSize = 8;

std::string cell_text(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_int()) return std::to_string(v.i());
    if (v.is_real()) return shown(v);
    return "";
}

// A cell of row `row`, or "?" (with a line on the error stream) when the table lacks it.
std::string named(Global& g, const char* table, int64_t row, const char* column) {
    const Table& t = g.table(table);
    if (!t.has_row(row)) {
        console().err("Quest: " + std::string(table) + " has no row " + std::to_string(row));
        return "?";
    }
    return cell_text(t.cell(row, column));
}

// Slots count from 1, so 0 can stand for no slot: free_slot returns it, and finish turns a slot
// cell that is not whole into 0 to have it refused here.
bool in_slots(int64_t slot) { return slot >= 1 && slot <= kSlots; }

}  // namespace

const Value& offer(Global& g, int64_t n) { return g.N()["Tray"]["Quests"][Key(n)].get(); }

const Value& held(Global& g, int64_t slot) { return g.N()["Quests"][Key(slot)].get(); }

std::string target_kind(Global& g, const Value& quest) {
    const int64_t id = quest["ID"].i();
    const Table& t = g.table("quests");
    if (!t.has_row(id)) return "";
    return cell_text(t.cell(id, "Target"));
}

// The kind picks the table in which the quest's number is a row; a zone goes by Location, not
// Target. A known kind whose row is missing gives "?", so nullopt is left for other kinds.
std::optional<std::string> target_text(Global& g, const Value& quest) {
    const std::string kind = target_kind(g, quest);
    const int64_t target = quest["Target"].i();
    if (kind == "Zone") return named(g, "areas", quest["Location"].i(), "ShortName");
    if (kind == "Species" || kind == "Citizen") return named(g, "species", target, "Species");
    if (kind == "Item") return named(g, "items", target, "Label");
    return std::nullopt;
}

int64_t free_slot(Global& g) {
    for (int64_t s = 1; s <= kSlots; ++s)
        if (held(g, s)["ID"].i() == -1) return s;
    return 0;
}

bool any_taken(Global& g) {
    for (int64_t s = 1; s <= kSlots; ++s)
        if (held(g, s)["ID"].i() != -1) return true;
    return false;
}

int64_t accept_offer(Global& g, int64_t n) {
    if (n < 1 || n > kOffers) {
        console().err("Quest: the board has no offer " + std::to_string(n) + "; nothing taken");
        return 0;
    }
    const int64_t slot = free_slot(g);
    if (slot == 0) return 0;
    // A copy: the offer drawn anew later leaves the taken quest as it is.
    Value copy = offer(g, n);
    g.N()["Quests"][Key(slot)].set(std::move(copy));
    return slot;
}

bool start_venture(Global& g, int64_t slot) {
    if (!in_slots(slot)) {
        console().err("Quest: no quest slot " + std::to_string(slot) + "; no venture");
        return false;
    }
    const int64_t area = held(g, slot)["Location"].i();
    const Table& areas = g.table("areas");
    if (!areas.has_row(area)) {
        console().err("Quest: the quest in slot " + std::to_string(slot) + " names area " + std::to_string(area) +
                      ", not in the areas table; no venture");
        return false;
    }
    // Made only after both checks, so a refused start leaves the scratch record as it was.
    g.temp_venture();
    g.temp()["Location"].set(area);
    g.temp()["Rank"].set(areas.cell(area, "Rank"));
    const Value& size = areas.cell(area, "Size");
    // A Size of 5 gives 5 * 8 = 40 steps.
    g.temp()["Steps"].set(ops::times(size, kStepsPerSize));
    g.temp()["Quest"]["isActive"].set(true);
    g.temp()["Quest"]["Slot"].set(slot);
    return true;
}

int64_t deliver(Global& g, int64_t slot) {
    if (!in_slots(slot)) return 0;
    const int64_t item = held(g, slot)["Target"].i();
    const Table& items = g.table("items");
    if (!items.has_row(item)) {
        console().err("Quest: the quest in slot " + std::to_string(slot) + " asks for item " + std::to_string(item) +
                      ", not in the items table; nothing handed over");
        return 0;
    }
    const int64_t uses = items.cell(item, "Uses").i();
    // One pass in slot order, where either way of serving ends the search: a stack of two with an
    // opened unit in slot 2 serves before a whole unit in slot 5.
    for (int64_t s = 1; s <= kStockSlots; ++s) {
        const Value st = g.N()["Inventory"][Key(s)].get();
        if (stack_item(st) != item) continue;
        if (stack_uses(st) == uses) {
            nubra::items::use_item(g, s, "Inventory");
        } else if (stack_count(st) >= 2) {
            // Element 1 of a stack is its count: 3 becomes 2, and the uses left on the opened unit
            // stay.
            g.N()["Inventory"][Key(s)].mut().at_mut(1) = stack_count(st) - 1;
        } else {
            continue;  // its only unit is partly used
        }
        // Reached only once a unit has been taken; finish later finds the quest by this slot
        // number.
        g.temp_venture();
        g.temp()["Quest"]["Slot"].set(slot);
        return s;
    }
    return 0;
}

std::string lapse_text(const Value& lapse) {
    const std::string n = cell_text(lapse);
    return n + (whole(lapse) && lapse.i() == 1 ? " Day" : " Days");
}

// Rank 1 reads row 0, the same shift as in rewards::pay_quest, so the amount shown matches the one
// paid.
std::string reward_text(Global& g, int64_t rank) {
    const Table& ranks = g.table("ranks");
    if (rank < 1 || !ranks.has_row(rank - 1)) {
        console().err("Quest: a quest of rank " + std::to_string(rank) + " has no row in the ranks table; no pay");
        return "-";
    }
    return cell_text(ranks.cell(rank - 1, "Cash")) + " Cash";
}

int finish(Global& g) {
    for (Ref records : {g.T()["Records"], g.N()["Records"]}) records["Quests"].set(plus(records["Quests"].get(), 1));
    const Value& cell = g.temp()["Quest"]["Slot"].get();
    const int64_t slot = whole(cell) ? cell.i() : 0;
    if (!in_slots(slot) || held(g, slot)["ID"].i() == -1) {
        console().err("Quest: the finished quest's slot " + shown(cell) + " holds no quest; nothing paid");
        return 0;
    }
    // The order matters: the pay comes first so that rank_up counts the new experience, and the
    // slot is emptied last because its Rank is read here. delete_quest takes the slot from the
    // first selection cell.
    rewards::pay_quest(g, held(g, slot)["Rank"].i());
    const int gained = rewards::rank_up(g);
    g.selected()[0].set(Value(slot));
    quests::delete_quest(g);
    return gained;
}

}  // namespace nubra::quests
