// Record files of the game state: the device memory and the save slots.
#include <algorithm>
#include <system_error>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/global.hpp"
#include "game/transfer.hpp"

namespace nubra {

namespace fs = std::filesystem;

namespace {

// A damaged file is renamed to <name>.bad-<n> so that nothing overwrites it.
std::optional<fs::path> set_aside(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path dest = file;
        dest += ".bad-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(dest, ec))) continue;
        fs::rename(file, dest, ec);
        if (ec) return std::nullopt;
        return dest;
    }
    return std::nullopt;
}

// A value shown in a message, kept short.
std::string shown(const Value& v) {
    std::string s = serialize(v);
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// A write killed half-way leaves its temporary file ("<name>.tmp") beside the file it
// was for; the file itself is whole. The ones of our own names go at the next start:
// the two slots, the device memory, their debugging copies and creature files.
void remove_stale_temporaries(const fs::path& dir) {
    static const std::string kOurs[] = {std::string(kSlotFiles[0]) + ".tmp",
                                        std::string(kSlotFiles[1]) + ".tmp",
                                        "MEMENTO.NBR.tmp",
                                        "MEMENTO.DBG.tmp",
                                        "SAVE.DBG.tmp",
                                        "SEALING.NBR.tmp"};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        bool ours = name.size() > 8 && name.compare(name.size() - 8, 8, ".CHR.tmp") == 0;
        for (const std::string& n : kOurs) ours = ours || name == n;
        std::error_code kind;
        if (!ours || !entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        std::string why;
        if (remove_file(entry.path(), &why))
            console().err("Removed " + entry.path().string() + ", left by a write that was cut short");
        else
            console().err("Could not remove " + entry.path().string() + ": " + why);
    }
}

const Value& read_through(const Value& record, const Value& fallback, const Path& path) {
    if (const Value* v = lookup(record, path)) return *v;
    if (const Value* v = lookup(fallback, path)) return *v;
    return Value::nil();
}

// Seals `record` into `file` (and, for debugging, writes it unsealed to
// `debug_copy`); `doing` names the act in the console lines.
bool keep_record(const Value& record, const fs::path& file, const std::string& passphrase, const fs::path* debug_copy,
                 const std::string& doing) {
    std::string line = encode_record_line(record);
    std::string why;
    if (!vault_write(file, line, passphrase, &why)) {
        console().err(doing + " failed: " + why);
        return false;
    }
    if (debug_copy && !write_file_atomic(*debug_copy, line, &why))
        console().err("Debug copy " + debug_copy->string() + " not written: " + why);
    console().out(doing + "...");
    return true;
}

}  // namespace

int64_t Global::draw_token() { return static_cast<int64_t>(rng().u32()) + 1'000'000'000; }

std::optional<Value> Global::read_record_file(const fs::path& p, bool quiet_missing) const {
    VaultRead file = vault_read(p, cfg_.passphrase);
    if (!file.ok()) {
        if (!(quiet_missing && file.error == VaultError::Missing))
            console().err("Record file " + p.string() + ": " + file.message);
        return std::nullopt;
    }
    std::string why;
    auto record = decode_record_line(*file.content, &why);
    if (!record) {
        console().err("Record file " + p.string() + ": " + why);
        return std::nullopt;
    }
    if (!record->is_dict()) {
        console().err("Record file " + p.string() + ": holds no record");
        return std::nullopt;
    }
    return record;
}

bool Global::write_record_file(const fs::path& p, const Value& record) const {
    std::string why;
    if (vault_write(p, encode_record_line(record), cfg_.passphrase, &why)) return true;
    console().err("Record file " + p.string() + ": not written: " + why);
    return false;
}

void Global::stamp_core() {
    auto data_cell = [&](const char* column) {
        const Value& v = tables_->get("data").cell(0, column);
        return v.is_nil() ? Value(0) : v;
    };
    Ref core = T()["Core"];
    core["Platform"].set(cfg_.platform);
    core["Update"].set(data_cell("Update"));
    core["Revision"].set(data_cell("Revision"));
}

void Global::take_core(Value record) {
    Tavik = std::move(record);
    stamp_core();
    console().out("Remembering memories...");
}

bool Global::launch_game() {
    remove_stale_temporaries(cfg_.user_dir);
    transfer::finish_interrupted_seal(*this);
    keep_room_for_a_load();
    // A link or a pipe there counts as a memory that cannot be read: it is set aside.
    std::error_code ec;
    bool present = fs::exists(fs::symlink_status(MemoryPath, ec));
    if (auto record = read_record_file(MemoryPath, /*quiet_missing=*/true)) {
        take_core(std::move(*record));
        return true;
    }
    if (present) {
        // Keep the unreadable memory: the new device record must not destroy it.
        if (auto kept = set_aside(MemoryPath)) {
            console().err("Device memory kept as " + kept->string() + "; starting a new one");
        } else {
            memory_kept_ = true;
            console().err("Device memory " + MemoryPath.string() +
                          " cannot be read and cannot be set aside; the game stops so that nothing overwrites it. "
                          "Move the file away (or give the pass phrase it was made under) and start again.");
            return false;
        }
    }
    int64_t token = draw_token();
    T()["User"]["Token"].set(token);
    stamp_core();
    console().out(std::to_string(token));
    save_core();
    return true;
}

bool Global::save_core() {
    if (memory_kept_) {
        console().err("Keeping memories refused: " + MemoryPath.string() + " is kept as it stands");
        return false;
    }
    return keep_record(Tavik, MemoryPath, cfg_.passphrase, isDebug ? &DebugMemoryPath : nullptr, "Keeping memories");
}

bool Global::save_team() {
    return keep_record(Nubra, SavePath, cfg_.passphrase, isDebug ? &DebugSavePath : nullptr, "Saving dreams");
}

// A slot decodes to about ten times its file's size, beside the record in memory:
// that much room is kept from the start, so that the first load finds its pages
// in place as every later one does (in the room the record it replaced left).
void Global::keep_room_for_a_load() {
    constexpr uintmax_t kDecodedPerFileByte = 10, kMostRoom = 16u << 20;
    uintmax_t largest = 0;
    for (const char* slot : kSlotFiles) {
        std::error_code ec;
        const uintmax_t size = fs::file_size(cfg_.user_dir / slot, ec);
        if (!ec) largest = std::max(largest, size);
    }
    load_room_.keep(size_t(std::min(kDecodedPerFileByte * largest, kMostRoom)));
}

bool Global::load_team() {
    load_room_.give_back();
    bool ok = false;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(SavePath, ec))) {
        console().err("No saved data!");
    } else if (auto record = read_record_file(SavePath)) {
        Nubra = std::move(*record);
        mend_loaded_party();
        ok = true;
        console().out("Recalling dreams...");  // only for a slot that was read
    }
    return ok;
}

