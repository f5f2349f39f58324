// Where the pictures of the game's things are: a species' sheet of poses, one
// for each of its forms, and an item's picture.
#pragma once

#include <cstdint>
#include <string>

namespace nubra {

inline std::string species_sheet(int64_t species, int64_t form) {
    return "res/species/" + std::to_string(species) + "_" + std::to_string(form) + ".png";
}

inline std::string item_picture(int64_t item) { return "res/object/item/item_" + std::to_string(item) + ".png"; }

}  // namespace nubra
