/*
 * Turns a creature's nickname into a file in the user data directory, and reads, writes and
 * deletes the record stored there. Reading and writing both get their path from
 * creature_file_path, which refuses a nickname that would lead anywhere else. A record that was
 * read then passes through check_creature_record, which fills gaps from Global::blank_creature and
 * tests the values against the game's tables, so callers receive a full record or nothing. Apart
 * from the progress line after a save, messages go to the console's error output and failure shows
 * in the return value.
 */
#include "game/creature_file.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <system_error>

#include "core/console.hpp"
#include "core/vault.hpp"
#include "game/global.hpp"

namespace nubra {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".CHR";
// Both ends are allowed. The upper one is the lower plus 4'294'967'295, which does not fit in 32
// bits, so tokens need int64_t throughout.
constexpr int64_t kTokenLow = 1'000'000'000;
constexpr int64_t kTokenHigh = 5'294'967'295;

// The part of a name that Windows compares with its device names: up to the first
// dot, without trailing spaces, in capitals.
std::string device_part(std::string_view name) {
    // Cutting at the first dot means an extension does not hide a device name: "con .x" becomes
    // "con ", then "con", then "CON".
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& ch : base) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return base;
}

bool reserved_device(std::string_view name) {
    static const std::array<std::string_view, 4> plain{"CON", "PRN", "AUX", "NUL"};
    const std::string base = device_part(name);
    for (std::string_view p : plain)
        if (base == p) return true;
    // The length test comes first so that there is something after the three letters. "COM1"
    // leaves "1" and is reserved; "COM10" leaves "10" and "COMET" leaves "ET", and both are
    // allowed.
    if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0)) return false;
    std::string_view digit = std::string_view(base).substr(3);
    if (digit.size() == 1) return digit[0] >= '0' && digit[0] <= '9';
    // The superscript digits one, two and three count as digits there too.
    return digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

// Works on UTF-8 bytes. C2 starts a two-byte character, so the byte after it decides: C2 85 is a
// control character, C2 B9 is not.
bool has_control(std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) {
        auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F) return true;
        // U+0080..U+009F, written C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < name.size()) {
            auto n = static_cast<unsigned char>(name[i + 1]);
            if (n >= 0x80 && n <= 0x9F) return true;
        }
    }
    return false;
}

// Going through u8string makes the path read the bytes as UTF-8 on every platform; a plain
// std::string would be taken in the system's own narrow encoding, which on Windows may differ.
fs::path utf8_path(std::string_view s) { return fs::path(std::u8string(s.begin(), s.end())); }

// Makes a refused name fit for one console line: a line feed is shown as \x0A, and a long name is
// cut and ends in "...".
std::string shown_name(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F) {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += ch;
        }
        if (out.size() > 60) {
            out += "...";
            break;
        }
    }
    return out + "\"";
}

// Copies `from` into the shape of `tmpl`: each field of the template taken from
// `from` when present there (and of the same kind), else the template's own.
bool complete(const Value& tmpl, const Value& from, Value& out, const std::string& where, std::string& why) {
    // Only the template's keys are walked, so a key that the template lacks is dropped. `where`
    // grows into a dotted path such as "record.Core.Level" for the messages.
    if (tmpl.is_dict()) {
        if (!from.is_dict()) {
            why = where + " is not a section";
            return false;
        }
        Dict d;
        for (const auto& [k, tv] : tmpl.dict()) {
            const Value* fv = from.find(k);
            if (!fv) {
                d.set(k, tv);
                continue;
            }
            Value part;
            if (!complete(tv, *fv, part, where + "." + k.to_string(), why)) return false;
            d.set(k, std::move(part));
        }
        out = Value(std::move(d));
        return true;
    }
    // Whole and real numbers may stand in for each other here, so a later check that needs a whole
    // number must ask for it itself. Lists are compared by kind alone and taken over as they are;
    // their length and elements are not looked at.
    bool same = tmpl.is_number() ? from.is_number() : tmpl.kind() == from.kind();
    // The data update a creature was met under is the update's name ("Rift"), or
    // -1 for one brought from an earlier device.
    if (where == "record.Flavor.Update") same = from.is_number() || from.is_text();
    if (!same) {
        why = where + " is of the wrong kind";
        return false;
    }
    out = from;
    return true;
}

// Searches nested lists and sections too. Values that are neither real numbers nor containers
// pass.
bool all_finite(const Value& v) {
    if (v.is_real()) return std::isfinite(v.r());
    if (v.is_list()) {
        for (const Value& e : v.list())
            if (!all_finite(e)) return false;
    }
    if (v.is_dict()) {
        for (const auto& [k, e] : v.dict())
            if (!all_finite(e)) return false;
    }
    return true;
}

bool whole_in(const Value& v, int64_t lo, int64_t hi) { return v.is_int() && v.i() >= lo && v.i() <= hi; }

// A stack is a list of exactly five numbers. The first is a row of the items table, or -1, which
// needs no row; the second must not be negative.
bool item_stack_ok(const Global& g, const Value& s) {
    if (!s.is_list() || s.size() != 5) return false;
    for (const Value& e : s.list())
        if (!e.is_number()) return false;
    const Value& id = s.at(0);
    if (!id.is_int() || (id.i() != -1 && !g.table("items").has_row(id.i()))) return false;
    return s.at(1).r() >= 0;
}

