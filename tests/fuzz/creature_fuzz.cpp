// Fuzzes the reading of a creature file, on the game's own tables: the sealed
// container, the record line and the value text, then the strict checks a record
// passes before it may enter the party. Bytes from disk must never crash the game;
// a record the checks let in must have the shape of a party entry, pass the checks
// again unchanged, write back to itself, and live a day in the party as the active
// creature without crashing the home's rules or overflowing their arithmetic.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/creature_file.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The game's own tables; nothing is written.
nubra::Global& game() {
    static nubra::Global* g = [] {
        nubra::console().set_echo(false);
        nubra::GlobalConfig c;
        c.user_dir = "/nonexistent/nubra-fuzz";
        c.data_dir = NUBRA_FUZZ_DATA_DIR;
        auto* made = new nubra::Global(c);
        made->tables().load_all();
        // The tables must be there, or every record would fail on its species.
        check(made->table("species").size() > 0 && made->table("items").size() > 0);
        return made;
    }();
    return *g;
}

// Every key of the template, in its order and of its kind (numbers of either kind).
bool same_shape(const nubra::Value& tmpl, const nubra::Value& v) {
    if (tmpl.is_dict()) {
        if (!v.is_dict() || v.size() != tmpl.size()) return false;
        auto it = v.dict().begin();
        for (const auto& [k, part] : tmpl.dict()) {
            if (!(it->first == k) || !same_shape(part, it->second)) return false;
            ++it;
        }
        return true;
    }
    return tmpl.is_number() ? v.is_number() : tmpl.kind() == v.kind();
}

// A day in the party: the creature as the active one of a fresh save, its entry
// on the home screen, an hour of clock minutes with a decay tick every ten, and the
// rest of the day skipped.
void live_a_day(const nubra::Value& creature) {
    using namespace nubra;
    Global& g = game();
    console().clear();
    rng().seed(1);
    g.Nubra = Global::default_nubra();
    g.Selected = Global::default_selected();
    g.N()["Party"][1].set(creature);
    g.N()["Core"]["Active"].set(1);
    home::ActiveView view = home::active_view(g, 1);
    Ref c = home::creature(g, 1);
    home::decay_equalizer(c);
    home::set_mood(c);
    home::level_up(c["Core"]);
    home::normalise_status(c);
    home::play_status(c, rng());
    for (int minute = 0; minute < 60; ++minute) {
        g.advance_minute();
        g.player_mover();
        if (minute % 10 == 0) home::decay_event(g, view);
    }
    g.skip_time(23 * 60);
}

void read_record(const nubra::Value& raw) {
    using namespace nubra;
    std::string why;
    std::optional<Value> c = check_creature_record(game(), raw, &why);
    if (!c) {
        check(!why.empty());
        return;
    }
    check(same_shape(Global::blank_creature(), *c));
    std::optional<Value> again = check_creature_record(game(), *c);
    check(again && *again == *c);
    std::optional<Value> line = decode_record_line(encode_record_line(*c));
    check(line && *line == *c);
    live_a_day(*c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string pass = nubra::GlobalConfig{}.passphrase;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The whole path, as the game reads a creature file.
    nubra::VaultRead file = nubra::vault_open_bytes(bytes, pass);
    if (file.ok()) {
        if (auto v = nubra::decode_record_line(*file.content)) read_record(*v);
    } else {
        check(!file.message.empty());
    }
    // Forged seals almost never verify, so the inner layers get the bytes directly.
    if (auto v = nubra::decode_record_line(bytes)) read_record(*v);
    if (auto v = nubra::deserialize(bytes)) read_record(*v);

    // The same bytes as a typed nickname: a plain file name holds no separator and
    // no control character and is none of the names that lead elsewhere.
    if (nubra::plain_file_name(bytes)) {
        check(!bytes.empty() && bytes != "." && bytes != "..");
        check(bytes.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos);
        for (char ch : bytes) check(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F);
    }
    return 0;
}
