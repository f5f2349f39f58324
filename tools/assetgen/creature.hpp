// Creatures drawn from their species' data: the names along the evolution line
// say what it is (a crab, an otter, an owl) and so the body plan, the family
// gives its marks and, for a name that tells nothing, the plan; the types give
// the colours, the stage along the line the growth, and the species' own
// letters the details, so that no two species look alike.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "paint.hpp"

namespace nubra::assetgen {

// What the drawing needs of a species row.
struct SpeciesInfo {
    int id = 0;
    std::string name, type1, type2, race, family;
    int line = 0;    // evolution line
    int stage = 1;   // place along the line
    int stages = 1;  // how many places its line has
    // Every name along its evolution line, its own included: what the line is
    // called decides what it looks like, from its first form to its last.
    std::vector<std::string> line_names;
    int size = 0;                    // body size, 0 when unknown
    int min_size = 0, max_size = 0;  // the range over all species
    int dimorphism = 0;
    bool boss = false;
    // The forms it evolves into, each with the forms it evolves into in turn: an
    // earlier form is drawn smaller than every form it grows into.
    std::vector<SpeciesInfo> next;
};

// The sixteen poses of a creature sheet, by frame within the gender row.
inline constexpr int kPoseCount = 16;
const std::array<const char*, kPoseCount>& pose_names();

// The body plans: how a creature is built. Every kind of creature is drawn by
// one plan with its own proportions and parts.
enum class Plan {
    Beast,       // four legs: canines, cats, hoofed, low and shelled beasts
    Bird,        // two legs and wings
    Flyer,       // spread membrane wings: bats, old fliers
    Insect,      // six legs, wings or a shell
    Spider,      // eight legs
    Crab,        // claws, walking legs, eye stalks
    Snail,       // a shell on a foot, or on tentacles
    Serpent,     // a long body in waves
    Fish,        // fins, off the ground
    Frog,        // squatting hind legs, eyes on top
    Upright,     // walks upright with an animal's head (beast folk)
    Lizardfolk,  // upright reptile folk with their gear
    Machine,     // built things: dolls, puppets, clocks, knights
    Golem,       // living stone, metal or fire
    Wraith,      // a floating shroud
    Alien,       // from beyond the sky, floating
    Plant,       // roots, trunk or stem, leaves and flowers
    Spirit,      // floating elemental or heavenly figure
    Blob,        // a round body and nubs
    Worm,        // rises from the ground
};
const char* plan_name(Plan p);

// What a creature is, as its line's names tell it (fox, crab, owl, ...). The kind
// chooses the plan and its proportions.
enum class Kind {
    Fox,
    Dog,
    Cat,
    Rabbit,
    Deer,
    Sheep,
    Boar,
    Otter,
    Badger,
    Armadillo,
    Tortoise,
    Gecko,
    Bear,
    Mouse,
    Rhino,
    Croc,
    Mole,
    Bison,
    Mammoth,
    Stego,
    Sabre,
    Moose,
    Crestback,
    Chimera,
    Horse,
    Goat,
    Bull,
    Weasel,
    Pangolin,
    Bird,
    Owl,
    Crow,
    Bat,
    Pterosaur,
    Beetle,
    Moth,
    Mite,
    Spider,
    Crab,
    Snail,
    Ammonite,
    Eel,
    Wyrm,
    Fish,
    Frog,
    Toad,
    Turtle,
    Lox,
    Machine,
    Golem,
    Wraith,
    Alien,
    Tree,
    Flower,
    Elemental,
    Seraph,
    Blob,
    Worm,
};
const char* kind_name(Kind k);

struct Genome {
    SpeciesInfo info;
    Plan plan = Plan::Beast;
    Kind kind = Kind::Dog;
    Kind head_kind = Kind::Dog;  // the animal whose head an upright creature wears
    int stage = 1;               // 1 first form .. 4
    int stages = 1;              // forms along its line
    double size = 1.0;           // overall scale
    double body_w = 1, body_h = 1, head = 1, legs = 1;
    double neck = 0.5, tail_len = 1.0;  // a four-legged body's neck and tail, 1 a usual length
    int ears = 0, tail = 0, horns = 0, pattern = 0, eyes = 0, snout = 0, back = 0, feet = 0;
    int variant = 0;     // a plan's own choice among its looks (a machine's build, a wraith's shape)
    int gear = 0;        // what an upright creature carries or wears
    unsigned gifts = 0;  // what its line's later forms have grown on top of its plan (the gift bits)
    Rgba main, accent, belly, eye, glow;
    uint64_t seed = 0;       // the species' own
    uint64_t line_seed = 0;  // shared along its line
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
