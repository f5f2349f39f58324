/*
 * Reads the memory file on entry into reading_, draws the creatures that could be read, and waits
 * for accept or cancel. Accept either refuses, leaving the party untouched, or copies both
 * creatures into the party and goes on to their names. All later steps work from reading_, so the
 * file is not opened again while the screen is up.
 */
#include "scenes/new/import.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/console.hpp"
#include "scenes/new/species_chooser.hpp"

namespace nubra {

namespace {

// An earlier device's memory is a few hundred bytes; anything past this is no such file.
constexpr std::uintmax_t kMaxMemoryFile = 1 << 20;

// The size is asked first, so an oversized file is never loaded; exactly 1 MiB still passes. A
// missing file gives an error code here rather than an exception, and so no text.
std::optional<std::string> read_text(const std::filesystem::path& p) {
    std::error_code ec;
    auto size = std::filesystem::file_size(p, ec);
    if (ec || size > kMaxMemoryFile) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void Import::enter() {
    // Read anew at every opening: the file may have changed since.
    const std::filesystem::path file = global.config().user_dir / "memory.tvk";
    if (auto text = read_text(file)) {
        reading_ =
            read_memory(*text, {global.table("transfer"), global.table("species"), global.table("personalities")});
    } else {
        // A fresh reading drops whatever an earlier opening left; accept() prints the problem if
        // it refuses.
        reading_ = MemoryReading{};
        reading_.problems.push_back("the memory file cannot be read or is larger than 1 MiB");
    }
    if (came_from({label::kNickname}))
        shell.beeper_cancel();
    else
        shell.beeper_accept();
    global.Select = 0;
    show_picture("res/screen/new_import.png", 1);
    const double xs[2] = {50, 130};
    for (size_t i = 0; i < 2; ++i) {
        const RememberedCreature& c = reading_.creatures[i];
        // An unreadable creature leaves its half of the screen empty; the other keeps its own
        // place.
        if (!c.readable) continue;
        auto& s = root().add<Figure>(Look{c.species, 1, c.gender});
        s.centered = true;
        s.x = xs[i];
        s.y = 60;
        const std::string word = gender_word(c.gender);
        // Counts 8 pixels to a letter, so half a word is 4 per letter: "Female" under x 50 starts
        // at 50 - 24 = 26.
        text(word, xs[i] - 4.0 * double(word.size()), 84);  // centred under its creature
    }
    // Nickname finds its role by this name and so asks for the first creature's name next.
    global.Screen = label::kImport;
}

void Import::input(const engine::InputEvent& ev) {
    using engine::Action;
    if (ev.pressed(Action::Accept))
        accept();
    else if (ev.pressed(Action::Cancel))
        go(stem::kStarter);
}

void Import::accept() {
    // Checked before the first write, so a refusal never leaves half a pair in the party. The
    // screen stays open and cancel still works.
    if (!reading_.passed()) {
        for (const std::string& p : reading_.problems) console().err("Import refused: " + p);
        shell.beeper_alarm();
        return;
    }
    for (int64_t slot = 1; slot <= 2; ++slot) {
        // Slots count from 1 and the reading from 0: slot 2 takes creatures[1].
        const RememberedCreature& c = reading_.creatures[size_t(slot - 1)];
        const Creature party(global, slot);
        party.species().set(c.species);
        party.gender().set(c.gender);
        party.level().set(c.level);
        party.exp().set(c.exp);
        party.form().set(1);
        // The one remembered personality fills both entries.
        party.personality()[1].set(c.personality);
        party.personality()[2].set(c.personality);
        party.flavor()["Birthday"].set(c.birthday);
        party.flavor()["Birthmonth"].set(c.birthmonth);
        party.need("Mood").set(c.mood);
        party.need("Bond").set(c.bond);
    }
    global.T()["User"]["isLegacyPlayer"].set(true);
    // The pair's tourney standing by their races; the starting party puts 8 there
    // before the first save all the same.
    auto has_race = [&](const char* race) {
        // One creature of the race is enough.
        for (const RememberedCreature& c : reading_.creatures)
            if (global.table("species").cell(c.species, "Race").s() == race) return true;
        return false;
    };
    // "Animals" is asked first, so a pair of one Animals and one Beastkin gives 3, not 8; a pair
    // with neither gives 0.
    tourney_reached(global).set(has_race("Animals") ? 3 : has_race("Beastkin") ? 8 : 0);
    go(stem::kNickname);
}

}  // namespace nubra
