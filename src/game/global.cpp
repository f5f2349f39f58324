// The game state's members and the default records.
#include "game/global.hpp"
#include "game/party.hpp"

namespace nubra {

namespace {

// A section of counters, each 0, in the order given.
Value zeros(std::initializer_list<const char*> keys) {
    Dict d;
    for (const char* k : keys) d.set(Key(k), Value(0));
    return Value(std::move(d));
}

// Slots keyed first..last, each a fresh value from `make`.
template <class F>
Value slots(int64_t first, int64_t last, F make) {
    // Both ends are included; with last below first the result is an empty dictionary.
    Dict d;
    for (int64_t k = first; k <= last; ++k) d.set(Key(k), make());
    return Value(std::move(d));
}

// One shape for two places: a creature's Flavor and the Species entries of the tray.
Value drive() { return Dict{{"ID", 0}, {"Target", -1}, {"EXP", 0}}; }

// The flag moves only the place of Slot among the keys, before Species or after Form; the keys and
// their values are the same either way.
Value battler(bool slot_after_form) {
    Dict d;
    d.set("Type", "Random");
    if (!slot_after_form) d.set("Slot", 0);
    d.set("Species", 1);
    d.set("Gender", 0);
    d.set("Form", 1);
    if (slot_after_form) d.set("Slot", 0);
    d.set("Resolve", 100);
    d.set("Ability1", 0);
    d.set("Ability2", 0);
    // The four factors are fractions, hence 1.0, while the last two bonuses are whole numbers.
    // init_battle_bonus sets the same start values again for each battle, so a change here belongs
    // there too.
    d.set("HPBonus", 1.0);
    d.set("ATKBonus", 1.0);
    d.set("DEFBonus", 1.0);
    d.set("SPDBonus", 1.0);
    d.set("ResolveBonus", 0);
    d.set("RageBonus", 0);
    return Value(std::move(d));
}

}  // namespace

// cfg_ is declared before tables_ in the class and so is filled first, which lets tables_ read its
// data_dir. The parameter has been moved from by then, so everything after uses cfg_.
Global::Global(GlobalConfig cfg) : cfg_(std::move(cfg)), tables_(std::make_unique<Tables>(cfg_.data_dir)) {
    Nubra = default_nubra_cache();  // built once, copied for each game
    Tavik = default_tavik_cache();
    Selected = default_selected();
    BattlerData = default_battlers();
    // No outing is set up yet, in step with temp_kind_, which starts as None.
    TempData = Value(Dict{});
    // The paths are only put together here; reading and writing the record files is left to later
    // calls.
    MemoryPath = cfg_.user_dir / "MEMENTO.NBR";
    DebugMemoryPath = cfg_.user_dir / "MEMENTO.DBG";
    SavePath = slot_file(cfg_.user_dir, 0);
    DebugSavePath = cfg_.user_dir / "SAVE.DBG";
}

Global::~Global() = default;

// Stands for an empty place in held items, the room's item, the inventory and the pouch, so a
// change of layout here reaches all of them.
Value Global::empty_stack() { return List{-1, 0, 0, 100, -1}; }

// Fills both the ten offers in the tray and the five places in Quests.
Value Global::empty_quest() {
    return Dict{{"ID", -1},      {"Location", -1}, {"Rank", 1},         {"Reward", 0}, {"Lapse", -1},
                {"Faction", -1}, {"Client", -1},   {"ClientGender", 0}, {"Target", -1}};
}

Value Global::blank_relation() { return Dict{{"Bond", 0}, {"Tenure", 0}, {"EXP", 0}, {"Relation", 0}}; }

// Relations holds one such row for each party slot: with 20 slots that is 20 rows of 20, or 400
// entries, a slot's entry for itself included.
Value Global::blank_relation_row() { return slots(1, kPartySlots, blank_relation); }

Value Global::default_selected() {
    return slots(0, 19, [] { return Value(0); });
}

// The battlers sit under the whole-number keys 0 and 1, which init_battle_bonus walks through,
// next to the text key Progress.
Value Global::default_battlers() { return Dict{{"Progress", 1}, {0, battler(false)}, {1, battler(true)}}; }

// Species -1 is what marks a party slot as empty: age_up passes over such a slot. A new game fills
// the whole party with these.
Value Global::blank_creature() {
    Value core = Dict{{"Token", 0},
                      {"Owner", 0},
                      {"Species", -1},
                      {"Form", 1},
                      {"Alt", 0},
                      {"Nickname", "Anon"},
                      {"Age", 0},
                      {"Gender", 0},
                      {"Level", 1},
                      {"EXP", 0},
                      {"Role", -1},
                      {"State", 1},
                      {"Status", -1},
                      {"StatusCounter", -1},
                      {"HeldItem", empty_stack()},
                      {"isActionable", false},
                      {"isAvailable", false},
                      {"isDisciplinable", false},
                      {"isObedient", false},
                      {"isPraiseworthy", false},
                      {"Emotion", "Ok"}};
    // Keys 1 and 2 are whole numbers, not text, so a lookup with the text "1" would be a different
    // key.
    Value personality = Dict{{1, 0}, {2, 0}, {"Selected", 1}, {"isToggled", false}};
    Value room = Dict{
        {"Theme", 0}, {"Item", empty_stack()}, {"Visitor", Dict{{"isVisiting", false}, {"isParty", true}, {"ID", 1}}}};
    Value food = zeros({"Meaty", "Veggie", "Fishy", "Flighty", "Eggy", "Dairy", "Grain", "Drink", "Candy", "Pastry"});
    // Set apart because it is the one entry that does not start at 0.
    food["Fuel"] = -2;
    // Days goes up together with Age in Core, by one for each run of age_up.
    Value flavor = Dict{{"Birthday", 1},
                        {"Birthmonth", 1},
                        {"Birthplace", 0},
                        {"Update", 0},
                        {"MetMethod", 0},
                        {"MetMood", 100},
                        {"MetDay", 1},
                        {"MetMonth", 1},
                        {"MetLocation", 0},
                        {"Days", 0},
                        {"Trauma", 0},
                        {"Drive", drive()},
                        {"Style", zeros({"Common", "Cool", "Cute", "Chic", "Creepy", "Clever", "Comical", "Classy"})},
                        {"Food", food}};
    Value decay = Dict{{"Hunger", 200}, {"Energy", 200}, {"Mood", 0},    {"Bond", 0}, {"Stress", 0},
                       {"Spirit", 0},   {"Fun", 0},      {"Hygiene", 0}, {"Duty", 0}, {"Social", 0}};
    Value skills =
        zeros({"Crafting", "Cooking", "Creativity", "Cultivation", "Construction", "Chemistry", "Cognition"});
    skills["Charisma"] = 100;
    Value records =
        zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "Quests", "Tours", "LinkBattles",
               "FeralKills", "CivilKills", "Kills", "Repairs", "Crafts", "Brews", "Trained", "Games"});
    // Wins is a dictionary inside the counters. A creature's has a Quests entry, which the Wins of
    // the player, the save record and the device record do not.
    records["Wins"] = zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "Quests", "LinkBattles"});
    records["Medals"] = slots(1, 20, [] { return Value(false); });
    return Dict{{"Core", core},   {"Personality", personality}, {"Room", room},      {"Flavor", flavor},
                {"Decay", decay}, {"Skills", skills},           {"Records", records}};
}

