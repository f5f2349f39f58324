// The naming screen: every creature that joins the party after the new game is
// named here and given the lowest free slot (hatchlings, recruited invaders,
// replacement starters, adoptees and sealed creatures called back), and here a
// party creature or the keeper is renamed. The caller's name stays in
// global.Screen while the screen is shown and tells the callers apart.
#pragma once

#include <string>
#include <string_view>

#include "game/screen.hpp"

namespace nubra {

class NicknameGame : public Screen {
public:
    using Screen::Screen;
    void enter() override;
    void input(const engine::InputEvent& ev) override;

private:
    // A caller of the naming screen: its prompt, what it shows of the newcomer
    // (nullptr: nothing), what accept does with the name, and the way back
    // (the name written, empty keeping the caller's; no stem: no way back).
    struct Caller {
        std::string_view caller;
        const char* prompt;
        void (NicknameGame::*meet)();
        void (NicknameGame::*accept)(const std::string& name);
        std::string_view back_name;
        std::string_view back_to;
    };
    static const Caller kCallers[];

    void accept();
    void cancel();
    void meet_hatchling();
    void meet_adoptee();
    // The newcomer's gender and colour beside the entry.
    void show_newcomer(int64_t species);
    void rename_creature(const std::string& name);
    void rename_keeper(const std::string& name);
    void hatch(const std::string& name);
    void recruit(const std::string& name);
    void replace_starter(const std::string& name);
    void adopt(const std::string& name);
    void call_back(const std::string& name);
    // Puts a newcomer of this species, gender, colour and form into a fresh blank
    // entry of `slot`.
    Ref egg_in(int64_t carton_slot);  // the species of the egg in a carton slot
    // The slot for a newcomer; -1 (and the cancel beep) when the party is full.
    int64_t find_slot();
    // Refuses an accept whose hand-over from the caller names nothing that exists.
    void refuse_handover(const std::string& what);
    bool known_species(const Value& species) const;
    // The newcomer is named and, unless it is a recruit, becomes the active creature.
    void welcome(int64_t slot, std::string_view screen, std::string_view stem);

    engine::TextField* field_ = nullptr;
    int64_t gender_ = 0;
    int64_t alt_ = 0;
};

}  // namespace nubra
