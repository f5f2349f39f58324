// The game state `global`: the save record, the device record, the transient
// members screens hand values through, and the shared operations on them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/heap_room.hpp"
#include "core/tables.hpp"
#include "core/trail.hpp"
#include "core/value.hpp"
#include "game/screen_names.hpp"

namespace nubra {

// What every record file is sealed with unless NUBRA_PASSPHRASE names another.
inline constexpr std::string_view kDefaultPassphrase = "Kestu";

// The save slots' files in the user folder: slot 0, and slot 1 for any other.
inline constexpr const char* kSlotFiles[2] = {"SAVE1.NBR", "SAVE2.NBR"};
inline std::filesystem::path slot_file(const std::filesystem::path& user_dir, int64_t slot) {
    return user_dir / kSlotFiles[slot == 0 ? 0 : 1];
}

// The one place the running game keeps the platform's name and the pass phrase.
struct GlobalConfig {
    std::filesystem::path user_dir;              // where the slots and the memory file live
    std::filesystem::path data_dir;              // res/data
    std::string platform = "Linux";              // the operating system's name
    std::string passphrase{kDefaultPassphrase};  // pass phrase of every record file
};

class Global {
public:
    explicit Global(GlobalConfig cfg);
    ~Global();

    // Records.
    Value Nubra;  // the save record
    Value Tavik;  // the device record
    // Fresh default records (a new value every call, never shared).
    static Value default_nubra();
    static Value default_tavik();
    static Value blank_creature();
    static Value empty_stack();
    static Value empty_quest();
    static Value default_battlers();
    static Value default_selected();    // cells 0..19, each 0
    static Value blank_relation();      // one entry of Relations
    static Value blank_relation_row();  // 20 blank entries keyed 1..20

    // Reads through the save record with the default record behind it, so that a
    // key an old or edited file lacks reads as its default (the record itself is
    // left without it). Writes go to the record.
    Ref N() { return Ref(&Nubra, &default_nubra_cache(), "Nubra"); }
    Ref T() { return Ref(&Tavik, &default_tavik_cache(), "Tavik"); }
    // The scratch records, read and written the same way through their default
    // records: the selection cells, the battlers and the outing's record by the
    // variant last set up (a venture's, a melee's). The other variant's keys, and
    // every outing key of a record no outing set up (the quick battle's team), read
    // as nothing, as a missing key always has. The game reaches them only through
    // these; tests and scripts may still fill the members by hand.
    // (They are scratch: a rule that only reads the game state may write them too.)
    Ref selected() const { return Ref(&Selected, &default_selected_cache(), "Selected"); }
    Ref battlers() const { return Ref(&BattlerData, &default_battlers_cache(), "BattlerData"); }
    Ref temp() const { return Ref(&TempData, &temp_default(), "TempData"); }

    // Transient members.
    std::string Screen{label::kLaunch};
    int64_t Select = 0;
    mutable Value Selected;  // whole-number keys 0..19
    bool isActionable = false;
    bool isDebug = false;
    mutable Value BattlerData;
    mutable Value TempData;  // a dictionary, or a bare number while the skin chooser is shown
    std::filesystem::path MemoryPath;
    std::filesystem::path DebugMemoryPath;
    std::filesystem::path SavePath;
    std::filesystem::path DebugSavePath;

    const GlobalConfig& config() const { return cfg_; }
    const Tables& tables() const { return *tables_; }
    const Table& table(std::string_view name) const { return tables_->get(name); }
    // Row 0 (or 1) of the constants table.
    const Value& data(int row = 0) const { return tables_->get("data").row(row); }

    // Values from files that choose a table, a scene or a row, checked against the
    // values the game knows; anything else is reported once and reads as the default.
    std::string version() const;  // "Red" or "Blue"
    std::string mode() const;     // "Free", "Command" or "Real"
    std::string region() const;   // "NTSC" or "PAL", of the device record
    int64_t skin() const;         // a row of table shell, else 0

