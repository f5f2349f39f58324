#include "scenes/menus.hpp"

#include <filesystem>

namespace nubra {

namespace {

// A taken slot is warned of before the new game goes on.
bool choose_slot(Game& g) {
    g.global.SavePath = slot_file(g.global.config().user_dir, g.global.Select);
    std::error_code ec;
    g.engine.change_scene(
        std::string(std::filesystem::exists(g.global.SavePath, ec) ? stem::kSavePresent : stem::kMode));
    return true;
}

bool red(Game& g) {
    version_cell(g.global).set("Red");
    return true;
}

bool blue(Game& g) {
    version_cell(g.global).set("Blue");
    return true;
}

// Two creatures come over only from an earlier device's memory file.
bool memory_present(Game& g) {
    std::error_code ec;
    return std::filesystem::exists(g.global.config().user_dir / "memory.tvk", ec);
}

}  // namespace

// The first steps of a new game.
const MenuTable& new_menus() {
    static const MenuTable table = {
        // Which save slot the game goes to.
        {
            .stem = stem::kSlot,
            .name = label::kSlot,
            .picture = "res/screen/new_slot.png",
            .entries = 2,
            .beeps = {.accept = {label::kMenu}, .cancel = {label::kVersion}},
            .accept = {{.act = choose_slot}, {.act = choose_slot}},
            .cancel = {.to = stem::kMenu},
        },
        // The edition, "Red" or "Blue".
        {
            .stem = stem::kVersion,
            .name = label::kVersion,
            .picture = "res/screen/new_version.png",
            .entries = 2,
            .beeps = {.accept = {label::kMode}, .otherwise = Beep::Cancel},
            .accept = {{.to = stem::kPlayer, .act = red}, {.to = stem::kPlayer, .act = blue}},
            .cancel = {.to = stem::kSlot},
        },
        // After the keeper's name: choose a starter, or bring two creatures over
        // from an earlier device; the third entry does nothing.
        {
            .stem = stem::kStarter,
            .name = label::kStarter,
            .picture = "res/screen/new_starter.png",
            .entries = 3,
            .beeps = {.accept = {label::kNickname}, .otherwise = Beep::Cancel},
            .silent_ends = true,
            .left_right = false,
            .accept = {{.to = stem::kStarterSelectFree}, {.to = stem::kImport, .guard = memory_present}, {}},
            .cancel = {.to = stem::kNickname},
        },
    };
    return table;
}

}  // namespace nubra
