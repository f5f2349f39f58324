// The music and effects switches (on, off): one pattern for both, used by the
// title's settings and by the in-game settings. Every accept stores the device
// record, also when the value chosen is the one already stored.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class SoundSwitch : public Screen {
public:
    enum class Target { Music, Effects };
    SoundSwitch(Game& g, Target target, std::string_view back) : Screen(g), target_(target), back_(back) {}
    void input(const engine::InputEvent& ev) override;

protected:
    // Greets the sound menu's "sound" with the accept beep and writes the switch's
    // name; the cursor goes to 0 after "sound", or always when `cursor_always`.
    void enter_switch(bool cursor_always);

private:
    void store(bool on);
    Target target_;
    std::string_view back_;  // the sound menu to return to
};

}  // namespace nubra