// Why the completed record's identity is not one the game knows; "" when it is.
std::string identity_fault(const Global& g, const Value& r) {
    // Expects a record that complete() has already filled, so the sections read here exist. The
    // first fault found is the one reported.
    const Value& core = r["Core"];
    const Value& species = core["Species"];
    if (!species.is_int() || species.i() < 0 || !g.table("species").has_row(species.i()))
        return "Core.Species is not a species";
    if (!whole_in(core["Token"], kTokenLow, kTokenHigh)) return "Core.Token is not a creature's token";
    if (!whole_in(core["Gender"], 0, 1)) return "Core.Gender is not 0 or 1";
    if (!whole_in(core["Alt"], 0, 1)) return "Core.Alt is not 0 or 1";
    const Value& form = core["Form"];
    if (!form.is_int() || form.i() < 1 || !g.table("forms").has_row(form.i())) return "Core.Form is not a form";
    if (core["Level"].r() < 1 || core["Level"].r() > 100) return "Core.Level is not from 1 to 100";
    // The list has a gap: 7 is refused although 6 and 8 are accepted, so a simple range test would
    // not do.
    static const std::array<int64_t, 10> statuses{-1, 0, 1, 2, 3, 4, 5, 6, 8, 9};
    bool status_ok = false;
    for (int64_t s : statuses) status_ok = status_ok || (core["Status"].is_int() && core["Status"].i() == s);
    if (!status_ok) return "Core.Status is not a status";
    if (!core["StatusCounter"].is_int()) return "Core.StatusCounter is not a whole number";
    if (!item_stack_ok(g, core["HeldItem"])) return "Core.HeldItem is not an item stack";
    if (!item_stack_ok(g, r["Room"]["Item"])) return "Room.Item is not an item stack";
    const Value& pers = r["Personality"];
    for (int k : {1, 2}) {
        const Value& p = pers[k];
        if (!p.is_int() || p.i() < 0 || !g.table("personalities").has_row(p.i()))
            return "Personality." + std::to_string(k) + " is not a personality";
    }
    if (!whole_in(pers["Selected"], 1, 2)) return "Personality.Selected is not 1 or 2";
    return "";
}

}  // namespace

// Judges the bare name, before the extension is added. Separators would lead into another
// directory, and on Windows a colon marks a drive or a stream. Device names are refused on every
// platform.
bool plain_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    if (has_control(name)) return false;
    return !reserved_device(name);
}

std::optional<fs::path> creature_file_path(const Global& g, std::string_view nickname) {
    if (!plain_file_name(nickname)) {
        console().err("Creature file: " + shown_name(nickname) + " is not a plain file name");
        return std::nullopt;
    }
    const fs::path& dir = g.config().user_dir;
    fs::path path = dir / utf8_path(std::string(nickname) + kExtension);
    // symlink_status looks at the entry itself, not at its target. A file that does not exist yet
    // is no link and passes, which saving a new creature needs.
    std::error_code ec;
    // A link is never followed, wherever it leads.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        console().err("Creature file " + path.string() + " is a link; it is not used");
        return std::nullopt;
    }
    // Both sides are resolved, so the user directory may itself be reached through a link. The
    // second call runs only if the first succeeded, because it would otherwise overwrite the error
    // in `ec`.
    fs::path home = fs::weakly_canonical(dir, ec);
    fs::path resolved = ec ? fs::path() : fs::weakly_canonical(path, ec);
    if (ec || resolved != home / path.filename()) {
        console().err("Creature file: " + shown_name(nickname) + " does not name a file of the user data directory");
        return std::nullopt;
    }
    return path;
}

// Returns a completed copy and leaves `record` as it was. `why` may be null and is written only on
// failure.
std::optional<Value> check_creature_record(const Global& g, const Value& record, std::string* why) {
    std::string fault;
    Value out;
    // The starting name "record" matters, since complete() compares the full path
    // "record.Flavor.Update". Finiteness is tested before identity because NaN compares false both
    // ways and would slip through the level's range test.
    if (complete(Global::blank_creature(), record, out, "record", fault))
        fault = all_finite(out) ? identity_fault(g, out) : "a number is not finite";
    if (!fault.empty()) {
        if (why) *why = fault;
        return std::nullopt;
    }
    return out;
}

// An empty result covers a refused name, a file that could not be read and a record that failed
// its check; the caller cannot tell them apart.
std::optional<CreatureFile> read_creature_file(const Global& g, std::string_view nickname) {
    std::optional<fs::path> path = creature_file_path(g, nickname);
    if (!path) return std::nullopt;
    std::optional<Value> raw = g.read_record_file(*path, /*quiet_missing=*/true);
    if (!raw) return std::nullopt;
    std::string why;
    std::optional<Value> record = check_creature_record(g, *raw, &why);
    if (!record) {
        console().err("Creature file " + path->string() + ": " + why);
        return std::nullopt;
    }
    // The path travels with the record, so the caller can later hand it to delete_creature_file.
    return CreatureFile{*path, std::move(*record)};
}

// The file is named after the creature's own Core.Nickname, so two creatures with the same
// nickname share one file. The record is written as given, without check_creature_record, and the
// message appears only once the write has succeeded.
bool write_creature_file(const Global& g, const Value& creature) {
    std::optional<fs::path> path = creature_file_path(g, creature["Core"]["Nickname"].s());
    if (!path || !g.write_record_file(*path, creature)) return false;
    console().out("Saving a dream...");
    return true;
}

// Takes a finished path, not a nickname, and does not repeat the tests of creature_file_path.
bool delete_creature_file(const fs::path& path) {
    std::string why;
    if (remove_file(path, &why)) return true;
    console().err("Creature file " + path.string() + " could not be deleted: " + why);
    return false;
}

}  // namespace nubra
