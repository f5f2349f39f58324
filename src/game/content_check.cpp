/*
 * Checks the game's data tables and turns what it finds into lines of the form table:row:column:
 * reason. A Checker makes one pass: run counts tables and rows, load registers the usable tables,
 * and then the checks walk them row by row. They share one-cell helpers that report a bad cell
 * themselves and return an empty optional, so later comparisons skip it instead of reporting it
 * again. A table that load did not register is passed over silently from then on. Callers get the
 * finished ContentReport, its text, or just the number of problems.
 */
#include "game/content_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "core/console.hpp"
#include "core/vault.hpp"

namespace nubra {

namespace {

using Words = std::vector<std::string_view>;

// Stands for no bound at either end: helpers take it as hi and its negative as lo, and range turns
// it into words such as "1 and up".
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

// The words the game compares cells with; a word outside its list silently does nothing.
const Words kFlags = {"TRUE", "FALSE"};
const Words kRaces = {"Animals", "Beastkin", "Lessers", "Lox", "Mutants", "Mythicals", "Robots", "Wraiths"};
const Words kFamilies = {"Fauna",  "Beastkin",   "Loxaloid", "Riftborn", "Primeval",
                         "Primal", "Otherworld", "Extinct",  "Creator"};
// apply_flag compares a species' class with an item's flag letter for letter, so the four treat
// flags must be spelled alike here and in kItemFlags.
const Words kClasses = {"Chaser", "Hawker", "Blighter", "Trooper", "Puppet"};
const Words kBoostTypes = {"Puppet", "-"};
// food_score branches on these four words; with another one a species would lose no points for its
// feeding kind.
const Words kFeeds = {"Carni", "Herbi", "Omni", "Geo"};
const Words kActions = {"-", "Dig", "Swim", "Fly", "Slide", "Scale", "Teleport", "Wormhole", "Sleepwalk"};
const Words kItemTypes = {"Food", "Drink", "Tool", "Material", "Gem", "Core", "Relic"};
const Words kItemCategories = {"Meal", "Snack",    "Dish",  "Treat", "Drink", "Fuel",  "Feast",    "Medicine",
                               "Gear", "Material", "Curio", "Gem",   "Core",  "Relic", "Evolution"};
// Of these, Birthday, Poison, Blighter, Chaser, Hawker and Trooper are acted on by apply_flag at
// the end of a meal; for the rest it returns -1.
const Words kItemFlags = {"-",     "Birthday", "Blighter", "Chaser", "Cure",   "Detox",  "Diver", "Feast",  "Hawker",
                          "Hiker", "Noisy",    "Poison",   "Radio",  "Rouser", "Sensor", "Trap",  "Trooper"};
// Each word is also a column of diets, which food_score looks up by name. Fuel is left out because
// check_items and check_diets treat it separately.
const Words kFoodGroups = {"Meaty", "Veggie", "Fishy", "Flighty", "Eggy", "Dairy", "Grain", "Candy", "Pastry"};
// Attack natures: how a blow lands and what it carries; a species is weak to or
// resists one of them by element and one by type.
const Words kNatures = {"Blast", "Blunt", "Edge", "Stab",  "Fire",  "Water", "Ice",
                        "Earth", "Metal", "Air",  "Spark", "Flora", "Shade", "Light"};
const Words kAttackTypes = {"Blast", "Blunt", "Edge", "Stab",  "Assist", "Fire",  "Water", "Ice",
                            "Earth", "Metal", "Air",  "Spark", "Flora",  "Shade", "Light"};
const Words kRanges = {"Long", "Short"};
const Words kTargets = {"Zone", "Species", "Item", "Citizen"};
const Words kEffects = {"Poof", "Dispel", "Sparkle", "Smoke", "Shatter"};

// Rows the game reaches by a fixed number.
const std::vector<int64_t> kNamedSpecies = {1, 2, 8, 10, 11, 12, 17, 18, 33, 34, 35, 42, 59, 60, 61, 62, 82, 83};
// All of these are in kNamedSpecies too, so an absent row is reported through that list and
// isSapient is judged only when the row exists.
const std::vector<int64_t> kSapientInvaders = {17, 18, 33, 34, 59, 60, 82, 83};
// 75 and 185 are kRationItem and kRemedyItem of care.hpp; a new item constant in the code belongs
// here as well.
const std::vector<int64_t> kNamedItems = {75, 176, 185, 355, 357};
// Abilities the game gives an effect to (in battle, on ventures, in the needs, as a
// keeper); each should be carried by some species or the effect never happens.
const std::vector<int64_t> kAbilitiesInPlay = {0,  7,  13, 18, 19, 20, 24, 28, 31, 34, 37, 39, 42, 43,
                                               46, 47, 48, 51, 53, 54, 58, 72, 73, 75, 76, 78, 79, 81,
                                               82, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
// Lines whose evolutions are a fixed list rather than the next line.
const std::map<int64_t, std::set<int64_t>> kFixedLines = {{86, {61, 188, 189}}, {94, {147, 148, 149, 150, 151}}};

std::string join(const Words& w) {
    std::string s;
    for (auto x : w) {
        if (!s.empty()) s += ", ";
        s += x;
    }
    return s;
}

bool in(const Words& w, std::string_view s) { return std::find(w.begin(), w.end(), s) != w.end(); }

// A cell as it reads in the file, for messages.
std::string shown(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Int: return std::to_string(v.i());
        case Value::Kind::Real: {
            // to_string writes six decimals, so the trailing zeros go first and then a bare point:
            // 2.500000 becomes 2.5 and 3.000000 becomes 3. A tiny value such as 0.0000001 reads as
            // 0.
            std::string s = std::to_string(v.r());
            while (s.size() > 1 && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        }
        case Value::Kind::Text: return "\"" + v.s() + "\"";
        default: return "nothing";
    }
}

std::string trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return std::string(s.substr(a, b - a + 1));
}

// Takes an optional sign and digits only; empty text, a lone sign or a stray character gives
// nullopt. check_alts also uses it to tell variant columns such as "3" from named ones.
std::optional<int64_t> parse_whole(std::string_view s) {
    if (s.empty()) return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    int64_t n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // Tested before the multiplication because signed overflow is undefined. Subtracting 9
        // leaves room for any next digit, so the largest number read is 9223372036854775799, a
        // little below the int64_t limit.
        if (n > (kNoLimit - 9) / 10) return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -n : n;
}

// Holds a reference to the tables and pointers into them, so the Tables must outlive it. It serves
// one run: the report is moved out at the end, and the maps still remember what was already
// reported.
class Checker {
public:
    explicit Checker(const Tables& t) : tables_(t) {}

