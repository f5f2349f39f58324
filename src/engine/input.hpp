// Input actions and events as the screens see them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nubra::engine {

enum class Action { Up, Down, Left, Right, Accept, Cancel, KeyboardAccept, KeyboardCancel, KeyboardReset, Count };

// "ui_up", "ui_accept", "keyboard_reset", ...
std::string_view action_name(Action a);
// Takes the action's own name or the runner's short one ("up", "accept", ...).
std::optional<Action> action_from_name(std::string_view name);

enum MouseButtonMask : uint32_t { kMouseLeft = 1, kMouseMiddle = 2, kMouseRight = 4 };

struct InputEvent {
    enum class Type { Pressed, Released, MouseButton, MouseMotion, Text, Backspace };
    Type type = Type::Pressed;
    Action action = Action::Accept;  // Pressed / Released
    int button = 0;                  // MouseButton: 1 left, 2 middle, 3 right
    bool down = false;               // MouseButton
    int x = 0, y = 0;                // pointer position within the window
    uint32_t buttons = 0;            // buttons held during the event (MouseButtonMask)
    std::string text;                // Text

    bool pressed(Action a) const { return type == Type::Pressed && action == a; }
    static InputEvent press(Action a) {
        InputEvent e;
        e.type = Type::Pressed;
        e.action = a;
        return e;
    }
    static InputEvent release(Action a) {
        InputEvent e;
        e.type = Type::Released;
        e.action = a;
        return e;
    }
};

}  // namespace nubra::engine
