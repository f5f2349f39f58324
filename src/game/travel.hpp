// Travel from the home: the world map's list of areas and its cursor moves, what
// the area information page says, the eatery's gate and who may take the
// special place's alternate evolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace nubra {

class Global;

namespace travel {

// The areas open today: the home village's at the player's rank, then the day's
// extra areas; a list of two copies of one area is that area once. Ids that name
// no area are left out, with a line on the error stream.
std::vector<int64_t> world_areas(Global& g);

// The world map's cursor after a move of `by` areas (by one with left and right,
// ten with up and down), kept on the list; `moved` false at an end.
struct Step {
    int64_t cursor = 0;
    bool moved = false;
};
Step step(int64_t cursor, int64_t count, int64_t by);
// How far a direction key moves a list's cursor or an amount: one with left and
// right, ten with up and down (up adds, down takes away); 0 for any other key.
int64_t key_step(const engine::InputEvent& ev);

// The list marker: its frame and whether its arrows bob (entries between the ends).
struct Marker {
    int frame = 0;
    bool bobbing = false;
};
// For a list whose entries run 0 .. `last` (0: a lone entry, no arrows).
Marker marker(int64_t cursor, int64_t last);

// The world map's frame for an area: its continent's place among the continents
// in the order the areas table first names them (0 for an unknown area).
int continent_frame(Global& g, int64_t area);

// Makes the venture record for the chosen area.
void start_venture(Global& g, int64_t area);

// What the area information page shows for an area.
struct AreaInfo {
    std::string name, continent, rank, biome, entry;
};
AreaInfo area_info(Global& g, int64_t area);

// The eatery serves an active creature that is available and actionable.
bool eatery_open(Global& g);

// The alternate evolution at the special place.
enum class Evolution { Passes, Fails, Nothing };
Evolution special_evolution(Global& g);

}  // namespace travel
}  // namespace nubra