    ContentReport run() {
        // Covers every table that Tables names, whether or not load asks for it, so broken rows
        // are found there too.
        for (const auto& name : tables_.names()) {
            ++report_.tables;
            const Table& t = tables_.get(name);
            report_.rows += t.size();
            // The game skips a broken row and plays on; the data must have none.
            for (const TableFault& f : t.faults())
                problem(name, std::to_string(f.row), "-", "line " + std::to_string(f.line) + ": " + f.what);
        }
        // load must come first, since every check starts from the tables it registers and
        // check_colonies needs its max_rank_. check_species comes before check_areas, so the
        // species table sets the biome names that the areas are compared with.
        load();
        check_types();
        check_data();
        check_species();
        check_evolution();
        check_items();
        check_areas();
        check_colonies();
        check_personalities();
        check_diets();
        check_races();
        check_ranks();
        check_quests();
        check_raids();
        check_tourneys();
        check_attacks();
        check_forms();
        check_alts();
        check_factions();
        check_transfer();
        check_shells();
        check_dex();
        check_lists();
        return std::move(report_);
    }

private:
    const Tables& tables_;
    ContentReport report_;
    // std::less<> lets find take a string_view without building a string. Tables that are absent
    // or have no header get no entry.
    std::map<std::string, const Table*, std::less<>> t_;  // present tables
    std::map<std::string, std::set<std::string>, std::less<>> missing_cols_;
    std::map<int64_t, std::string> biome_names_;  // first name seen for each biome id, and where

    // ---- reporting ----

    void problem(std::string_view table, std::string_view row, std::string_view col, const std::string& what) {
        report_.problems.push_back(std::string(table) + ":" + std::string(row) + ":" + std::string(col) + ": " + what);
    }
    void problem(const Table& t, int64_t row, std::string_view col, const std::string& what) {
        problem(t.name(), std::to_string(row), col, what);
    }

    // ---- tables and cells ----

    // The table when its file is there (and every listed column with it); nullptr otherwise.
    const Table* need(std::string_view name, std::initializer_list<std::string_view> columns, size_t min_rows,
                      std::string_view why = "") {
        // An absent file or an empty header is final: there is no entry in t_, so table() answers
        // nullptr and the checks for it return at once. Missing columns or too few rows are
        // reported too, but the table is still registered and its other cells get checked.
        if (!tables_.exists(name)) {
            problem(name, "-", "-", "table missing");
            return nullptr;
        }
        const Table& t = tables_.get(name);
        if (t.columns().empty()) {
            problem(name, "-", "-", unreadable(name));
            return nullptr;
        }
        for (auto c : columns)
            if (!t.has_column(c)) require_column(t, c);
        if (t.size() < min_rows)
            problem(name, "-", "-",
                    "has " + std::to_string(t.size()) + " rows, needs at least " + std::to_string(min_rows) +
                        (why.empty() ? std::string() : " (" + std::string(why) + ")"));
        t_.emplace(std::string(name), &t);
        return &t;
    }
    // Why a table file that is there gave no table.
    std::string unreadable(std::string_view name) const {
        // Reads and parses the file again just to learn the reason, tried in order: a file that
        // cannot be read, a parse error, then a file that parses but has no header.
        std::string error;
        const auto text = read_file(tables_.dir() / (std::string(name) + ".csv"), &error);
        if (!text) return "cannot be read: " + error;
        if (!parse_table_skipping(std::string(name), *text, &error)) return error;
        return "no header line";
    }
    bool require_column(const Table& t, std::string_view c) {
        if (t.has_column(c)) return true;
        // insert gives second as true only the first time this column is seen for the table, so
        // check_tourneys can ask row after row and the report gets one line.
        if (missing_cols_[t.name()].insert(std::string(c)).second) problem(t.name(), "-", c, "column missing");
        return false;
    }
    const Table* table(std::string_view name) const {
        auto it = t_.find(name);
        return it == t_.end() ? nullptr : it->second;
    }
    // A cell without a report when the column is missing (that was reported once).
    static const Value* at(const Table& t, int64_t r, std::string_view c) {
        // nullptr covers a row as well as a column that is not there, and the helpers below take
        // it as nothing to check.
        if (!t.has_row(r)) return nullptr;
        return t.rows()[size_t(r)].find(Key(c));
    }

    // ---- one-cell checks; each returns the value when it passed ----

