// What the three training minigames share: the creature that plays (the active
// one, or a demo creature in practice), its poses and attack, the result, the
// pay-out and the ways out. A game plays one round; once a training game's
// outcome is decided cancel does nothing until the result has played (practice
// is left at any moment), and leaving ends every timer of the round.
#pragma once

#include <string_view>

#include "game/screen.hpp"
#include "game/training.hpp"

namespace nubra {

class Minigame : public Screen {
public:
    // `cancel_to`: where cancel leads outside practice.
    Minigame(Game& g, training::Minigame kind, std::string_view cancel_to)
        : Screen(g), kind_(kind), cancel_to_(cancel_to) {}
    void input(const engine::InputEvent& ev) override;

    static constexpr double kAttackSeconds = 1.2;
    static constexpr double kHitSeconds = 1;

protected:
    // The entry every game makes: the accept beep, the debug rule for the games
    // that follow it, practice or training by the name found, and the creature.
    // False when the game cannot be played (no active creature outside
    // practice); it has then left already.
    bool begin(bool debug_rule);
    // The game's own buttons, until the outcome is decided.
    virtual void play_input(const engine::InputEvent& ev) = 0;

    // The game's backdrop: a frame for each stage of play, the last for the result.
    void show_backdrop(const char* picture, int frames);
    engine::Sprite& add_object(const char* picture, int frames, double x, double y);
    // The creature at (x, y), in pose `p`.
    void place_creature(double x, double y, int64_t p);
    void pose(int64_t p);
    void attack();  // its strike, over and over, for the attack's time
    // The strike's animation, by the gender row.
    std::string strike() const { return "anim_species_attack_l_" + std::to_string(creature_->look().row()); }
    // The hit picture over (x, y), with the blast beep.
    void hit(double x, double y);
    void hide_hit();
    // The outcome is decided: cancel no longer leaves a training game.
    void decide(bool won);
    // The result mark, beep and backdrop.
    void show_result();
    // Whether the creature (outside practice) is lively enough to cheer a win.
    bool lively();
    // The round is over: practice goes back to its chooser; training pays out and
    // opens the training menu.
    void finish();

    bool preview_ = false;
    bool decided_ = false;
    bool won_ = false;
    int64_t slot_ = -1;
    engine::Sprite* backdrop_ = nullptr;
    Figure* creature_ = nullptr;
    engine::Sprite* hit_ = nullptr;
    engine::Sprite* mark_ = nullptr;

private:
    void leave(std::string_view to);

    training::Minigame kind_;
    std::string_view cancel_to_;
    double home_x_ = 0;
};

}  // namespace nubra
