// Driving a game on the headless backend the way a player would: buttons,
// typed text, time, and what the beeper played. The fixtures build on these.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/headless.hpp"
#include "game/game.hpp"
#include "scenes/registry.hpp"  // the fixtures hand the game its screens, as the app does

namespace nubra::test {

// One press of a button: down, then up again.
inline void press(Game& game, engine::Action a) {
    game.engine.handle(engine::InputEvent::press(a));
    game.engine.handle(engine::InputEvent::release(a));
}

// Text typed on a keyboard, as one event.
inline void type(Game& game, const std::string& text) {
    engine::InputEvent ev;
    ev.type = engine::InputEvent::Type::Text;
    ev.text = text;
    game.engine.handle(ev);
}

inline void advance(Game& game, double seconds) { game.engine.advance(seconds); }

// Enters `stem` as if the screen named `previous` had just been shown.
inline void enter(Game& game, const std::string& stem, const std::string& previous) {
    game.global.Screen = previous;
    game.engine.change_scene(stem);
}

// The sounds the beeper started, from entry `from` of the backend's record on, by
// file name ("accept.wav").
inline std::vector<std::string> beeper_files(const engine::HeadlessBackend& backend, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < backend.sounds.size(); ++i) {
        const auto& s = backend.sounds[i];
        if (s.player != engine::Player::Beeper || s.what.rfind("play ", 0) != 0) continue;
        const std::string path = s.what.substr(5);
        out.push_back(path.substr(path.find_last_of('/') + 1));
    }
    return out;
}

// The node called `name` on the screen shown now, as a T (nullptr when none).
template <class T = engine::Node>
T* shown_node(Game& game, const std::string& name) {
    engine::Scene* s = game.engine.current();
    return s ? dynamic_cast<T*>(s->root().find(name)) : nullptr;
}

}  // namespace nubra::test