    // Record files.
    // Reads the device memory, or starts a new device. False when the memory cannot
    // be read and cannot be set aside either: the game must not go on, for a new
    // device record would overwrite it (the error stream names the file).
    bool launch_game();
    bool save_core();  // true when the memory file was written
    bool save_team();  // true when the slot was written
    // True when the slot held a valid record and it is now in memory; false when it
    // is missing or damaged (the record in memory is kept; callers refuse the load).
    bool load_team();
    // Opens a record file; nullopt (and a line on the error stream) when it is
    // missing, damaged, made under another pass phrase or holds no valid record.
    std::optional<Value> read_record_file(const std::filesystem::path& p, bool quiet_missing = false) const;
    bool write_record_file(const std::filesystem::path& p, const Value& record) const;
    // The save record's own value at a path; a key it lacks is first given its
    // default (and a key the default lacks is reported, as by N()).
    Value& own(std::initializer_list<Key> path);
    // The save record's value at a path, the default record's when it lacks the key.
    const Value& peek(std::initializer_list<Key> path) const;
    // A line on the error stream, once for each line this game state says.
    void report_once(const std::string& line) const;
    // A ten-digit token: a random unsigned 32-bit number plus 1,000,000,000.
    static int64_t draw_token();

    // ---- Operations on the game state ----

    // Scratch records.
    void clear_selected();
    void clear_battlers();
    void clear_temp();
    void temp_venture();
    void temp_melee();
    static Value outing_member(bool partner);  // a fresh leader or partner record

    // Roll-calls: each puts into Selected[0] the ascending list of slots that pass.
    void role_call();    // occupied party slots
    void egg_roundup();  // eggs in the carton

    // Adoption tray, daily areas and the keeper's availability.
    void adopt_refresh();
    void update_areas();
    void player_mover();

    // The calendar clock.
    void advance_minute();
    void skip_time(int64_t minutes);
    void advance_hour();
    void advance_day();
    void advance_month();
    void advance_year();
    void update_daytime();
    void update_season();
    void age_up();
    void daily_refresh();

    // Brings a save record of an older data revision up to date.
    void update_fixer();
    // Mends what a damaged or forged slot may hold, whatever its revision: a party
    // slot outside 1..20 is left out and a need that is no finite number is set back
    // to its default, each with a line.
    void mend_loaded_party();

    // Sets both battlers' bonus keys from the emotions of the party creatures among them.
    void init_battle_bonus();

private:
    static const Value& default_nubra_cache();
    static const Value& default_tavik_cache();
    static const Value& default_selected_cache();
    static const Value& default_battlers_cache();
    const Value& temp_default() const;
    static Value default_venture();  // TempData of a venture as it sets out
    static Value default_melee();    // TempData of a melee
    enum class TempKind { None, Venture, Melee } temp_kind_ = TempKind::None;
    void take_core(Value record);
    bool memory_kept_ = false;  // an unreadable memory that could not be set aside
    void stamp_core();
    GlobalConfig cfg_;
    std::unique_ptr<Tables> tables_;
    mutable std::set<std::string> reported_;
    // The keeper's roll runs every clock minute and reads the whole party: along
    // trails (core/trail.hpp), and a species' power only when a slot's species changed.
    struct KeeperWatch {
        KeeperWatch();
        struct Power {
            bool held = false;
            int64_t species = 0;  // the species `power` is of, when held
            double power = 0;
            int64_t whole = 0;  // its whole part, as the party's sum takes it
        };
        struct Place {
            Trail species, level;
            Power power;
        };
        std::vector<Place> places;  // by party slot, from 1
        Trail available{"Player", "isAvailable"}, player_species{"Player", "Species"}, player_level{"Player", "Level"};
        Power player_power;
        const Table* species = nullptr;
        bool found = false;  // every trail followed while Dict::entry_moves() stood at
        uint64_t moves = 0;  // this count
    };
    KeeperWatch keeper_watch_;
    // Room for the first load of a slot (global_records.cpp).
    HeapRoom load_room_;
    void keep_room_for_a_load();
    Trail clock_minute_{"Time", "Minute"};

    // Helpers of the operations.
};

}  // namespace nubra