void Global::report_once(const std::string& line) const {
    if (reported_.size() < 256 && reported_.insert(line).second) console().err(line);
}

std::string Global::version() const {
    const Value& v = read_through(Nubra, default_nubra_cache(), {"Core", "Version"});
    if (v.s() == "Red" || v.s() == "Blue") return v.s();
    report_once("Save record: unknown edition " + shown(v) + ", playing \"Red\"");
    return "Red";
}

std::string Global::mode() const {
    const Value& v = read_through(Nubra, default_nubra_cache(), {"Core", "Mode"});
    if (v.s() == "Free" || v.s() == "Command" || v.s() == "Real") return v.s();
    report_once("Save record: unknown play mode " + shown(v) + ", playing \"Free\"");
    return "Free";
}

std::string Global::region() const {
    const Value& v = read_through(Tavik, default_tavik_cache(), {"Core", "Region"});
    if (v.s() == "NTSC" || v.s() == "PAL") return v.s();
    report_once("Device record: unknown region " + shown(v) + ", using \"NTSC\"");
    return "NTSC";
}

int64_t Global::skin() const {
    const Value& v = read_through(Nubra, default_nubra_cache(), {"Core", "Shell"});
    if (v.is_int() && tables_->get("shell").has_row(v.i())) return v.i();
    report_once("Save record: unknown shell skin " + shown(v) + ", using 0");
    return 0;
}

}  // namespace nubra
