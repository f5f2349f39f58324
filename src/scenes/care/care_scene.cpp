/*
 * Gives the care screens their shared creature, marker and way back. A screen first stores the
 * result of find_active in slot_, and the other helpers build on that: the creature is drawn from
 * the slot, and poses need the drawn creature.
 */
#include "scenes/care/care_scene.hpp"

#include "core/console.hpp"
#include "game/home_life.hpp"
#include "scenes/home/home_icons.hpp"

namespace nubra {

int64_t CareScene::find_active(const char* screen) {
    int64_t slot = home::active_slot(global);
    if (slot < 0) console().err(std::string(screen) + ": no creature is active");
    return slot;
}

// Looked up through slot_ on each call, so slot_ must hold a real slot, not -1.
Ref CareScene::me() { return home::creature(global, slot_); }

Figure& CareScene::show_creature() {
    creature_ = &root().add<Figure>(Creature(me()).look());
    creature_->name = "Creature";
    creature_->centered = true;
    creature_->x = kCreatureX;
    creature_->y = kCreatureY;
    return *creature_;
}

engine::Sprite& CareScene::add_marker() {
    static const char* const names[] = {"Ill", "Injured", "Depressed", "Happy", "Asleep", "Dying", "Disciplinable"};
    // The same drawn markers as on the home screen.
    marker_ = &root().add<IconSprite>(IconSprite::status_icons());
    marker_->name = "Status";
    marker_->visible = false;
    marker_->x = kCreatureX + 18;
    marker_->y = kCreatureY - 18;
    // Each status owns two neighbouring frames in the order of the names: "Injured", index 1, gets
    // frames 2 and 3.
    for (int i = 0; i < 7; ++i) marker_->animations[names[i]] = {{2 * i, 2 * i + 1}, 2.0, true};
    return *marker_;
}

// Needs add_marker() first; until then marker_ is null.
void CareScene::show_marker(const std::string& animation) {
    marker_->visible = true;
    marker_->play(animation);
}

void CareScene::return_to_opener(const std::string& opener, const char* handed, std::span<const Opener> openers) {
    for (const Opener& o : openers) {
        if (opener != o.opener) continue;
        // An empty name leaves global.Screen as the care screen has it.
        if (!o.name.empty()) global.Screen = o.name;
        go(o.to);
        return;
    }
    console().err(std::string(handed) + " from \"" + opener + "\", which it cannot return to; going home");
    global.Screen = label::kGear;
    go(stem::kHome);
}

}  // namespace nubra
