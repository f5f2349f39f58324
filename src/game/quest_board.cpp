// The quest board's offers drawn, and the player's accepted quests counted down,
// listed and dropped.
#include "core/console.hpp"
#include "game/global.hpp"
#include "game/global_ops.hpp"
#include "game/quests.hpp"

namespace nubra::quests {

using namespace ops;

// What every offer of one board draw reads from the tables.
namespace {

struct QuestDraw {
    int64_t max_lapse = 1;
    std::vector<int64_t> kinds;
    std::vector<int64_t> areas;  // the village's areas at the player's rank
    bool any_quest_area = false;
    double lox_chance = 0;
    std::vector<int64_t> lox, beastkin, shop, depot;
    int64_t faction = -1;
};

// Only the text "FALSE" forbids quests; a cell with anything else allows them.
bool allows_quests(const Table& areas, int64_t area) {
    const Value& v = areas.cell(area, "hasQuests");
    return !(v.is_text() && v.s() == "FALSE");
}

}  // namespace

// The village's row has its areas in columns named by rank number, so rank 3 reads column "3". A
// village without a row yields an empty list.
std::vector<int64_t> village_areas(const Global& g) {
    const Table& colonies = g.table("colonies");
    int64_t home = g.peek({"Core", "Home"}).i();
    if (!colonies.has_row(home)) return {};
    return id_list(colonies.cell(home, std::to_string(g.peek({"Core", "Rank"}).i())));
}

namespace {

// Returns false before any offer is touched, so the old board stands. q may be half filled by
// then, and the callers drop it.
bool quest_setup(Global& g, QuestDraw& q) {
    int64_t rank = g.peek({"Core", "Rank"}).i();
    int64_t home = g.peek({"Core", "Home"}).i();
    const Table& ranks = g.table("ranks");
    const Table& colonies = g.table("colonies");
    // Ranks count from 1 but rows from 0: rank 1 reads row 0, and rank 0 would ask for row -1.
    if (rank < 1 || !ranks.has_row(rank - 1)) {
        g.report_once("generate_quest: rank " + std::to_string(rank) + " has no row in the ranks table; board kept");
        return false;
    }
    if (!colonies.has_row(home)) {
        g.report_once("generate_quest: home village " + std::to_string(home) +
                      " has no row in the colonies table; board kept");
        return false;
    }
    q.max_lapse = ranks.cell(rank - 1, "MaxLapse").i();
    q.kinds = id_list(ranks.cell(rank - 1, g.mode() == "Free" ? "TypesFree" : "TypesCommand"));
    q.areas = village_areas(g);
    if (q.max_lapse < 1 || q.kinds.empty() || q.areas.empty()) {
        g.report_once("generate_quest: rank " + std::to_string(rank) + " of village " + std::to_string(home) +
                      " offers no quests (days, kinds or areas missing); board kept");
        return false;
    }
    const Table& areas = g.table("areas");
    // One area that allows quests is enough; draw_offer needs the flag to know that its search can
    // end.
    for (int64_t a : q.areas)
        if (allows_quests(areas, a)) q.any_quest_area = true;
    if (!q.any_quest_area)
        g.report_once("generate_quest: no area of village " + std::to_string(home) + " at rank " +
                      std::to_string(rank) + " allows quests; taking one anyway");
    q.lox_chance = colonies.cell(home, "LoxChance").r();
    q.lox = id_list(colonies.cell(home, "ListLox"));
    q.beastkin = id_list(colonies.cell(home, "ListBeastkin"));
    q.shop = id_list(colonies.cell(home, "ItemShop"));
    q.depot = id_list(g.table("data").cell(0, "DepotItems"));
    q.faction = colonies.cell(home, "Faction").i();
    return true;
}

// Writes offer n in place, field by field. Rank comes last because it is looked up from the target
// or the location. A target, client or rank that cannot be drawn keeps the value the offer had
// before. Call it only after quest_setup returned true, which ensures that kinds and areas are not
// empty.
void draw_offer(Global& g, QuestDraw& q, int64_t n) {
    const Table& areas = g.table("areas");
    const Table& species = g.table("species");
    const Table& items = g.table("items");
    Value& offer = g.own({"Tray", "Quests", n});

    offer["Lapse"] = rng().range(1, q.max_lapse);
    int64_t id = pick(q.kinds);
    offer["ID"] = id;

    // Pick again while the area allows no quests; when none of them does, a
    // bounded number of picks ends with the last one.
    int64_t loc = pick(q.areas);
    // Without this test the loop would never end when all the areas forbid quests.
    if (q.any_quest_area) {
        while (!allows_quests(areas, loc)) loc = pick(q.areas);
    } else {
        // The first pick counts as one, so three areas mean two more.
        for (size_t tries = 1; tries < q.areas.size(); ++tries) loc = pick(q.areas);
    }
    offer["Location"] = loc;

    auto take = [&](const std::vector<int64_t>& list, const char* what) {
        if (list.empty()) {
            g.report_once("generate_quest: the list of " + std::string(what) + " is empty; target kept");
            return;
        }
        offer["Target"] = pick(list);
    };
    const std::string kind = g.table("quests").cell(id, "Target").s();
    if (kind == "Zone") {
        // This number plays no part in the rank, which a zone quest takes from its area.
        offer["Target"] = rng().range(9, 19);
    } else if (kind == "Species") {
        bool day = rng().range(0, 100) < 80;
        take(id_list(areas.cell(loc, day ? "SpeciesDay" : "SpeciesNight")), "the area's species");
    } else if (kind == "Item") {
        // Each test draws a new number, so the 50 applies only to offers that failed the first
        // test, not to all item quests. The two area lists come from a fresh pick, which need not
        // be the offer's Location.
        if (rng().range(0, 100) < 10)
            take(id_list(areas.cell(pick(q.areas), "RareItems")), "an area's rare items");
        else if (rng().range(0, 100) < 50)
            take(id_list(areas.cell(pick(q.areas), "Items")), "an area's items");
        else if (rng().range(0, 100) < 60)
            take(q.shop, "the village shop's items");
        else
            take(q.depot, "the depot's items");
    } else if (kind == "Citizen") {
        if (rng().range(0, 100) < q.lox_chance)
            take(q.lox, "the village's lox");
        else
            take(q.beastkin, "the village's beastkin");
    }

    offer["Faction"] = q.faction;
    // A roll of its own, apart from the one for a citizen target, so a lox may be the client while
    // the target is a beastkin.
    const std::vector<int64_t>& clients = rng().range(0, 100) < q.lox_chance ? q.lox : q.beastkin;
    if (clients.empty())
        g.report_once("generate_quest: the village has no clients of that kind; client kept");
    else
        offer["Client"] = pick(clients);
    offer["ClientGender"] = rng().range(0, 1);

    int64_t target = offer["Target"].i();
    auto rank_of = [&](const Table& t, int64_t row) {
        if (!t.has_row(row)) {
            g.report_once("generate_quest: " + t.name() + " has no row " + std::to_string(row) + "; rank kept");
            return;
        }
        offer["Rank"] = t.cell(row, "Rank").i();
    };
    if (kind == "Species" || kind == "Citizen")
        rank_of(species, target);
    else if (kind == "Item")
        rank_of(items, target);
    else
        rank_of(areas, loc);
}

}  // namespace

void generate_quest(Global& g) {
    QuestDraw q;
    if (!quest_setup(g, q)) return;
    for (int64_t n = 1; n <= 10; ++n) draw_offer(g, q, n);
}

// Redraws one offer and leaves the other nine alone. The tables are read afresh, so the present
// rank and village count.
void generate_offer(Global& g, int64_t n) {
    if (n < 1 || n > 10) {
        console().err("generate_offer: the board has no offer " + std::to_string(n));
        return;
    }
    QuestDraw q;
    if (quest_setup(g, q)) draw_offer(g, q, n);
}

// A quest at Lapse 1 goes to 0 and stays in its slot; the next call finds the 0 and empties it. A
// quest at Lapse 2 is therefore gone with the third call.
void advance_quest(Global& g) {
    for (int64_t s = 1; s <= 5; ++s) {
        int64_t lapse = g.peek({"Quests", s, "Lapse"}).i();
        if (lapse <= 0)
            g.own({"Quests", s}) = Global::empty_quest();
        else
            g.own({"Quests", s, "Lapse"}) = lapse - 1;
    }
}

// Reads the same cell that quest_assembly fills with a list, so the number of one slot must have
// replaced that list first.
void delete_quest(Global& g) {
    const Value* cell = g.selected()[0].find();
    if (!cell || !whole(*cell) || cell->i() < 1 || cell->i() > 5) {
        console().err("delete_quest: " + (cell ? shown(*cell) : std::string("nothing")) +
                      " names no quest slot (1 to 5); nothing deleted");
        return;
    }
    g.own({"Quests", cell->i()}) = Global::empty_quest();
}

// An ID of -1 marks an empty slot. With quests in slots 1 and 4 the cell receives the list 1, 4;
// with no quests it receives an empty list.
void quest_assembly(Global& g) {
    List slots;
    for (int64_t s = 1; s <= kSlots; ++s)
        if (g.peek({"Quests", s, "ID"}).i() != -1) slots.emplace_back(s);
    g.selected()[0].set(Value(std::move(slots)));
}

}  // namespace nubra::quests
