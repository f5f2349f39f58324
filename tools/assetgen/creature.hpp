// Creatures drawn from their species' data: the race and family choose the body
// plan, the types the colours, the stage along the evolution line the growth,
// and the species' own letters the details, so that no two species look alike.
#pragma once

#include <array>
#include <string>

#include "paint.hpp"

namespace nubra::assetgen {

// What the drawing needs of a species row.
struct SpeciesInfo {
    int id = 0;
    std::string name, type1, type2, race, family;
    int line = 0;                    // evolution line
    int stage = 1;                   // place along the line
    int size = 0;                    // body size, 0 when unknown
    int min_size = 0, max_size = 0;  // the range over all species
    int dimorphism = 0;
    bool boss = false;
};

// The sixteen poses of a creature sheet, by frame within the gender row.
inline constexpr int kPoseCount = 16;
const std::array<const char*, kPoseCount>& pose_names();

enum class Plan { Quadruped, Bird, Swimmer, Biped, Blob, Insect, Reptile, Mutant, Dragon, Serpent, Robot, Wraith };
const char* plan_name(Plan p);

struct Genome {
    SpeciesInfo info;
    Plan plan = Plan::Quadruped;
    int stage = 1;      // 1 young .. 4 final
    double size = 1.0;  // overall scale
    double body_w = 1, body_h = 1, head = 1, legs = 1;
    int ears = 0, tail = 0, horns = 0, pattern = 0, eyes = 0, snout = 0, back = 0, feet = 0;
    Rgba main, accent, belly, eye, glow;
    uint64_t seed = 0;
};

Genome make_genome(const SpeciesInfo& s);

// How a form changes a creature's looks, from the form's name in the forms
// table (young, elder, feral, ...) or else its number.
enum class FormLook { Young = 0, Normal = 1, Elder = 2, Feral = 3, Aura = 4 };
FormLook form_look(int form, const std::string& name);

// One pose at `scale` (32 x 32 pixels times scale), facing left.
Image draw_creature(const Genome& g, int pose, int gender, FormLook form, int scale = 1, bool alt_colours = false);
// The sheet of one form: 16 poses a row, gender 0 then gender 1 (512 x 64).
Image species_sheet(const Genome& g, FormLook form);
// The chooser's colour pictures: 64 x 64 frames, colour + 2 x gender (256 x 64).
Image colour_picture(const Genome& g, FormLook form);

}  // namespace nubra::assetgen