    std::optional<int64_t> whole(const Table& t, int64_t r, std::string_view c, int64_t lo = -kNoLimit,
                                 int64_t hi = kNoLimit) {
        // An empty result means absent, of the wrong kind or out of range, so callers test it
        // before comparing cells. is_int is strict: a cell held as a real is refused even when it
        // has no fraction.
        const Value* v = at(t, r, c);
        if (!v) return std::nullopt;
        if (!v->is_int()) {
            problem(t, r, c, "not a whole number: " + shown(*v));
            return std::nullopt;
        }
        int64_t n = v->i();
        if (n < lo || n > hi) {
            problem(t, r, c, std::to_string(n) + " is outside " + range(lo, hi));
            return std::nullopt;
        }
        return n;
    }
    std::optional<double> number(const Table& t, int64_t r, std::string_view c, double lo, double hi,
                                 bool lo_open = false) {
        const Value* v = at(t, r, c);
        if (!v) return std::nullopt;
        if (!v->is_number()) {
            problem(t, r, c, "not a number: " + shown(*v));
            return std::nullopt;
        }
        double x = v->r();
        // With lo_open the bound itself fails, so a ClockRate of 0 is refused while an Accuracy of
        // 0 passes.
        if (lo_open && x <= lo) {
            problem(t, r, c, shown(*v) + " must be above " + shown(Value(lo)));
            return std::nullopt;
        }
        if (x < lo || x > hi) {
            problem(t, r, c, shown(*v) + " is outside " + shown(Value(lo)) + ".." + shown(Value(hi)));
            return std::nullopt;
        }
        return x;
    }
    static std::string range(int64_t lo, int64_t hi) {
        // range(1, kNoLimit) reads "1 and up" and range(0, 23) reads "0..23"; without these tests
        // the message would print the limit's nineteen digits.
        if (hi == kNoLimit) return std::to_string(lo) + " and up";
        if (lo == -kNoLimit) return "up to " + std::to_string(hi);
        return std::to_string(lo) + ".." + std::to_string(hi);
    }
    std::optional<std::string> word(const Table& t, int64_t r, std::string_view c, const Words& vocab,
                                    std::string_view what) {
        const Value* v = at(t, r, c);
        if (!v) return std::nullopt;
        // The comparison is exact, so case and stray spaces count, and the message lists the whole
        // vocabulary to choose from.
        if (!v->is_text() || !in(vocab, v->s())) {
            problem(t, r, c, shown(*v) + " is not " + std::string(what) + " (" + join(vocab) + ")");
            return std::nullopt;
        }
        return v->s();
    }
    std::optional<bool> flag(const Table& t, int64_t r, std::string_view c) {
        // There are three answers: true, false, or empty for a cell that is neither word and was
        // reported. Test the optional before its value, as check_areas does with boss.
        auto w = word(t, r, c, kFlags, "a flag");
        if (!w) return std::nullopt;
        return *w == "TRUE";
    }
    std::optional<std::string> text(const Table& t, int64_t r, std::string_view c) {
        const Value* v = at(t, r, c);
        if (!v) return std::nullopt;
        // A dash counts as no text here, and so does a cell held as a number, because a name or
        // label is expected.
        if (!v->is_text() || v->s().empty() || v->s() == "-") {
            problem(t, r, c, "needs a text, has " + shown(*v));
            return std::nullopt;
        }
        return v->s();
    }
    // An id of `target` (or "-" when allowed). Returns the id, or -1 for "-".
    std::optional<int64_t> ref(const Table& t, int64_t r, std::string_view c, std::string_view target,
                               bool dash_ok = false) {
        const Value* v = at(t, r, c);
        if (!v) return std::nullopt;
        // -1 is never a row number, so callers can tell an allowed dash (a negative result) from a
        // failed cell (an empty optional).
        if (dash_ok && v->is_text() && v->s() == "-") return -1;
        if (!v->is_int()) {
            problem(t, r, c, "not an id" + std::string(dash_ok ? " or \"-\"" : "") + ": " + shown(*v));
            return std::nullopt;
        }
        if (!row_exists(t, r, c, target, v->i())) return std::nullopt;
        return v->i();
    }
    bool row_exists(const Table& t, int64_t r, std::string_view c, std::string_view target, int64_t id) {
        const Table* tt = table(target);
        if (!tt) return false;  // the missing table was reported
        if (!tt->has_row(id)) {
            problem(t, r, c, "no row " + std::to_string(id) + " in " + std::string(target));
            return false;
        }
        return true;
    }
    // A comma-separated id list (a single id stands as a number) naming rows of `target`.
    std::vector<int64_t> ids(const Table& t, int64_t r, std::string_view c, std::string_view target,
                             bool nonempty = true) {
        std::vector<int64_t> out;
        const Value* v = at(t, r, c);
        if (!v) return out;
        // One malformed part discards the whole list, while an id without a row is only left out,
        // so the result holds nothing but rows that exist in target.
        bool bad = false;
        if (v->is_int()) {
            out.push_back(v->i());
        } else if (v->is_text()) {
            const std::string& s = v->s();
            if (!s.empty() && s != "-") {
                size_t pos = 0;
                // The test is <= so that the text after the last comma is looked at even when
                // empty: "3, 5" gives 3 and 5, while "3," ends in an empty part and is refused.
                while (pos <= s.size()) {
                    size_t comma = s.find(',', pos);
                    if (comma == std::string::npos) comma = s.size();
                    std::string part = trim(std::string_view(s).substr(pos, comma - pos));
                    if (auto n = parse_whole(part))
                        out.push_back(*n);
                    else
                        bad = true;
                    pos = comma + 1;
                }
            }
        } else {
            bad = true;
        }
        if (bad) {
            problem(t, r, c, "not a list of ids: " + shown(*v));
            return {};
        }
        if (out.empty() && nonempty) {
            problem(t, r, c, "empty list: the game picks from it");
            return out;
        }
        std::vector<int64_t> good;
        for (int64_t id : out)
            if (row_exists(t, r, c, target, id)) good.push_back(id);
        return good;
    }
    void biome(const Table& t, int64_t r, std::string_view id_col, std::string_view name_col) {
        // The name is checked even when the id is bad, but only a good id may enter the shared
        // map.
        auto id = whole(t, r, id_col, 1, 8);
        const Value* name = at(t, r, name_col);
        if (!name) return;
        if (!name->is_text() || name->s().empty()) {
            problem(t, r, name_col, "needs a biome name, has " + shown(*name));
            return;
        }
        if (!id) return;
        // emplace leaves an existing entry alone, so the first name seen for an id stays the
        // standard: with 3 first called Forest, a later row calling 3 Desert is reported.
        auto [it, fresh] = biome_names_.emplace(*id, name->s());
        if (!fresh && it->second != name->s())
            problem(t, r, name_col, "biome " + std::to_string(*id) + " is called \"" + it->second + "\" elsewhere");
    }
    std::string species_name(int64_t id) const {
        // Gives empty text when the row or its name cannot be read; check_tourneys and check_lists
        // ask only with an id that ref has accepted.
        const Table* sp = table("species");
        if (!sp || !sp->has_row(id)) return {};
        const Value* v = at(*sp, id, "Species");
        return v && v->is_text() ? v->s() : std::string();
    }
    bool no_quests(int64_t area) const {
        // True only for a readable FALSE. An unknown area or a bad cell counts as taking quests,
        // so check_colonies adds no second complaint about it.
        const Table* a = table("areas");
        if (!a || !a->has_row(area)) return false;
        const Value* v = at(*a, area, "hasQuests");
        return v && v->is_text() && v->s() == "FALSE";
    }

    // ---- the tables ----

    size_t max_rank_ = 11;  // the highest rank a player can hold

