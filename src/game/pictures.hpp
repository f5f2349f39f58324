// Where the pictures of the game's things are: a species' sheet of poses, one
// for each of its forms, and an item's picture.
#pragma once

#include <cstdint>
#include <string>

namespace nubra {

inline std::string species_sheet(int64_t species, int64_t form) {
    return "res/species/" + std::to_string(species) + "_" + std::to_string(form) + ".png";
}

// A species' colour portraits: four frames, its two colours for each gender.
inline std::string species_colours(int64_t species, int64_t form) {
    return "res/species/colour/clr_" + std::to_string(form) + "_" + std::to_string(species) + ".png";
}
inline int colour_frame(int64_t alt, int64_t gender) { return int(alt + 2 * gender); }

inline std::string item_picture(int64_t item) { return "res/object/item/item_" + std::to_string(item) + ".png"; }

}  // namespace nubra
