// The music and effects switches (on, off) of the title's and the in-game
// settings are menu rows; these are their accept hooks. Every accept stores the
// device record, also when the value chosen is the one already stored.
#pragma once

namespace nubra {

class Game;

// Music (effects) on for the first entry, off for the second; true.
bool store_music(Game& g);
bool store_effects(Game& g);

}  // namespace nubra