// Builds the whole save record of a new game. The same value also stands behind the record in N(),
// so a key added here gives older saves a default to read, and a key missing here has no default
// to fall back on.
Value Global::default_nubra() {
    // daily_refresh sets the eight flags and Areas back by name, so a new flag that should reset
    // each day must be added to its list as well.
    Value daily =
        Dict{{"Quest", false},   {"Mission", false}, {"Restock", false}, {"Store", false},   {"Event", false},
             {"Holiday", false}, {"Arena", false},   {"Tower", false},   {"Realms", List{}}, {"Areas", List{}}};
    Value core = Dict{{"Update", 0},
                      {"Revision", 0},
                      {"Version", "Red"},
                      {"Mode", "Free"},
                      {"Shell", 0},
                      {"Home", 1},
                      {"Rank", 1},
                      {"RankEXP", 0},
                      {"Favor", 50},
                      {"CurrentQuest", -1},
                      {"CurrentLocation", -1},
                      {"Active", -1},
                      {"Cycles", 0},
                      {"Currency", Dict{{"Money", 5000}, {"Food", 1000}, {"Drug", 10}, {"Gauze", 10}}},
                      {"Daily", daily},
                      {"Counter", Dict{{"Decay", 0}, {"Adopt", 0}}}};
    // Version, Mode and Home repeat the values in Core; change a default in both places to keep
    // them equal.
    Value starting = Dict{{"Version", "Red"}, {"Mode", "Free"}, {"Home", 1}, {"Player", 0}};
    // Minute and Hour count from 0, the calendar fields from 1. They have to agree with each
    // other: YearDay 1 is day 1 of month 1, and it lies outside 97..226, so isHot is false, just
    // as update_season would set it.
    Value time = Dict{{"Minute", 0},    {"Hour", 6},
                      {"Day", 1},       {"Month", 1},
                      {"Year", 1},      {"YearDay", 1},
                      {"isHot", false}, {"isNight", false},
                      {"Playtime", 0},  {"Weather", Dict{{"isSet", true}, {"Counter", 10}, {1, 0}, {2, 0}}}};
    Value player_records = zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "Quests", "Tours",
                                  "LinkBattles", "FeralKills", "CivilKills", "Kills"});
    player_records["Wins"] = zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "LinkBattles"});
    // The trails in KeeperWatch follow isAvailable, Species and Level by these names, so renaming
    // one means changing global.hpp too.
    Value player = Dict{{"Species", -1},
                        {"Gender", 0},
                        {"Form", 1},
                        {"Alt", 0},
                        {"Nickname", "Anon"},
                        {"Level", 20},
                        {"EXP", 0},
                        {"Role", -1},
                        {"HeldItem", empty_stack()},
                        {"isAvailable", true},
                        {"Records", player_records}};
    // Starts as an empty dictionary so that the loop can add its keys by index.
    Value faction{Dict{}};
    // Keys 1 and 2 start at 25, key 19 at 75 and the others, 0 included, at 100.
    for (int k = 0; k <= 19; ++k) faction[k] = (k == 1 || k == 2) ? 25 : k == 19 ? 75 : 100;
    Value renown = Dict{{"Faction", faction}, {"NPC", slots(1, 11, [] { return Value(100); })}};
    // advance_day raises Tenure here and in the device record by one each day.
    Value records = zeros({"Tenure", "Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "Quests", "Tours",
                           "LinkBattles", "FeralKills", "CivilKills", "Kills", "Trained", "Games"});
    records["Wins"] = zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "LinkBattles"});
    // Returned by value for each of the five Species entries below. Personality is a single number
    // here, not the dictionary that blank_creature builds.
    Value tray_entry = Dict{{"Species", -1},   {"Form", 1},       {"Alt", 0},         {"Age", 0},
                            {"Gender", 0},     {"Level", 1},      {"Personality", 0}, {"Birthday", 1},
                            {"Birthmonth", 1}, {"Birthplace", 0}, {"Update", 0},      {"Drive", drive()}};
    // The three Adopt lists are equally long, so one position can be read across them: the second
    // is species 190, gender 1, form 1.
    Value tray = Dict{{"Adopt", Dict{{"Species", List{62, 190, 191, 192, 193}},
                                     {"Gender", List{0, 1, 0, 1, 0}},
                                     {"Form", List{1, 1, 1, 1, 1}}}},
                      {"Quests", slots(1, 10, empty_quest)},
                      {"Species", slots(1, 5, [&] { return tray_entry; })}};
    // The numbered sections here start at key 1, not 0, which fits party loops such as the one in
    // age_up that run from 1 to kPartySlots.
    return Dict{{"Core", core},
                {"Starting", starting},
                {"Time", time},
                {"Player", player},
                {"Party", slots(1, kPartySlots, blank_creature)},
                {"Renown", renown},
                {"Records", records},
                {"Progress", Dict{{"Tourney", 0}, {"Tower", 0}, {"Event", 0}}},
                {"Inventory", slots(1, 50, empty_stack)},
                {"Quests", slots(1, 5, empty_quest)},
                {"Tray", tray},
                {"Plant", Dict{{"ID", -1}, {"Progress", 0}, {"Bonus", 0}}},
                {"Carton", slots(1, 10,
                                 [] {
                                     return Value(Dict{{"ID", -1}, {"EggType", 0}});
                                 })},
                {"Relations", slots(1, kPartySlots, blank_relation_row)},
                {"Pouch", slots(1, 10, empty_stack)}};
}