    // Registers the tables before any cell is checked, which lets references run both ways:
    // species names its towns in colonies, and colonies lists its species. An absent table is
    // reported here, and the checks then pass over it in silence.
    void load() {
        // Tables whose rows other tables point to come first so references can be resolved.
        need("types", {}, 1, "the icon frames are read from row 0");
        need("races", {"FeedBonus"}, 1);
        need("diets", {"Meaty", "Veggie", "Fishy", "Flighty", "Eggy", "Dairy", "Grain", "Candy", "Pastry"}, 1);
        need("personalities",
             {"Personality", "NatureFrame", "ReadyFrame", "Activity", "Adjustment", "Affliction", "Aggression",
              "Agitation", "Alacrity", "Allure", "Zeb Alt"},
             30, "personality ids 0 to 29");
        need("attacks", {"Identifier", "Type", "Element", "Power", "Accuracy", "Range", "Sprite"}, 1);
        need("forms", {"Decay", "Power"}, 4, "forms 1 and 3");
        need("factions", {"ShortName"}, 1);
        need("quests", {"Target"}, 8, "quest kinds up to 7");
        need("alts", {"Evo1ID", "Evo2ID"}, 95, "lines up to 94");
        need("species",
             {"Species",    "SpeciesID",  "SpeciesNo",  "Type 1",     "Type 2",       "Race",          "Family",
              "Class",      "BoostType",  "Feed",       "DietID",     "Capacity",     "Rank",          "Value",
              "Power",      "HP",         "ATK",        "DEF",        "SPD",          "Size",          "Savagery",
              "Dimorphism", "Ability1ID", "Ability2ID", "Attack1ID",  "Attack2ID",    "Attack3ID",     "Attack4ID",
              "Action1",    "Action2",    "Biome1",     "Biome2",     "Biome1ID",     "Biome2ID",      "Compliance",
              "Comradery",  "Moxie",      "Pitch",      "Lifespan",   "GrowthPeriod", "PersonalityID", "DriveID",
              "Town1ID",    "Town2ID",    "CoreID",     "EffectType", "EggType",      "Resist A",      "Resist B",
              "Weak A",     "Weak B",     "Update",     "isBoss",     "isObtainable", "isRifted",      "isSapient"},
             194, "species ids up to 193");
        need("items",
             {"Label", "Type", "Category", "Flag", "Effect", "Modifier1", "Modifier2", "Size", "Uses", "Quality",
              "Value", "Cost", "Rank"},
             358, "item ids up to 357");
        need("areas",
             {"ShortName",      "Label1",        "Label2",          "Biome",       "BiomeID",        "Continent",
              "Rank",           "Size",          "EntryAbility",    "SpeciesDay",  "SpeciesNight",   "MaxDay",
              "MaxNight",       "Items",         "RareItems",       "ItemChance",  "RareItemChance", "BossDay",
              "BossNight",      "BossDayGender", "BossNightGender", "BossDayForm", "BossNightForm",  "BossDayLevel",
              "BossNightLevel", "hasQuests",     "hasRecruits",     "isBoss",      "isDark",         "isPopulated",
              "isUnavoidable"},
             1);
        const Table* ranks = need("ranks", {"TypesFree", "TypesCommand", "MaxLapse", "Cash", "EXP", "Threshold"}, 12,
                                  "the rank-up at rank 10 reads row 11");
        // Rows count from 0, so the last row is the highest rank: 12 rows give 11. With fewer than
        // two rows the default stays.
        if (ranks && ranks->size() >= 2) max_rank_ = std::max<size_t>(ranks->size() - 1, 1);
        // The columns "1", "2" and so on for the ranks are not listed here because their number
        // depends on max_rank_; check_colonies asks for them.
        need("colonies",
             {"Label1", "AreaID", "Continent", "Faction", "ItemShop", "ItemEatery", "ListLox", "ListBeastkin",
              "LoxChance"},
             11, "random birthplaces draw villages 0 to 10");
        need("raids",
             {"Title", "Rank", "RecLevel", "Waves", "Pool", "Bosses", "MinLevel", "MaxLevel", "CashReward",
              "RankReward"},
             1);
        need("tourneys", {"ID", "Title", "RecLevel", "Count", "Reward", "Level"}, 22, "tourneys 0 to 21");
        need("tourneys_patch", {"Progress"}, 22, "every tourney progress 0 to 21");
        need("transfer", {"1", "2"}, 10, "import fields 0 to 9");
        need("shell", {"SheetID"}, 1, "skin 0");
        need("Red_shell", {"ID", "Shell"}, 1);
        need("Blue_shell", {"ID", "Shell"}, 1);
        need("dex", {"ID", "Dex", "Breed", "Bias", "Update", "isViewable"}, 1);
        need("starters", {"ID", "Species", "Type 1", "Type 2"}, 1);
        need("players", {"ID", "Species", "Type 1", "Type 2"}, 1);
        need("Red_villages", {"ID", "Name1"}, 1);
        need("Blue_villages", {"ID", "Name1"}, 1);
        need("data",
             {"Update", "Revision", "ClockRate", "RefreshRate", "EventRate", "StartingHour", "Adoptables", "DepotItems",
              "VersionAreas", "Invaders", "RegionalInvaders"},
             2, "row 1 holds the second edition and region");
    }

    // A type exists by being a column of types, so adding a column there is enough for its name to
    // pass here.
    void type_column(const Table& t, int64_t r, std::string_view c) {
        const Value* v = at(t, r, c);
        const Table* types = table("types");
        if (!v || !types) return;
        if (!v->is_text() || !types->has_column(v->s()))
            problem(t, r, c, shown(*v) + " is not a type (a column of types)");
    }

    void check_types() {
        const Table* t = table("types");
        if (!t || t->size() == 0) return;
        for (const auto& c : t->columns()) whole(*t, 0, c, 0);
    }

    void check_data() {
        const Table* t = table("data");
        if (!t || t->size() < 1) return;
        text(*t, 0, "Update");
        number(*t, 0, "Revision", 22.9, 1e9, true);
        number(*t, 0, "ClockRate", 0, 3600, true);
        number(*t, 0, "RefreshRate", 0, 3600, true);
        number(*t, 0, "EventRate", 0, 3600, true);
        whole(*t, 0, "StartingHour", 0, 23);
        ids(*t, 0, "Adoptables", "species");
        ids(*t, 0, "DepotItems", "items");
        // The settings above are checked in row 0 alone, but these lists must be filled in both
        // row 0 and row 1. has_row ends the loop early on a table of one row, which load has
        // already reported.
        for (int64_t r = 0; r < 2 && t->has_row(r); ++r) {
            ids(*t, r, "VersionAreas", "areas");
            ids(*t, r, "Invaders", "species");
            ids(*t, r, "RegionalInvaders", "species");
        }
    }

