// The game state `global`: the save record, the device record, the transient
// members screens hand values through, and the shared operations on them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/tables.hpp"
#include "core/value.hpp"

namespace nubra {

struct GlobalConfig {
    std::filesystem::path user_dir;   // where the slots and the memory file live
    std::filesystem::path data_dir;   // res/data
    std::string platform = "Linux";   // the operating system's name
    std::string passphrase = "Kestu";  // pass phrase of every record file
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
    static Value default_selected();     // cells 0..19, each 0
    static Value blank_relation();       // one entry of Relations
    static Value blank_relation_row();   // 20 blank entries keyed 1..20

    // Reads through the save record with the default record behind it, so that a
    // key an old or edited file lacks reads as its default (the record itself is
    // left without it). Writes go to the record.
    Ref N() { return Ref(&Nubra, &default_nubra_cache()); }
    Ref T() { return Ref(&Tavik, &default_tavik_cache()); }

    // Transient members.
    std::string Screen = "launch";
    int64_t Select = 0;
    Value Selected;  // whole-number keys 0..19
    bool isActionable = false;
    bool isDebug = false;
    Value BattlerData;
    Value TempData;  // a dictionary, or a bare number while the skin chooser is shown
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
    void launch_game();
    bool save_core();  // true when the memory file was written
    bool load_core();  // true when the stored device record was read
    bool save_team();  // true when the slot was written
    // True when the slot held a valid record and it is now in memory; false when it
    // is missing or damaged (the record in memory is kept; callers refuse the load).
    bool load_team();
    // Opens a record file; nullopt (and a line on the error stream) when it is
    // missing, damaged, made under another pass phrase or holds no valid record.
    std::optional<Value> read_record_file(const std::filesystem::path& p, bool quiet_missing = false) const;
    bool write_record_file(const std::filesystem::path& p, const Value& record) const;
    // A ten-digit token: a random unsigned 32-bit number plus 1,000,000,000.
    static int64_t draw_token();

private:
    static const Value& default_nubra_cache();
    static const Value& default_tavik_cache();
    void take_core(Value record);
    void stamp_core();
    void report_once(const std::string& line) const;
    GlobalConfig cfg_;
    std::unique_ptr<Tables> tables_;
    mutable std::set<std::string> reported_;
};

}  // namespace nubra
