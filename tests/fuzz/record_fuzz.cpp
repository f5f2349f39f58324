// Fuzzes every layer a record file passes through on its way in: the sealed
// container, the JSON string and the value text. Bytes from disk must never crash
// the game, and whatever is accepted must write back to the same thing. A record
// that decodes is then played for a game day, as a loaded save is: an edited file
// may hold any value, and none may crash the game or overflow its arithmetic.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/console.hpp"
#include "core/random.hpp"
#include "core/serial.hpp"
#include "core/vault.hpp"
#include "game/global.hpp"
#include "game/home_life.hpp"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Accepted text writes back to a text that reads as the same value.
void value_round_trip(const nubra::Value& v) {
    std::string text = nubra::serialize(v);
    auto again = nubra::deserialize(text);
    check(again.has_value());
    check(nubra::serialize(*again) == text);  // text, not values: nan is not equal to itself
    auto line = nubra::decode_record_line(nubra::encode_record_line(v));
    check(line.has_value() && nubra::serialize(*line) == text);
}

// The game's own tables; nothing is written (no save is made).
nubra::Global& game() {
    static nubra::Global* g = [] {
        nubra::console().set_echo(false);
        nubra::GlobalConfig c;
        c.user_dir = "/nonexistent/nubra-fuzz";
        c.data_dir = NUBRA_FUZZ_DATA_DIR;
        auto* made = new nubra::Global(c);
        made->tables().load_all();
        return made;
    }();
    return *g;
}

// The record as a loaded slot, then a day at the home screen: the fixer of an older
// revision, the home screen's entry, an hour of clock minutes with the keeper's roll
// and a decay tick every ten minutes, and the rest of the day skipped hour by hour
// (each minute of it would cost the fuzzer far more and reach nothing new).
void play_a_day(const nubra::Value& record) {
    using namespace nubra;
    Global& g = game();
    console().clear();
    rng().seed(1);
    g.Nubra = record;
    g.Selected = Global::default_selected();
    if (g.N()["Core"]["Revision"].r() < g.data(0)["Revision"].r()) g.update_fixer();
    const int64_t slot = home::active_slot(g);
    home::ActiveView view;
    if (slot > 0) {
        view = home::active_view(g, slot);
        Ref c = home::creature(g, slot);
        home::decay_equalizer(c);
        home::set_mood(c);
        home::level_up(c["Core"]);
        home::normalise_status(c);
        home::play_status(c, rng());
    }
    home::level_up(g.N()["Player"]);
    for (int minute = 0; minute < 60; ++minute) {
        g.advance_minute();
        g.player_mover();
        if (slot > 0 && minute % 10 == 0) home::decay_event(g, view);
    }
    g.skip_time(23 * 60);
    value_round_trip(g.Nubra);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string pass = nubra::GlobalConfig{}.passphrase;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The whole path, as the game reads a file.
    nubra::VaultRead file = nubra::vault_open_bytes(bytes, pass);
    if (file.ok()) {
        if (auto v = nubra::decode_record_line(*file.content)) {
            value_round_trip(*v);
            if (v->is_dict()) play_a_day(*v);
        }
    } else {
        check(!file.message.empty());
    }

    // Forged seals almost never verify, so the inner layers get the bytes directly.
    std::string error;
    auto json = nubra::json_string_decode(bytes, &error);
    check(json.has_value() || !error.empty());
    size_t first = bytes.find_first_not_of(" \t\r\n");
    // The reference parser: strings only (no nesting), and no NUL bytes, after which it
    // stops reading and accepts whatever follows.
    if (first != std::string_view::npos && bytes[first] == '"' && bytes.find('\0') == std::string_view::npos) {
        auto ref = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        bool ref_ok = !ref.is_discarded() && ref.is_string();
        check(ref_ok == json.has_value());
        if (ref_ok) check(ref.get_ref<const std::string&>() == *json);
    }
    if (json) check(nubra::json_string_decode(nubra::json_string_encode(*json)) == json);
    // A record line is read in one pass when it can be: it must read as the long way
    // (the JSON string, then the text form) does, or be refused by both.
    {
        auto line = nubra::decode_record_line(bytes);
        auto long_way = json ? nubra::deserialize(*json) : std::nullopt;
        check(line.has_value() == long_way.has_value());
        if (line) check(nubra::serialize(*line) == nubra::serialize(*long_way));
    }

    if (auto v = nubra::deserialize(bytes, &error)) {
        value_round_trip(*v);
        if (v->is_dict()) play_a_day(*v);
    } else {
        check(!error.empty());
    }

    // Anything sealed opens again whole.
    if (size < 4096) {
        nubra::VaultRead back = nubra::vault_open_bytes(nubra::vault_seal(bytes, pass), pass);
        check(back.ok() && *back.content == bytes);
    }
    return 0;
}