// Builds the device record, which is kept apart from the save slots and has its own counters. It
// also stands behind the record in T(), as the save record's default does in N().
Value Global::default_tavik() {
    Value core = Dict{{"Platform", "Windows"}, {"Update", 0}, {"Revision", 0},   {"Region", "NTSC"},
                      {"Music", true},         {"SFX", true}, {"Discord", true}, {"LastPlayed", 0}};
    Value user = Dict{{"Name", "Sleepyhead"},
                      {"Token", 0},
                      {"Icon", 1},
                      {"isLegacyPlayer", false},
                      {"Birth", Dict{{"Month", 1}, {"Day", 1}}}};
    // Unlike the save record's counters, these have no Trained and no Games.
    Value records = zeros({"Tenure", "Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "Quests", "Tours",
                           "LinkBattles", "FeralKills", "CivilKills", "Kills"});
    records["Wins"] = zeros({"Battles", "Tourney", "Arena", "Tower", "Event", "Missions", "LinkBattles"});
    return Dict{{"Core", core}, {"User", user}, {"Records", records}};
}

// The static is built on the first call and lives until the program ends, so the pointer that N()
// puts into a Ref stays valid. It must stay a reference to this one value; returning a temporary
// would leave that pointer dangling.
const Value& Global::default_nubra_cache() {
    static const Value v = default_nubra();
    return v;
}

const Value& Global::default_tavik_cache() {
    static const Value v = default_tavik();
    return v;
}

// Serves only as the fallback behind selected(); the member itself is filled from a separate call
// of default_selected().
const Value& Global::default_selected_cache() {
    static const Value v = default_selected();
    return v;
}

// Const because every Global in the process shares it; changes to the battlers belong in
// BattlerData.
const Value& Global::default_battlers_cache() {
    static const Value v = default_battlers();
    return v;
}

}  // namespace nubra
