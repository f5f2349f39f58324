/*
 * Translates actions to names and back through one table, so the two directions agree.
 */
#include "engine/input.hpp"

#include <array>

namespace nubra::engine {

namespace {
struct Names {
    std::string_view full, shortname;
};
// Entries must follow the order of Action, whose value is the index. The keyboard actions repeat
// their full name as the short one; an empty entry would match an empty name.
constexpr std::array<Names, size_t(Action::Count)> kNames{{
    {"ui_up", "up"},
    {"ui_down", "down"},
    {"ui_left", "left"},
    {"ui_right", "right"},
    {"ui_accept", "accept"},
    {"ui_cancel", "cancel"},
    {"keyboard_accept", "keyboard_accept"},
    {"keyboard_cancel", "keyboard_cancel"},
    {"keyboard_reset", "keyboard_reset"},
}};
}  // namespace

std::string_view action_name(Action a) { return kNames[size_t(a)].full; }

std::optional<Action> action_from_name(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i].full == name || kNames[i].shortname == name) return Action(i);
    return std::nullopt;
}

}  // namespace nubra::engine
