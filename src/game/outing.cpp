/*
 * Works on the team of a running outing, which lives in the Party record of the scratch data.
 * switch_held brings the members' held items in at "Start" and hands them back at "End"; in
 * between, spend_held and put_back change the leader's scratch stack, so the owner sees the result
 * only after "End". exchange swaps the two roles without touching the battlers, so
 * leader_to_battler has to run after it for battler 1 to match the new leader. quest_page changes
 * no record and only gathers what a status page shows.
 */
#include "game/outing.hpp"

#include <algorithm>
#include <utility>

#include "core/console.hpp"
#include "game/global_ops.hpp"
#include "game/items.hpp"
#include "game/party.hpp"
#include "game/team.hpp"

namespace nubra::outing {

namespace {

using items::kPouchSlots;
constexpr const char* kPouch = "Pouch";

Ref party(const Global& g) { return g.temp()["Party"]; }

bool is_party_slot(const Value& slot) { return ops::whole(slot) && slot.i() >= 1 && slot.i() <= kPartySlots; }

// A table cell as a line of text (a name, or a number).
std::string text_of(const Value& v) {
    if (v.is_text()) return v.s();
    if (v.is_number()) return std::to_string(v.i());
    return "";
}

}  // namespace

Ref leader(const Global& g) { return party(g)["Leader"]; }
Ref partner(const Global& g) { return party(g)["Partner"]; }
bool partner_set(const Global& g) { return partner(g)["isSet"].b(); }
bool partner_can_fight(const Global& g) { return partner_set(g) && partner(g)["Energy"].r() > 0; }

// A member that is neither the player nor in a party slot from 1 to 20 gets an empty name instead
// of a lookup with a bad slot.
std::string nickname(Global& g, const Value& member) {
    if (member["Type"].s() == "Player") return team::nickname(g, team::Who::Keeper());
    if (!is_party_slot(member["Slot"])) return "";
    return team::nickname(g, team::Who::Creature(member["Slot"].i()));
}

// Tested from the top down, so the first bound that holds decides: 60 gives 0, 59.5 gives 10 and
// 0.5 still gives 7.
int energy_pose(double energy) {
    if (energy >= 60) return 0;
    if (energy >= 30) return 10;
    if (energy > 0) return 7;
    return 14;
}

int choice_pose(double energy) {
    if (energy >= 60) return 10;
    if (energy >= 30) return 4;
    if (energy > 0) return 7;
    return 14;
}

void exchange(Global& g) {
    Ref p = g.temp()["Party"];
    std::swap(p["Leader"].mut(), p["Partner"].mut());
    // "Partner" is now the former leader's record, whose own flag need not be set; without this
    // line partner_set could miss it.
    p["Partner"]["isSet"].set(Value(true));
}

void leader_to_battler(Global& g) {
    Ref l = leader(g);
    Ref own = g.battlers()[1];
    for (const char* k : {"Type", "Species", "Gender", "Form"}) own[k].set(l[k].get());
    if (l["Type"].s() == "Party") own["Slot"].set(l["Slot"].get());
}

int64_t item_score(Global& g, int64_t item, int64_t species) {
    const Table& items = g.table("items");
    if (!items.has_row(item) || !g.table("species").has_row(species)) return 0;
    const std::string& type = items.cell(item, "Type").s();
    if (type != "Food" && type != "Drink") return 0;
    return care::food_score(g, item, species);
}

// The shares are divided as whole numbers before the cast, 3, 2 and 5, so an energy of 40 becomes
// 37, 38 or 45. A fine item at 98 gives 103, which is cut to 100.
double energy_after(double energy, care::FoodBand band) {
    switch (band) {
        case care::FoodBand::Severe: energy -= double(kEffect / 3); break;
        case care::FoodBand::Mild: energy -= double(kEffect / 4); break;
        case care::FoodBand::Fine: energy += double(kEffect / 2); break;
    }
    if (energy > 100) return 100;
    if (energy < 0) return 1;
    return energy;
}

// Changes the scratch stack in place; element 1 is the count, element 2 the uses left. With count
// 3, one use left and an item of 5 uses, it leaves count 2 and 5 uses; with count 1 it leaves an
// empty stack. An item without a table row counts as having one use.
int64_t spend_held(Global& g) {
    Value& held = g.temp()["Party"]["Leader"]["HeldItem"].mut();
    const int64_t item = ops::stack_item(held);
    if (item == -1) return -1;
    int64_t uses = ops::stack_uses(held) - 1;
    int64_t count = ops::stack_count(held);
    if (uses <= 0) {
        uses = g.table("items").has_row(item) ? g.table("items").cell(item, "Uses").i() : 1;
        --count;
    }
    if (count <= 0) {
        held = Global::empty_stack();
    } else {
        held.at_mut(1) = Value(count);
        held.at_mut(2) = Value(uses);
    }
    return item;
}

PutBack put_back(Global& g) {
    const Value held = leader(g)["HeldItem"].get();
    const int64_t item = ops::stack_item(held);
    if (item == -1) return PutBack::Nothing;
    int64_t empty = -1, same = -1;
    // The search ends at the first slot with the same item but only notes the first empty one, so
    // a match in slot 5 wins over a gap in slot 2.
    for (int64_t slot = 1; slot <= kPouchSlots && same == -1; ++slot) {
        const int64_t there = ops::stack_item(g.N()[kPouch][Key(slot)].get());
        if (there == item) same = slot;
        if (there == -1 && empty == -1) empty = slot;
    }
    if (same == -1 && empty == -1) return PutBack::Full;
    const int64_t slot = same != -1 ? same : empty;
    Ref stack = g.N()[kPouch][Key(slot)];
    if (same != -1) {
        const int64_t uses = g.table("items").has_row(item) ? g.table("items").cell(item, "Uses").i() : 1;
        stack.set(items::joined(stack.get(), held, uses));
    } else {
        Value st = held;
        st.at_mut(4) = Value(-1);
        stack.set(std::move(st));
    }
    console().out("Added to Item Pouch!");
    // Emptied only once the pouch holds the stack; without this line the item would exist twice.
    g.temp()["Party"]["Leader"]["HeldItem"].set(Global::empty_stack());
    return same != -1 ? PutBack::Stacked : PutBack::NewSlot;
}

std::string fraction(int64_t value, int64_t max) { return std::to_string(value) + "/" + std::to_string(max); }

QuestPage quest_page(Global& g) {
    QuestPage page;
    Ref q = g.temp()["Quest"];
    if (!q["isActive"].b()) return page;
    const Value& slot = q["Slot"].get();
    // Checked before it serves as a key; a bad slot leaves the page inactive, as if no quest ran.
    if (!ops::whole(slot) || slot.i() < 1 || slot.i() > 5) {
        console().err("The venture's quest names slot " + ops::shown(slot) + ", which is no quest slot");
        return page;
    }
    Ref quest = g.N()["Quests"][Key(slot.i())];
    page.active = true;
    page.kind = quest["ID"].i();
    page.done = q["Status"].i() == 1;
    const Table& quests = g.table("quests");
    const std::string target = quests.has_row(page.kind) ? quests.cell(page.kind, "Target").s() : "";
    auto name_in = [&](const char* table, int64_t row, const char* column) {
        const Table& t = g.table(table);
        return t.has_row(row) ? text_of(t.cell(row, column)) : std::string("?");
    };
    // A zone quest takes its name from Location, not Target. A missing row shows as "?", and a
    // target kind not listed here leaves the name empty.
    if (target == "Zone")
        page.target = name_in("areas", quest["Location"].i(), "ShortName");
    else if (target == "Species" || target == "Citizen")
        page.target = name_in("species", quest["Target"].i(), "Species");
    else if (target == "Item")
        page.target = name_in("items", quest["Target"].i(), "Label");
    return page;
}

void switch_held(Global& g, std::string_view scene) {
    bool start = scene == "Start";
    if (!start && scene != "End") return;
    for (const char* role : {"Leader", "Partner"}) {
        const Ref member = g.temp()["Party"][role];
        if (!member.exists() || !member.is_dict()) continue;  // the record's own members only
        const Value& m = member;
        if (std::string_view(role) == "Partner" && !m["isSet"].b()) continue;
        Value* owner = nullptr;
        if (m["Type"].s() == "Player") {
            owner = &g.own({"Player", "HeldItem"});
        } else if (m["Type"].s() == "Party") {
            const Value& slot = m["Slot"];
            if (!is_party_slot(slot)) {
                console().err(std::string("switch_held: the ") + (role[0] == 'L' ? "leader" : "partner") +
                              "'s party slot " + ops::shown(slot) + " is not a party slot; its held item stays");
                continue;
            }
            owner = &g.own({"Party", slot.i(), "Core", "HeldItem"});
        } else {
            continue;
        }
        if (start) {
            // The member gets the stack before the owner's hand is emptied; the other way round
            // the item would be lost.
            member["HeldItem"].set(*owner);
            *owner = Global::empty_stack();
        } else {
            *owner = m["HeldItem"];
        }
    }
}

}  // namespace nubra::outing
