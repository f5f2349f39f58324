/*
 * Ties party and keeper records to what screens show; the wrappers write straight through to the
 * game's data.
 */
#include "game/creature_view.hpp"

#include "game/global.hpp"
#include "game/party.hpp"
#include "game/pictures.hpp"

namespace nubra {

Figure::Figure(const Look& look, int pose) : Figure() { show(look, pose); }

void Figure::show(const Look& look, int pose) {
    look_ = look;
    texture = species_sheet(look.species, look.form);
    // Comes after look_ is set, because the frame depends on its gender row.
    this->pose(pose);
}

Creature::Creature(Global& g, int64_t slot) : rec_(g.N()["Party"][Key(slot)]) {}

void Creature::place(const Value& species, const Value& gender, const Value& alt, const Value& form) const {
    // Blanking comes first; done later it would wipe the four fields.
    rec_.set(BlankParty());
    this->species().set(species);
    this->gender().set(gender);
    this->alt().set(alt);
    this->form().set(form);
}

Keeper::Keeper(Global& g) : rec_(keeper(g)) {}

Ref keeper(Global& g) { return g.N()["Player"]; }

}  // namespace nubra
