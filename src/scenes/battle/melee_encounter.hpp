// A melee's wave: the team walks into the arena and the foe comes to meet it (or,
// after a lost fight, the partner steps up to the same foe), then the fight goes to
// the quick battle, through the choice of who fights when the partner can. Back
// from a won fight the foe vanishes, may leave its item for the pouch, and the
// melee menu follows, or the melee's end after the last wave. No key is read.
#pragma once

#include "game/screen.hpp"

namespace nubra {

class MeleeEncounter : public Screen {
public:
    using Screen::Screen;
    void enter() override;

    // Where the three stand (sprite centres): the foe on the left, facing the team.
    static constexpr double kFoeX = 51, kLeaderX = 116, kPartnerX = 150, kFigureY = 70;
    // Where they come from: the team from the right, the foe from the left.
    static constexpr double kTeamFromDx = 84, kFoeFromX = -20;

private:
    Figure* figure(Ref who, double x, const char* name);
    void draw_figures();
    bool draw_foe(bool boss);

    // The roads in, by the name found.
    void intro();
    void next();
    void win();
    void lose();
    // The approach of the foe and the face-off that every wave ends in.
    void approach(engine::Scene::Sequence& s);
    void face_off(engine::Scene::Sequence& s);
    void team_pose(int n);
    // The fight handed over: to the choice of who fights, or straight to the battle.
    void advance();
    void battle();
    // The drop after a won fight, then the menu or the melee's end.
    void drop();
    void after_drop();
    // The melee cannot go on (no foe to draw): held items back, home.
    void give_up();

    Figure* leader_ = nullptr;
    Figure* partner_ = nullptr;
    Figure* foe_ = nullptr;
    bool with_partner_ = false;
    int64_t drop_item_ = -1;
    engine::Sprite* effect_ = nullptr;
    engine::Sprite* item_ = nullptr;
};

}  // namespace nubra
