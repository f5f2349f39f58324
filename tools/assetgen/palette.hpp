// Colours and symbols that the words of the data tables stand for: a type's
// colour and emblem, a skin's colour from its name. Unknown words get a colour
// of their own from their letters, so every word still looks different.
#pragma once

#include <string>
#include <string_view>

#include "paint.hpp"

namespace nubra::assetgen {

enum class Emblem {
    Flame,
    Drop,
    Leaf,
    Bolt,
    Snow,
    Rock,
    Gear,
    Wind,
    Moon,
    Sun,
    Skull,
    Eye,
    Ghost,
    Fang,
    Fist,
    Star,
    Bug,
    Note,
    Heart,
    Rift,
    Plain
};

struct TypeLook {
    Rgba colour;
    Emblem emblem;
};

// Lower-case copy.
std::string lower(std::string_view s);
bool has_word(std::string_view text, std::string_view word);  // case-insensitive substring

TypeLook type_look(std::string_view type_name);
// A colour named in a skin's name ("Red", "Ocean", "Gold", ...), else from its letters.
Rgba named_colour(std::string_view name, bool* found = nullptr);

}  // namespace nubra::assetgen
