// The naming screen: every creature that joins the party after the new game is
// named here and given the lowest free slot (hatchlings, recruited invaders,
// replacement starters, adoptees and sealed creatures called back), and here a
// party creature or the keeper is renamed. The caller's name stays in
// global.Screen while the screen is shown and tells the callers apart.
#pragma once

#include <string>

#include "game/screen.hpp"

namespace nubra {

class NamingScreen : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    void accept();
    void cancel();
    // Puts a newcomer of this species, gender, colour and form into a fresh blank
    // entry of `slot`.
    void place(int64_t slot, const Value& species, const Value& gender, const Value& alt, const Value& form);
    // The slot for a newcomer; -1 (and the cancel beep) when the party is full.
    int64_t find_slot();
    // Refuses an accept whose hand-over from the caller names nothing that exists.
    void refuse_handover(const std::string& what);
    bool known_species(const Value& species) const;
    void welcome(int64_t slot, std::string_view screen, std::string_view stem);
    void call_back(const std::string& name);

    engine::TextField* field_ = nullptr;
    int64_t gender_ = 0;
    int64_t alt_ = 0;
};

}  // namespace nubra