    // Goes through the rows cell by cell, then makes whole-table passes for abilities that no
    // species carries and for the species the code names.
    void check_species() {
        const Table* t = table("species");
        if (!t) return;
        std::map<std::string, int64_t> names;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            if (auto n = text(*t, r, "Species")) {
                // names keeps the first row of each name, so a third copy is reported against the
                // first, not the second.
                auto [it, fresh] = names.emplace(*n, r);
                if (!fresh) problem(*t, r, "Species", "\"" + *n + "\" is also species " + std::to_string(it->second));
            }
            ref(*t, r, "SpeciesID", "alts");
            whole(*t, r, "SpeciesNo", 1);
            type_column(*t, r, "Type 1");
            type_column(*t, r, "Type 2");
            word(*t, r, "Race", kRaces, "a race");
            word(*t, r, "Family", kFamilies, "a family");
            word(*t, r, "Class", kClasses, "a class");
            word(*t, r, "BoostType", kBoostTypes, "a boost type");
            word(*t, r, "Feed", kFeeds, "a feeding kind");
            ref(*t, r, "DietID", "diets");
            // Capacity doubles as a row of races and as a number: feed_bonus looks up its row, and
            // fall_ill adds it to the illness counter.
            ref(*t, r, "Capacity", "races");
            whole(*t, r, "Rank", 1, 30);
            whole(*t, r, "Value", 0, 100);
            whole(*t, r, "Power", 0);
            for (auto c : {"HP", "ATK", "DEF", "SPD"}) whole(*t, r, c, 1);
            // cure_succeeds heals when a draw of 0..99 is at least the size, so 99 still leaves
            // one chance in a hundred and 100 would leave none.
            whole(*t, r, "Size", 0, 99);
            whole(*t, r, "Savagery", 0);
            whole(*t, r, "Dimorphism", -2, 2);
            for (auto c : {"Ability1ID", "Ability2ID"}) {
                // Abilities have no table to refer to, so an id is judged by its range alone; a
                // dash means the slot is empty.
                const Value* v = at(*t, r, c);
                if (v && !(v->is_text() && v->s() == "-")) whole(*t, r, c, 0, 99);
            }
            for (auto c : {"Attack1ID", "Attack2ID", "Attack3ID", "Attack4ID"}) ref(*t, r, c, "attacks");
            word(*t, r, "Action1", kActions, "a travel action");
            word(*t, r, "Action2", kActions, "a travel action");
            biome(*t, r, "Biome1ID", "Biome1");
            biome(*t, r, "Biome2ID", "Biome2");
            // duty_rate multiplies by (3 * Compliance) / 6, so within this range the factor runs
            // from 0 to 5, and both 0 and 1 make the rate 0.
            for (auto c : {"Compliance", "Comradery", "Moxie", "Pitch"}) whole(*t, r, c, 0, 10);
            whole(*t, r, "Lifespan", 0);
            whole(*t, r, "GrowthPeriod", 0);
            ref(*t, r, "PersonalityID", "personalities");
            whole(*t, r, "DriveID", 0, 21);
            ref(*t, r, "Town1ID", "colonies");
            ref(*t, r, "Town2ID", "colonies");
            ref(*t, r, "CoreID", "items");
            word(*t, r, "EffectType", kEffects, "an effect");
            whole(*t, r, "EggType", 0);
            word(*t, r, "Resist A", kNatures, "a nature");
            word(*t, r, "Resist B", kNatures, "a nature");
            word(*t, r, "Weak A", kNatures, "a nature");
            word(*t, r, "Weak B", kNatures, "a nature");
            text(*t, r, "Update");
            for (auto c : {"isBoss", "isObtainable", "isRifted", "isSapient"}) flag(*t, r, c);
        }
        // Needs its own pass, since an ability is known to be unused only after the last row.
        std::set<int64_t> carried;
        for (int64_t r = 0; r < int64_t(t->size()); ++r)
            for (auto c : {"Ability1ID", "Ability2ID"})
                if (const Value* v = at(*t, r, c); v && v->is_int()) carried.insert(v->i());
        for (int64_t a : kAbilitiesInPlay)
            if (!carried.count(a))
                problem(t->name(), "-", "Ability1ID",
                        "no species has ability " + std::to_string(a) + ", so it never acts");
        for (int64_t id : kSapientInvaders) {
            const Value* v = at(*t, id, "isSapient");
            if (v && v->is_text() && v->s() != "TRUE")
                problem(*t, id, "isSapient", "an invader that is not sapient is met as a wild creature");
        }
        for (int64_t id : kNamedSpecies)
            if (!t->has_row(id)) problem(*t, id, "-", "the game names this species, it is missing");
    }

    // The species a line holds at a variant, when that cell is a species id.
    std::optional<int64_t> variant(int64_t line, int64_t no) const {
        // A line is a row of alts and a variant is a column of it, named by its number:
        // variant(12, 3) reads row 12, column "3". A dash or an id without a species row gives
        // nullopt.
        const Table* alts = table("alts");
        const Table* sp = table("species");
        if (!alts || !sp || !alts->has_row(line)) return std::nullopt;
        const Value* v = at(*alts, line, std::to_string(no));
        if (!v || !v->is_int() || !sp->has_row(v->i())) return std::nullopt;
        return v->i();
    }

