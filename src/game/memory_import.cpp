/*
 * Turns the text of a memory file into two creature records and a list of reasons to refuse them.
 * read_memory lets inih gather the "Data" section into one map, then runs a CreatureReader over
 * that map once for each creature. A failed check adds a line to the shared problems list and
 * reading goes on, so one pass can report several faults. Values that could not be read stay at
 * their defaults, so passed() has to be asked before a creature is used.
 */
#include "game/memory_import.hpp"

#include <ini.h>

#include <charconv>
#include <map>
#include <optional>

namespace nubra {

namespace {

constexpr const char* kSection = "Data";
// Species whose creatures all come over as gender 0.
constexpr int64_t kSingleGenderSpecies = 10;
constexpr int64_t kMaxLevel = 100;
constexpr int64_t kMaxNeed = 200;
constexpr int64_t kDaysInMonth = 32;
constexpr int64_t kMonthsInYear = 8;

using Entries = std::map<std::string, std::string, std::less<>>;

// The callback that inih runs for the key lines; `user` is the Entries map handed in by
// read_memory. Keys of other sections are dropped here.
int collect(void* user, const char* section, const char* name, const char* value) {
    // Later lines of the same key replace earlier ones; every value is checked anyway.
    if (std::string_view(section) == kSection) (*static_cast<Entries*>(user))[name] = value;
    // A zero return would tell inih that the line had failed.
    return 1;
}

// A value for messages: the file is outside input, so keep it short.
std::string shown(std::string_view v) {
    // A value of 30 bytes comes out as its first 24 and "...".
    constexpr size_t kMax = 24;
    std::string s(v.substr(0, kMax));
    for (char& ch : s)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) == 0x7f) ch = '?';
    return v.size() > kMax ? s + "..." : s;
}

// Takes the whole text or nothing: "+12" gives 12 once the sign that from_chars does not accept is
// cut off, while "12.5", " 12" and a number too large for int64_t give nullopt.
std::optional<int64_t> whole_number(std::string_view v) {
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty() || v.front() == '+') return std::nullopt;
    int64_t n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

// A key name cell reads as a number when the key is all digits.
std::string key_text(const Value& cell) {
    if (cell.is_text()) return cell.s();
    if (cell.is_int()) return std::to_string(cell.i());
    return {};
}

struct CreatureReader {
    const Entries& entries;
    const MemoryTables& t;
    int which;  // 1 or 2
    std::vector<std::string>& problems;

    void problem(const std::string& what) { problems.push_back("creature " + std::to_string(which) + ": " + what); }

    // The enum's number is the row in the transfer table and `which` the column; the cell there
    // names the key in the file. Gender of creature 2 is thus found through row 1, column "2".
    // Each way out without a number leaves a line in problems.
    std::optional<int64_t> field(MemoryField f) {
        const int64_t row = static_cast<int>(f);
        const std::string column = std::to_string(which);
        if (!t.transfer.has_row(row) || !t.transfer.has_column(column)) {
            problem("the transfer table names no key for field " + std::to_string(row));
            return std::nullopt;
        }
        std::string key = key_text(t.transfer.rows()[size_t(row)][Key(column)]);
        auto it = key.empty() ? entries.end() : entries.find(key);
        if (it == entries.end()) {
            problem("no key \"" + shown(key) + "\"");
            return std::nullopt;
        }
        auto n = whole_number(it->second);
        if (!n) problem("\"" + shown(key) + "\" is not a whole number: \"" + shown(it->second) + "\"");
        return n;
    }

    // Reads a field that must lie within [lo, hi].
    std::optional<int64_t> bounded(MemoryField f, const char* what, int64_t lo, int64_t hi) {
        auto n = field(f);
        if (n && (*n < lo || *n > hi)) {
            problem(std::string(what) + " " + std::to_string(*n) + " is outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
            return std::nullopt;
        }
        return n;
    }

    RememberedCreature read() {
        RememberedCreature c;
        auto species = field(MemoryField::Species);
        bool species_ok = false;
        if (species) {
            if (!t.species.has_row(*species)) {
                problem("species " + std::to_string(*species) + " is not in the species table");
            } else {
                // A known species counts as read even when the next check refuses it: the creature
                // can still be shown, while the problem line blocks the import.
                species_ok = true;
                const Value& update = t.species.rows()[size_t(*species)]["Update"];
                if (!(update.is_text() && update.s() == "OG"))
                    problem("species " + std::to_string(*species) + " cannot be brought over");
            }
        }
        auto gender = bounded(MemoryField::Gender, "gender", 0, 1);
        // Has to stand before the gender line, which tests c.species.
        if (species_ok) c.species = *species;
        if (gender) c.gender = c.species == kSingleGenderSpecies ? 0 : *gender;
        c.readable = species_ok && gender.has_value();

        if (auto v = bounded(MemoryField::Level, "level", 1, kMaxLevel)) c.level = *v;
        if (auto v = field(MemoryField::Exp)) c.exp = *v;
        if (auto p = field(MemoryField::Personality)) {
            if (!t.personalities.has_row(*p)) {
                problem("personality " + std::to_string(*p) + " is not in the personalities table");
            } else {
                // The file's id picks a row, and the number in its "Zeb Alt" cell is the id
                // stored. That id needs a row too, or the record would point at nothing.
                const Value& mapped = t.personalities.rows()[size_t(*p)]["Zeb Alt"];
                if (mapped.is_int() && t.personalities.has_row(mapped.i()))
                    c.personality = mapped.i();
                else
                    problem("personality " + std::to_string(*p) + " has no counterpart");
            }
        }
        // Day 33 or month 9 adds a problem and leaves the default of 1.
        if (auto v = bounded(MemoryField::Birthday, "day of birth", 1, kDaysInMonth)) c.birthday = *v;
        if (auto v = bounded(MemoryField::Birthmonth, "month of birth", 1, kMonthsInYear)) c.birthmonth = *v;
        if (auto v = field(MemoryField::Mood)) {
            if (*v > kMaxNeed)
                problem("mood " + std::to_string(*v) + " is above " + std::to_string(kMaxNeed));
            else
                c.mood = *v;
        }
        if (auto v = field(MemoryField::Bond)) {
            if (*v > kMaxNeed)
                problem("bond " + std::to_string(*v) + " is above " + std::to_string(kMaxNeed));
            else
                c.bond = *v;
        }
        return c;
    }
};

}  // namespace

MemoryReading read_memory(std::string_view ini_text, const MemoryTables& tables) {
    MemoryReading out;
    Entries entries;
    // The reader stops at the first NUL; a memory file holds none.
    std::string text(ini_text.substr(0, ini_text.find('\0')));
    ini_parse_string(text.c_str(), collect, &entries);
    for (int which = 1; which <= 2; ++which) {
        CreatureReader r{entries, tables, which, out.problems};
        out.creatures[size_t(which - 1)] = r.read();
    }
    return out;
}

}  // namespace nubra