    // Follows each species to its line and from there to the lines it evolves into. It works from
    // species to alts; check_alts makes the same comparison from the other side, and both are
    // needed to find a link that only one table has.
    void check_evolution() {
        const Table* sp = table("species");
        const Table* alts = table("alts");
        if (!sp || !alts) return;
        for (int64_t r = 0; r < int64_t(sp->size()); ++r) {
            const Value* line = at(*sp, r, "SpeciesID");
            const Value* no = at(*sp, r, "SpeciesNo");
            if (!line || !no || !line->is_int() || !no->is_int() || !alts->has_row(line->i())) continue;
            int64_t L = line->i(), N = no->i();
            // An empty optional also differs from r, so a dash in the line's cell is reported just
            // like another species' id.
            if (variant(L, N) != r)
                problem(*sp, r, "SpeciesNo",
                        "line " + std::to_string(L) + " does not hold this species as variant " + std::to_string(N));
            // For these lines the species' row must be in the set; the continue then skips the Evo
            // columns, which do not decide their evolution.
            if (auto fixed = kFixedLines.find(L); fixed != kFixedLines.end()) {
                if (!fixed->second.count(r))
                    problem(*sp, r, "SpeciesID",
                            "line " + std::to_string(L) + " evolves by a fixed list that does not name this species");
                continue;
            }
            bool has_first = false;
            for (auto c : {"Evo1ID", "Evo2ID"}) {
                const Value* e = at(*alts, L, c);
                if (!e || !e->is_int() || !alts->has_row(e->i())) continue;
                if (std::string_view(c) == "Evo1ID") has_first = true;
                if (!variant(e->i(), N))
                    problem(*sp, r, "SpeciesNo",
                            "evolves into line " + std::to_string(e->i()) + ", which has no species as variant " +
                                std::to_string(N));
            }
            // has_first stays false for a dash and for an Evo1ID without a row in alts, so either
            // one is reported if the species can evolve at the special place.
            if (!has_first && evolves_at_special_place(*sp, r, L))
                problem(*sp, r, "SpeciesID",
                        "may evolve at the special place, but line " + std::to_string(L) + " has no Evo1ID");
        }
    }
    // Who the special place lets through to the alternate evolution (its held-item
    // and level conditions aside).
    static bool evolves_at_special_place(const Table& sp, int64_t r, int64_t line) {
        // A cell that cannot be read gives empty text, which matches no family or race below, so
        // the answer then falls to false.
        auto txt = [&](const char* c) {
            const Value* v = at(sp, r, c);
            return v && v->is_text() ? v->s() : std::string();
        };
        std::string family = txt("Family"), race = txt("Race");
        if (family == "Fauna") return race == "Lessers" || race == "Animals";
        if (family == "Loxaloid") return line == 87 || line == 92 || line == 93;
        if (family == "Riftborn") {
            const Value* cap = at(sp, r, "Capacity");
            return race == "Wraiths" && cap && cap->is_int() && cap->i() == 2;
        }
        return false;
    }

    void check_items() {
        const Table* t = table("items");
        if (!t) return;
        const Table* diets = table("diets");
        bool birthday = false;
        std::map<std::string, int64_t> labels;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            if (auto n = text(*t, r, "Label")) {
                auto [it, fresh] = labels.emplace(*n, r);
                if (!fresh) problem(*t, r, "Label", "\"" + *n + "\" is also item " + std::to_string(it->second));
            }
            auto type = word(*t, r, "Type", kItemTypes, "an item type");
            auto cat = word(*t, r, "Category", kItemCategories, "an item category");
            // feed_effects goes by the category alone when it turns Effect into Energy, so a drink
            // under another category would change Hunger instead. The two cells must agree: both
            // Drink or neither.
            if (type && cat && ((*type == "Drink") != (*cat == "Drink")))
                problem(*t, r, "Category", "a drink needs both the type and the category \"Drink\"");
            // Remembered across all rows, because the lack of a Birthday item can be told only
            // after the last one.
            if (auto f = word(*t, r, "Flag", kItemFlags, "an item flag"); f && *f == "Birthday") birthday = true;
            number(*t, r, "Effect", -1e9, 1e9);
            for (auto c : {"Modifier1", "Modifier2"}) {
                const Value* v = at(*t, r, c);
                if (!v) continue;
                // The word itself comes first. The second test is for food_score, which reads the
                // column of diets named by the group; Fuel passes the first test but needs its own
                // column there.
                if (!v->is_text() || (v->s() != "-" && v->s() != "Fuel" && !in(kFoodGroups, v->s())))
                    problem(*t, r, c, shown(*v) + " is not a food group, \"Fuel\" or \"-\"");
                else if (v->s() != "-" && diets && !diets->has_column(v->s()))
                    problem(*t, r, c, "diets has no column " + v->s() + " to score it against");
            }
            whole(*t, r, "Size", 0);
            whole(*t, r, "Uses", 1);
            number(*t, r, "Quality", 0, 1e9);
            auto value = whole(*t, r, "Value", 0);
            auto cost = whole(*t, r, "Cost", 0);
            // Cost is what the item sells for and Value is its price: Value 20 with Cost 30 is
            // reported, equal numbers pass.
            if (value && cost && *cost > *value)
                problem(*t, r, "Cost",
                        "sells for " + std::to_string(*cost) + ", more than its price " + std::to_string(*value));
            whole(*t, r, "Rank", 1, 30);
        }
        for (int64_t id : kNamedItems)
            if (!t->has_row(id)) problem(*t, id, "-", "the game names this item, it is missing");
        if (!birthday) problem(t->name(), "-", "Flag", "no item has the flag \"Birthday\"");
    }

    void check_areas() {
        const Table* t = table("areas");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            text(*t, r, "ShortName");
            text(*t, r, "Label1");
            text(*t, r, "Label2");
            biome(*t, r, "BiomeID", "Biome");
            text(*t, r, "Continent");
            whole(*t, r, "Rank", 1, 30);
            whole(*t, r, "Size", 1);
            word(*t, r, "EntryAbility", kActions, "an entry ability");
            ids(*t, r, "SpeciesDay", "species");
            ids(*t, r, "SpeciesNight", "species");
            whole(*t, r, "MaxDay", 1);
            whole(*t, r, "MaxNight", 1);
            ids(*t, r, "Items", "items");
            ids(*t, r, "RareItems", "items");
            whole(*t, r, "ItemChance", 0, 100);
            whole(*t, r, "RareItemChance", 0, 100);
            // A dash gives -1 and a bad cell an empty optional, so the boss test below can tell a
            // time without a boss from one that was already reported.
            auto day = ref(*t, r, "BossDay", "species", true);
            auto night = ref(*t, r, "BossNight", "species", true);
            for (auto c : {"BossDayGender", "BossNightGender"}) {
                const Value* v = at(*t, r, c);
                if (v && !(v->is_text() && v->s() == "-")) whole(*t, r, c, 0, 1);
            }
            for (auto c : {"BossDayForm", "BossNightForm"}) ref(*t, r, c, "forms");
            for (auto c : {"BossDayLevel", "BossNightLevel"}) whole(*t, r, c, 1, 200);
            for (auto c : {"hasQuests", "hasRecruits", "isDark", "isPopulated", "isUnavoidable"}) flag(*t, r, c);
            auto boss = flag(*t, r, "isBoss");
            // One boss is enough: BossDay 40 with BossNight "-" passes, and only two dashes are
            // reported.
            if (boss && *boss && day && night && *day < 0 && *night < 0)
                problem(*t, r, "isBoss", "a boss area with no boss by day or by night");
        }
    }

    void check_colonies() {
        const Table* t = table("colonies");
        if (!t) return;
        // Asked for up front so that an absent rank column is reported even when colonies has no
        // rows; the loop below then skips it.
        for (size_t rank = 1; rank <= max_rank_; ++rank) require_column(*t, std::to_string(rank));
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            text(*t, r, "Label1");
            ref(*t, r, "AreaID", "areas");
            text(*t, r, "Continent");
            ref(*t, r, "Faction", "factions");
            ids(*t, r, "ItemShop", "items");
            ids(*t, r, "ItemEatery", "items");
            ids(*t, r, "ListLox", "species");
            ids(*t, r, "ListBeastkin", "species");
            whole(*t, r, "LoxChance", 0, 101);
            for (size_t rank = 1; rank <= max_rank_; ++rank) {
                std::string c = std::to_string(rank);
                if (!t->has_column(c)) continue;
                auto areas = ids(*t, r, c, "areas");
                // all_of is true for an empty list, so the first test keeps a rejected list from
                // being reported again. One area that takes quests is enough for the rank.
                if (!areas.empty() && std::all_of(areas.begin(), areas.end(), [&](int64_t a) { return no_quests(a); }))
                    problem(*t, r, c, "no area of this rank takes quests (all hasQuests \"FALSE\")");
            }
        }
    }

    void check_personalities() {
        const Table* t = table("personalities");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            text(*t, r, "Personality");
            whole(*t, r, "NatureFrame", 0, 15);
            whole(*t, r, "ReadyFrame", 0, 15);
            // temper adds Adjustment to a Compliance of 0 to 10, so with this range S stays
            // between -10 and 20 and may turn negative.
            for (auto c : {"Activity", "Adjustment", "Affliction", "Aggression", "Agitation", "Alacrity"})
                whole(*t, r, c, -10, 10);
            whole(*t, r, "Allure", 0);
            ref(*t, r, "Zeb Alt", "personalities");
        }
    }

    void check_diets() {
        const Table* t = table("diets");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            // food_score takes off points only for the exact word FALSE, so a misspelt cell would
            // quietly allow the group.
            for (auto c : kFoodGroups) flag(*t, r, c);
            // Fuel is optional as a column, but once present it follows the same rule; check_items
            // reports an item that needs it when it is absent.
            if (t->has_column("Fuel")) flag(*t, r, "Fuel");
        }
    }

    void check_races() {
        const Table* t = table("races");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) whole(*t, r, "FeedBonus");
    }

    void check_ranks() {
        const Table* t = table("ranks");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            ids(*t, r, "TypesFree", "quests");
            ids(*t, r, "TypesCommand", "quests");
            whole(*t, r, "MaxLapse", 1);
            whole(*t, r, "Cash", 0);
            whole(*t, r, "EXP", 0);
            whole(*t, r, "Threshold", 1);
        }
    }

    void check_quests() {
        const Table* t = table("quests");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) word(*t, r, "Target", kTargets, "a quest target");
        // The kinds the game fulfils read their target as a species, a zone or an item.
        const std::pair<int64_t, std::string_view> kinds[] = {
            {1, "Species"}, {2, "Species"}, {3, "Zone"}, {5, "Species"}, {7, "Item"}};
        // The first loop only asks for a known word; this one ties a kind to its word, as quest 7
        // to Item. Kinds not in the list may use any of the four.
        for (auto [id, target] : kinds) {
            const Value* v = at(*t, id, "Target");
            if (v && v->is_text() && v->s() != target)
                problem(*t, id, "Target", "this kind of quest needs the target \"" + std::string(target) + "\"");
        }
    }

    void check_raids() {
        const Table* t = table("raids");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            text(*t, r, "Title");
            whole(*t, r, "Rank", 1);
            whole(*t, r, "RecLevel", 1);
            // Kept as an optional for the boss list: a raid of one wave may leave Bosses empty,
            // and when Waves cannot be read a boss is still demanded.
            const auto waves = whole(*t, r, "Waves", 1);
            ids(*t, r, "Pool", "species");
            // The boss comes at the last wave; a raid of one wave meets none.
            ids(*t, r, "Bosses", "species", !waves || *waves >= 2);
            auto lo = whole(*t, r, "MinLevel", 1);
            auto hi = whole(*t, r, "MaxLevel", 1);
            if (lo && hi && *lo > *hi)
                problem(*t, r, "MinLevel", std::to_string(*lo) + " is above MaxLevel " + std::to_string(*hi));
            whole(*t, r, "CashReward", 0);
            whole(*t, r, "RankReward", 0);
        }
    }

    void check_tourneys() {
        const Table* t = table("tourneys");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            whole(*t, r, "ID", 0);
            text(*t, r, "Title");
            whole(*t, r, "RecLevel", 1);
            whole(*t, r, "Reward", 0);
            whole(*t, r, "Level", 1, 100);
            // Count sets how many numbered column groups are read, so without a valid one the
            // row's entrants are skipped. The limit of 99 also bounds the loop below.
            auto count = whole(*t, r, "Count", 1, 99);
            if (!count) continue;
            for (int64_t n = 1; n <= *count; ++n) {
                std::string k = std::to_string(n);
                bool ok = true;
                // For k = 2 these are the columns 2, Species2, Gender2, Form2 and Level2.
                // require_column stands before ok in the &&, so it runs for all five and every
                // absent one is reported.
                for (const std::string& c : {k, "Species" + k, "Gender" + k, "Form" + k, "Level" + k})
                    ok = require_column(*t, c) && ok;
                if (!ok) continue;
                auto s = ref(*t, r, k, "species");
                // The name repeats what the id already says, so renaming a species means changing
                // it here as well.
                if (auto name = text(*t, r, "Species" + k); name && s && *name != species_name(*s))
                    problem(*t, r, "Species" + k, "\"" + *name + "\" is not the name of species " + std::to_string(*s));
                whole(*t, r, "Gender" + k, 0, 1);
                ref(*t, r, "Form" + k, "forms");
                whole(*t, r, "Level" + k, 0, 99);
            }
        }
        const Table* patch = table("tourneys_patch");
        if (!patch) return;
        for (int64_t r = 0; r < int64_t(patch->size()); ++r) ref(*patch, r, "Progress", "tourneys");
    }

    void check_attacks() {
        const Table* t = table("attacks");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            text(*t, r, "Identifier");
            word(*t, r, "Type", kAttackTypes, "an attack type");
            word(*t, r, "Element", kNatures, "an element");
            word(*t, r, "Range", kRanges, "a range");
            number(*t, r, "Power", 0, 1000);
            number(*t, r, "Accuracy", 0, 100);
            whole(*t, r, "Sprite", 0);
        }
    }

    void check_forms() {
        const Table* t = table("forms");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            // Both ranges are open at the bottom: 0 fails, 0.1 passes.
            number(*t, r, "Decay", 0, 100, true);
            number(*t, r, "Power", 0, 100, true);
        }
    }

    void check_alts() {
        const Table* t = table("alts");
        if (!t) return;
        // Variant columns are found by their numeric header, so a new one is checked without a
        // change here.
        std::vector<std::string> variants;
        for (const auto& c : t->columns())
            if (parse_whole(c)) variants.push_back(c);
        if (variants.empty()) problem(t->name(), "-", "1", "no variant columns \"1\", \"2\", ...");
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            ref(*t, r, "Evo1ID", "alts", true);
            ref(*t, r, "Evo2ID", "alts", true);
            for (const auto& c : variants) {
                auto s = ref(*t, r, c, "species", true);
                if (!s || *s < 0) continue;
                const Table* sp = table("species");
                const Value* line = sp ? at(*sp, *s, "SpeciesID") : nullptr;
                const Value* no = sp ? at(*sp, *s, "SpeciesNo") : nullptr;
                // The header is compared as text with the species' own number: species 40 in row
                // 12, column "3" must have SpeciesID 12 and SpeciesNo 3. A header such as "03"
                // would never match.
                if (line && no && line->is_int() && no->is_int() && (line->i() != r || std::to_string(no->i()) != c))
                    problem(*t, r, c,
                            "species " + std::to_string(*s) + " belongs to line " + std::to_string(line->i()) +
                                " as variant " + std::to_string(no->i()));
            }
        }
    }

    void check_factions() {
        const Table* t = table("factions");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) text(*t, r, "ShortName");
    }

    void check_transfer() {
        const Table* t = table("transfer");
        if (!t) return;
        // One map serves both columns, so a key must be unique across the whole table; the stored
        // place, such as 4/2 for row 4 and column 2, goes into the message.
        std::map<std::string, std::string> keys;
        for (int64_t r = 0; r < int64_t(t->size()); ++r)
            for (auto c : {"1", "2"})
                if (auto k = text(*t, r, c)) {
                    std::string here = std::to_string(r) + "/" + c;
                    auto [it, fresh] = keys.emplace(*k, here);
                    if (!fresh) problem(*t, r, c, "key \"" + *k + "\" is also used at " + it->second);
                }
    }

    void check_shells() {
        const Table* t = table("shell");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) whole(*t, r, "SheetID", 1);
        for (auto name : {"Red_shell", "Blue_shell"}) {
            const Table* l = table(name);
            if (!l) continue;
            for (int64_t r = 0; r < int64_t(l->size()); ++r) {
                ref(*l, r, "ID", "shell");
                text(*l, r, "Shell");
            }
        }
    }

    void check_dex() {
        const Table* t = table("dex");
        if (!t) return;
        for (int64_t r = 0; r < int64_t(t->size()); ++r) {
            ref(*t, r, "ID", "species");
            whole(*t, r, "Dex", 0);
            text(*t, r, "Breed");
            text(*t, r, "Bias");
            text(*t, r, "Update");
            flag(*t, r, "isViewable");
        }
    }

    void check_lists() {
        for (auto name : {"starters", "players"}) {
            const Table* t = table(name);
            if (!t) continue;
            for (int64_t r = 0; r < int64_t(t->size()); ++r) {
                auto s = ref(*t, r, "ID", "species");
                if (auto n = text(*t, r, "Species"); n && s && *n != species_name(*s))
                    problem(*t, r, "Species", "\"" + *n + "\" is not the name of species " + std::to_string(*s));
                type_column(*t, r, "Type 1");
                type_column(*t, r, "Type 2");
            }
        }
        const Table* colonies = table("colonies");
        for (auto name : {"Red_villages", "Blue_villages"}) {
            const Table* t = table(name);
            if (!t) continue;
            for (int64_t r = 0; r < int64_t(t->size()); ++r) {
                auto v = ref(*t, r, "ID", "colonies");
                auto n = text(*t, r, "Name1");
                // v is never a dash here because ref was called without dash_ok, so a value in it
                // is a row of colonies.
                const Value* label = (v && colonies) ? at(*colonies, *v, "Label1") : nullptr;
                if (n && label && label->is_text() && *n != label->s())
                    problem(*t, r, "Name1", "\"" + *n + "\" is not the name of village " + std::to_string(*v));
            }
        }
    }
};

}  // namespace

// Each call builds a new Checker and goes through the tables from the start; nothing is kept
// between calls.
ContentReport check_content(const Tables& tables) { return Checker(tables).run(); }

// Problems come first, one to a line, and the totals last, without a newline at the end. A report
// with one problem ends like "2 tables, 30 rows, 1 problem".
std::string summary(const ContentReport& report) {
    std::string head = std::to_string(report.tables) + " tables, " + std::to_string(report.rows) + " rows, ";
    if (report.problems.empty()) return head + "no problems";
    std::string s;
    for (const auto& p : report.problems) s += p + "\n";
    size_t n = report.problems.size();
    return s + head + std::to_string(n) + (n == 1 ? " problem" : " problems");
}

// Prints the count alone, as one line on the error output, and nothing when it is zero; the
// problems themselves are dropped with the temporary report.
size_t report_table_problems(const Tables& tables) {
    const size_t n = check_content(tables).problems.size();
    if (n > 0)
        console().err("the data tables have " + std::to_string(n) + (n == 1 ? " problem" : " problems") +
                      "; run nubra --check-data");
    return n;
}

}  // namespace nubra
