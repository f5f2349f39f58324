// A species' genome: what its line's names make of it (kind, plan, parts),
// its family's choices, its growth along the line, its colours and size.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "creature_build.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

using namespace figure;

// Turns a species' record into a Genome, the set of numbers and choices that describes how to draw
// it. make_genome drives the steps in a fixed order: seed the dice, find the kind from the names,
// shape the body, choose plan-specific looks, grow the later forms, add gifts, then colour and
// size. Each step reads fields that earlier ones wrote, so they cannot be swapped freely. Two dice
// keep relatives alike: one is seeded for the whole evolution line and sets the build, the other
// for the single species and shifts its colours.
const char* plan_name(Plan p) {
    switch (p) {
        case Plan::Beast: return "beast";
        case Plan::Bird: return "bird";
        case Plan::Flyer: return "flyer";
        case Plan::Insect: return "insect";
        case Plan::Spider: return "spider";
        case Plan::Crab: return "crab";
        case Plan::Snail: return "snail";
        case Plan::Serpent: return "serpent";
        case Plan::Fish: return "fish";
        case Plan::Frog: return "frog";
        case Plan::Upright: return "upright";
        case Plan::Lizardfolk: return "lizardfolk";
        case Plan::Machine: return "machine";
        case Plan::Golem: return "golem";
        case Plan::Wraith: return "wraith";
        case Plan::Alien: return "alien";
        case Plan::Plant: return "plant";
        case Plan::Spirit: return "spirit";
        case Plan::Blob: return "blob";
        case Plan::Worm: return "worm";
    }
    // Reached only by a value that is none of the listed plans. Because the switch has no default,
    // a compiler with switch warnings on can point out a plan added without a name.
    return "?";
}

// The table is indexed by the enumerator's value, so its order has to follow the order of Kind
// exactly; inserting a kind in one place only would shift the names after it. The bound is taken
// from the table itself, and a negative value turns into a huge size_t, so both ends fall through
// to "?".
const char* kind_name(Kind k) {
    static const char* const names[] = {
        "fox",       "dog",      "cat",   "rabbit",  "deer",      "sheep",   "boar",      "otter",  "badger",
        "armadillo", "tortoise", "gecko", "bear",    "mouse",     "rhino",   "croc",      "mole",   "bison",
        "mammoth",   "stego",    "sabre", "moose",   "crestback", "chimera", "horse",     "goat",   "bull",
        "weasel",    "pangolin", "bird",  "owl",     "crow",      "bat",     "pterosaur", "beetle", "moth",
        "mite",      "spider",   "crab",  "snail",   "ammonite",  "eel",     "wyrm",      "fish",   "frog",
        "toad",      "turtle",   "lox",   "machine", "golem",     "wraith",  "alien",     "tree",   "flower",
        "elemental", "seraph",   "blob",  "worm"};
    size_t i = size_t(k);
    return i < sizeof names / sizeof names[0] ? names[i] : "?";
}

namespace {

// One entry of the name table. The word has to be lower case, because only the name is lowered
// before the search. Weights may go above 3: "oldhorn" and "bonecrest" carry 4, so that they beat
// ordinary animal words, even one found in the species' own name (8 against 7).
struct Word {
    const char* word;
    Kind kind;
    int weight;  // 3 names the animal, 2 a telling trait, 1 a hint
};

// Words in the names along a line that say what the creature is. The heaviest
// word found wins, the longest among equals ("shadowlynx" is a lynx, not an owl).
constexpr Word kWords[] = {
    {"fox", Kind::Fox, 3},
    {"fennec", Kind::Fox, 3},
    {"vulp", Kind::Fox, 3},
    {"kit", Kind::Fox, 2},
    {"hound", Kind::Dog, 3},
    {"pup", Kind::Dog, 3},
    {"dog", Kind::Dog, 3},
    {"wolf", Kind::Dog, 3},
    {"cat", Kind::Cat, 3},
    {"mew", Kind::Cat, 3},
    {"lynx", Kind::Cat, 3},
    {"panther", Kind::Cat, 3},
    {"tabb", Kind::Cat, 3},
    {"fel", Kind::Cat, 2},
    {"hop", Kind::Rabbit, 3},
    {"bunny", Kind::Rabbit, 3},
    {"hare", Kind::Rabbit, 3},
    {"lapin", Kind::Rabbit, 3},
    {"burrow", Kind::Rabbit, 2},
    {"stag", Kind::Deer, 3},
    {"deer", Kind::Deer, 3},
    {"fawn", Kind::Deer, 3},
    {"antler", Kind::Deer, 3},
    {"cerv", Kind::Deer, 3},
    {"ram", Kind::Sheep, 3},
    {"fleece", Kind::Sheep, 3},
    {"sheep", Kind::Sheep, 3},
    {"lamb", Kind::Sheep, 3},
    {"ovin", Kind::Sheep, 3},
    {"fluff", Kind::Sheep, 2},
    {"pig", Kind::Boar, 3},
    {"boar", Kind::Boar, 3},
    {"hog", Kind::Boar, 3},
    {"tusk", Kind::Boar, 3},
    {"truff", Kind::Boar, 3},
    {"porc", Kind::Boar, 3},
    {"otter", Kind::Otter, 3},
    {"lutr", Kind::Otter, 3},
    {"badger", Kind::Badger, 3},
    {"badge", Kind::Badger, 3},
    {"mell", Kind::Badger, 2},
    {"roll", Kind::Armadillo, 2},
    {"scute", Kind::Armadillo, 3},
    {"armadillo", Kind::Armadillo, 3},
    {"tort", Kind::Tortoise, 3},
    {"testu", Kind::Turtle, 3},
    {"turtle", Kind::Turtle, 3},
    {"shell", Kind::Tortoise, 1},
    {"gecko", Kind::Gecko, 3},
    {"lizard", Kind::Gecko, 3},
    {"newt", Kind::Gecko, 3},
    {"scald", Kind::Gecko, 1},
    {"sizzl", Kind::Gecko, 1},
    {"urs", Kind::Bear, 3},
    {"bear", Kind::Bear, 3},
    {"mouse", Kind::Mouse, 3},
    {"mur", Kind::Mouse, 3},
    {"oldhorn", Kind::Rhino, 4},
    {"rhino", Kind::Rhino, 3},
    {"croc", Kind::Croc, 3},
    {"maw", Kind::Croc, 1},
    {"mole", Kind::Mole, 3},
    {"barrow", Kind::Mole, 2},
    {"hoof", Kind::Bison, 3},
    {"bison", Kind::Bison, 3},
    {"glaci", Kind::Mammoth, 2},
    {"mammoth", Kind::Mammoth, 3},
    {"shale", Kind::Stego, 1},
    {"tarpit", Kind::Sabre, 3},
    {"sabre", Kind::Sabre, 3},
    {"mire", Kind::Moose, 2},
    {"moose", Kind::Moose, 3},
    {"bonecrest", Kind::Crestback, 4},
    {"splice", Kind::Chimera, 3},
    {"equ", Kind::Horse, 3},
    {"horse", Kind::Horse, 3},
    {"steed", Kind::Horse, 3},
    {"capr", Kind::Goat, 3},
    {"goat", Kind::Goat, 3},
    {"taur", Kind::Bull, 3},
    {"bull", Kind::Bull, 3},
    {"mustel", Kind::Weasel, 3},
    {"weasel", Kind::Weasel, 3},
    {"pang", Kind::Pangolin, 3},
    {"bird", Kind::Bird, 3},
    {"peep", Kind::Bird, 3},
    {"gust", Kind::Bird, 2},
    {"wing", Kind::Bird, 1},
    {"crest", Kind::Bird, 1},
    {"hawk", Kind::Bird, 3},
    {"falcon", Kind::Bird, 3},
    {"eagle", Kind::Bird, 3},
    {"finch", Kind::Bird, 3},
    {"herald", Kind::Bird, 2},
    {"gale", Kind::Bird, 1},
    {"owl", Kind::Owl, 3},
    {"hoot", Kind::Owl, 3},
    {"strig", Kind::Owl, 3},
    {"crow", Kind::Crow, 3},
    {"corv", Kind::Crow, 3},
    {"raven", Kind::Crow, 3},
    {"bat", Kind::Bat, 3},
    {"flit", Kind::Bat, 2},
    {"umbra", Kind::Bat, 1},
    {"beetle", Kind::Beetle, 3},
    {"scarab", Kind::Beetle, 3},
    {"carapace", Kind::Beetle, 2},
    {"mite", Kind::Beetle, 2},
    {"moth", Kind::Moth, 3},
    {"grub", Kind::Moth, 2},
    {"web", Kind::Spider, 3},
    {"weaver", Kind::Spider, 3},
    {"spinner", Kind::Spider, 3},
    {"spider", Kind::Spider, 3},
    {"crab", Kind::Crab, 3},
    {"claw", Kind::Crab, 2},
    {"snip", Kind::Crab, 2},
    {"snail", Kind::Snail, 3},
    {"spiral", Kind::Snail, 2},
    {"slim", Kind::Snail, 1},
    {"eel", Kind::Eel, 3},
    {"wiggl", Kind::Eel, 2},
    {"coil", Kind::Eel, 2},
    {"wyrm", Kind::Wyrm, 3},
    {"serpent", Kind::Wyrm, 3},
    {"twist", Kind::Wyrm, 2},
    {"fish", Kind::Fish, 3},
    {"fin", Kind::Fish, 2},
    {"koi", Kind::Fish, 3},
    {"frog", Kind::Frog, 3},
    {"croak", Kind::Frog, 3},
    {"tad", Kind::Frog, 2},
    {"ranid", Kind::Frog, 3},
    {"toad", Kind::Toad, 3},
    {"bufo", Kind::Toad, 3},
    {"golem", Kind::Golem, 3},
    {"boulder", Kind::Golem, 3},
    {"forge", Kind::Golem, 3},
    {"kiln", Kind::Golem, 3},
    {"tree", Kind::Tree, 3},
    {"root", Kind::Tree, 1},
    {"oak", Kind::Tree, 2},
    {"petal", Kind::Flower, 3},
    {"bloom", Kind::Flower, 3},
    {"slime", Kind::Blob, 3},
    {"blob", Kind::Blob, 3},
    {"goo", Kind::Blob, 3},
    {"nub", Kind::Blob, 1},
    {"leviathan", Kind::Worm, 3},
    {"worm", Kind::Worm, 3},
};

// The best match so far. A weight of 0 means that no word was found, and kind is then just a
// filler; kind_of tests the weight before it relies on the kind. A real match has a weight of at
// least 2, since find_kind doubles the table's value.
struct Found {
    Kind kind = Kind::Blob;
    int weight = 0;
    size_t len = 0;
};

// Searches the species' own name and then the line's names for the table's words, as substrings at
// any position. An own name that is also in the list is looked at twice, which changes nothing,
// since the second look scores lower.
Found find_kind(const std::vector<std::string>& names, const std::string& own) {
    Found best;
    auto look = [&](const std::string& name, int bonus) {
        std::string n = lower(name);
        for (const auto& w : kWords) {
            size_t len = std::char_traits<char>::length(w.word);
            if (n.find(w.word) == std::string::npos) continue;
            // Doubling leaves room for a bonus that settles ties without overturning a heavier
            // word. A word of weight 3 scores 7 in the species' own name and 6 in a relative's,
            // but an own word of weight 2 scores 5 and still loses to the relative's 6.
            int weight = w.weight * 2 + bonus;
            // Both comparisons are strict, so on equal weight and length the earlier find stays.
            // That makes the order of kWords the last tie-break.
            if (weight > best.weight || (weight == best.weight && len > best.len)) best = {w.kind, weight, len};
        }
    };
    look(own, 1);  // its own name counts a little more among equals
    for (const auto& n : names) look(n, 0);
    return best;
}

// Which of a plan's own looks a name picks: the first listed word found.
int pick(const std::string& name, std::initializer_list<std::pair<const char*, int>> words, int fallback) {
    // Only the name is lowered, so the listed words have to be lower case already.
    std::string n = lower(name);
    // The list's order decides, not the position in the name or the length of the word. A word
    // that contains another one therefore has to stand before it if it is to be found at all.
    for (const auto& [w, v] : words)
        if (n.find(w) != std::string::npos) return v;
    return fallback;
}

// Puts the names into one lower-case text for searches across the whole line. The space between
// them stops a word from matching over the border of two names.
std::string joined(const std::vector<std::string>& names, const std::string& own) {
    std::string all = own;
    for (const auto& n : names) all += " " + n;
    return lower(all);
}

// A kind's ears, snout, tail, horns and feet.
void set_parts(Genome& g, int ears, int snout, int tail, int horns, int feet) {
    // Overwrites all five fields, so whatever they held before is lost. Growth and the plan's own
    // looks have to come after this call.
    g.ears = ears, g.snout = snout, g.tail = tail, g.horns = horns, g.feet = feet;
}

// Proportions and parts of a four-legged kind; false for any other kind.
bool shape_four_legged(Genome& g, Kind k) {
    // Most proportions are multiplied rather than set, which keeps the line's rolled variation: a
    // deer's legs, rolled between 0.92 and 1.08, end between about 1.29 and 1.51. The neck is
    // assigned outright because no roll precedes it. A kind that does not mention a field keeps
    // what the Genome already holds, rolled or default.
    switch (k) {
        case Kind::Fox:
            set_parts(g, ear::Big, snout::Pointed, tail::Bushy, horn::None, foot::Paw);
            g.legs *= 1.0, g.body_w *= 0.95, g.body_h *= 0.9, g.neck = 0.45;
            // A pattern set here replaces the one rolled for the line, so all foxes share it until
            // a later step changes it.
            g.pattern = mark::Belly;
            break;
        case Kind::Dog:
            set_parts(g, ear::Pointed, snout::Muzzle, tail::Tipped, horn::None, foot::Paw);
            g.neck = 0.45;
            break;
        case Kind::Cat:
            set_parts(g, ear::Pointed, snout::Small, tail::Whip, horn::None, foot::Paw);
            g.body_h *= 0.85, g.body_w *= 1.02, g.legs *= 1.05, g.neck = 0.35, g.head *= 0.95;
            break;
        case Kind::Rabbit: set_parts(g, ear::Long, snout::Small, tail::Pom, horn::None, foot::Paw); break;
        case Kind::Deer:
            set_parts(g, ear::Side, snout::Long, tail::Stub, horn::Antlers, foot::Hoof);
            g.legs *= 1.4, g.neck = 1.6, g.body_h *= 0.85, g.body_w *= 0.9, g.head *= 0.8;
            break;
        case Kind::Sheep:
            set_parts(g, ear::Side, snout::Long, tail::None, horn::Ram, foot::Hoof);
            // The wool suits an animal on four legs; plan_looks takes it off again for upright
            // sheep.
            g.back = back::Wool, g.legs *= 0.8, g.neck = 0.3, g.head *= 0.85, g.body_h *= 1.05;
            break;
        case Kind::Boar:
            set_parts(g, ear::Pointed, snout::Disc, tail::Curly, horn::Tusks, foot::Hoof);
            g.back = back::Bristles, g.legs *= 0.72, g.neck = 0.0, g.body_h *= 1.15, g.head *= 1.05;
            break;
        case Kind::Otter:
            set_parts(g, ear::Round, snout::Muzzle, tail::Thick, horn::None, foot::Web);
            // Unlike the other factors on this line, the tail length is assigned, so otters lose
            // the rolled value.
            g.legs *= 0.7, g.body_w *= 1.12, g.body_h *= 0.95, g.neck = 0.4, g.head *= 1.08, g.tail_len = 0.8;
            g.pattern = mark::Belly;
            break;
        case Kind::Badger:
            set_parts(g, ear::Small, snout::Pointed, tail::Stub, horn::None, foot::Claw);
            g.legs *= 0.6, g.body_w *= 1.15, g.body_h *= 0.95, g.neck = 0.1;
            g.pattern = mark::Blaze;
            break;
        case Kind::Armadillo:
            set_parts(g, ear::Small, snout::Pointed, tail::Tipped, horn::None, foot::Claw);
            g.back = back::Bands;
            break;
        case Kind::Tortoise:
        case Kind::Turtle:
            set_parts(g, ear::None, snout::None, tail::Stub, horn::None, foot::Stub);
            // The back starts bare here. grow_along_line puts spikes or peaks on the later forms
            // of a tortoise, and plan_looks gives an upright turtle its shell.
            g.back = back::None;
            break;
        case Kind::Gecko:
            set_parts(g, ear::None, snout::None, tail::Drag, horn::None, foot::Paw);
            // Replaces the eye style rolled for the line, as the owl's case does in shape_other.
            g.eyes = 1;
            break;
        case Kind::Bear:
            set_parts(g, ear::Round, snout::Muzzle, tail::Stub, horn::None, foot::Claw);
            g.legs *= 0.8, g.body_h *= 1.15, g.body_w *= 1.05, g.neck = 0.2, g.head *= 1.05;
            break;
        case Kind::Mouse:
            set_parts(g, ear::Round, snout::Small, tail::Whip, horn::None, foot::Paw);
            g.legs *= 0.6, g.body_h *= 1.05;
            break;
        case Kind::Rhino:
            set_parts(g, ear::Small, snout::Muzzle, tail::Stub, horn::Nose, foot::Stub);
            g.legs *= 0.85, g.body_w *= 1.15, g.body_h *= 1.2, g.neck = 0.1, g.head *= 1.1;
            break;
        case Kind::Croc:
            set_parts(g, ear::None, snout::Jaws, tail::Drag, horn::None, foot::Claw);
            g.back = back::Plates, g.body_w *= 1.1;
            break;
        case Kind::Mole:
            set_parts(g, ear::None, snout::Pointed, tail::Stub, horn::Crown, foot::Claw);
            g.legs *= 0.55, g.body_h *= 1.3, g.body_w *= 1.05, g.neck = 0.0, g.head *= 0.95;
            break;
        case Kind::Bison:
            set_parts(g, ear::Small, snout::Muzzle, tail::Tipped, horn::Bull, foot::Hoof);
            g.back = back::Hump, g.legs *= 0.9, g.body_w *= 1.1, g.body_h *= 1.1, g.neck = 0.0, g.head *= 0.95;
            break;
        case Kind::Mammoth:
            set_parts(g, ear::Floppy, snout::Trunk, tail::Tipped, horn::Tusks, foot::Stub);
            g.back = back::Hump, g.legs *= 1.0, g.body_w *= 1.1, g.body_h *= 1.2, g.neck = 0.1, g.head *= 1.1;
            break;
        case Kind::Stego:
            set_parts(g, ear::None, snout::Muzzle, tail::Spiked, horn::None, foot::Stub);
            g.back = back::Plates, g.legs *= 0.75, g.body_w *= 1.1, g.body_h *= 1.1, g.neck = 0.05, g.head *= 0.7;
            break;
        case Kind::Sabre:
            set_parts(g, ear::Small, snout::Small, tail::Stub, horn::Tusks, foot::Claw);
            g.legs *= 0.95, g.body_h *= 1.0, g.neck = 0.3;
            break;
        case Kind::Moose:
            set_parts(g, ear::Side, snout::Long, tail::Stub, horn::Branches, foot::Hoof);
            g.back = back::Moss, g.legs *= 1.35, g.neck = 0.9, g.body_h *= 1.05;
            break;
        case Kind::Crestback:
            set_parts(g, ear::None, snout::Beak, tail::Drag, horn::Frill, foot::Stub);
            g.back = back::Spikes, g.legs *= 0.85, g.body_w *= 1.05, g.neck = 0.6;
            break;
        case Kind::Chimera:
            set_parts(g, ear::Pointed, snout::Jaws, tail::Flame, horn::Single, foot::Claw);
            g.neck = 0.35;
            break;
        case Kind::Horse:
            set_parts(g, ear::Pointed, snout::Long, tail::Bushy, horn::None, foot::Hoof);
            g.legs *= 1.3, g.neck = 1.4;
            break;
        case Kind::Goat:
            set_parts(g, ear::Side, snout::Long, tail::Stub, horn::Pair, foot::Hoof);
            g.legs *= 1.1, g.neck = 0.8;
            break;
        case Kind::Bull:
            set_parts(g, ear::Side, snout::Muzzle, tail::Tipped, horn::Bull, foot::Hoof);
            g.body_h *= 1.1, g.neck = 0.2;
            break;
        case Kind::Weasel:
            set_parts(g, ear::Small, snout::Pointed, tail::Thick, horn::None, foot::Paw);
            g.legs *= 0.6, g.body_w *= 1.25, g.body_h *= 0.75;
            break;
        case Kind::Pangolin:
            set_parts(g, ear::None, snout::Pointed, tail::Thick, horn::None, foot::Claw);
            g.back = back::Bands;
            break;
        // No field has been touched when this returns false, so shape_kind can pass the same
        // genome on to shape_other.
        default: return false;
    }
    return true;
}

// The plan, proportions and parts of a kind that does not walk on four legs.
void shape_other(Genome& g, Kind k) {
    // Several cases set nothing but the plan. Those kinds keep the parts that the Genome started
    // with, so a change to its defaults would show in them.
    switch (k) {
        case Kind::Bird:
            g.plan = Plan::Bird;
            // The crest belongs to the grown bird; grow_along_line removes it from the first form
            // of a longer line.
            set_parts(g, ear::None, snout::Beak, tail::None, horn::Crest, foot::Paw);
            break;
        case Kind::Owl:
            g.plan = Plan::Bird;
            set_parts(g, ear::Tuft, snout::Hook, tail::None, horn::None, foot::Paw);
            g.eyes = 1;
            break;
        case Kind::Crow:
            g.plan = Plan::Bird;
            set_parts(g, ear::None, snout::Beak, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Bat:
            g.plan = Plan::Flyer;
            set_parts(g, ear::Bat, snout::Small, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Pterosaur: g.plan = Plan::Flyer; break;
        case Kind::Beetle:
        case Kind::Mite:
        case Kind::Moth:
            g.plan = Plan::Insect;
            set_parts(g, ear::None, snout::None, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Spider:
            g.plan = Plan::Spider;
            set_parts(g, ear::None, snout::None, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Crab: g.plan = Plan::Crab; break;
        case Kind::Snail:
        case Kind::Ammonite:
            g.plan = Plan::Snail;
            // Clears the back so that growth alone decides what a snail carries there.
            g.back = back::None;
            break;
        case Kind::Eel:
            g.plan = Plan::Serpent;
            set_parts(g, ear::Fin, snout::Small, tail::Fin, horn::None, foot::Paw);
            break;
        case Kind::Wyrm:
            g.plan = Plan::Serpent;
            set_parts(g, ear::Pointed, snout::Muzzle, tail::Fin, horn::Pair, foot::Paw);
            g.back = back::Spikes;
            break;
        case Kind::Fish:
            g.plan = Plan::Fish;
            g.tail = tail::Fin;
            break;
        case Kind::Frog:
        case Kind::Toad:
            g.plan = Plan::Frog;
            set_parts(g, ear::None, snout::Wide, tail::None, horn::None, foot::Web);
            break;
        case Kind::Lox:
            g.plan = Plan::Lizardfolk;
            set_parts(g, ear::None, snout::Muzzle, tail::Drag, horn::None, foot::Claw);
            break;
        case Kind::Machine: g.plan = Plan::Machine; break;
        case Kind::Golem: g.plan = Plan::Golem; break;
        case Kind::Wraith: g.plan = Plan::Wraith; break;
        case Kind::Alien: g.plan = Plan::Alien; break;
        case Kind::Tree:
        case Kind::Flower: g.plan = Plan::Plant; break;
        case Kind::Elemental:
        case Kind::Seraph: g.plan = Plan::Spirit; break;
        case Kind::Blob: g.plan = Plan::Blob; break;
        case Kind::Worm: g.plan = Plan::Worm; break;
        default: break;
    }
}

// Proportions and parts of a kind.
void shape_kind(Genome& g, Kind k) {
    // Beast is the starting plan because shape_four_legged never sets one. A kind found in neither
    // switch would keep it too.
    g.plan = Plan::Beast;
    if (!shape_four_legged(g, k)) shape_other(g, k);
}

}  // namespace

namespace {

// What the creature is: the kind its line's names found, as its family and race
// decide it.
Kind kind_of(Genome& g, const SpeciesInfo& s, const Found& found, const std::string& me) {
    // Race is tested before family, so a robot or a Lox keeps its plan whatever its name says.
    // g.stages has to be set before the call, since the Riftborn case reads it, and g is written
    // to only for the folk's head.
    const std::string& race = s.race;
    const std::string& fam = s.family;
    Kind kind = found.weight > 0 ? found.kind : Kind::Blob;
    // The family decides what a name leaves open, and keeps its own plans.
    if (race == "Robots") {
        kind = Kind::Machine;
    } else if (race == "Lox") {
        kind = Kind::Lox;
    } else if (fam == "Beastkin") {
        // For the folk the kind describes the head. The same value is returned as the kind too, so
        // shape_kind supplies matching ears, snout and horns before plan_looks stands the creature
        // up.
        g.head_kind = found.weight > 0 ? found.kind : Kind::Dog;
        kind = g.head_kind;
    } else if (fam == "Riftborn") {
        // A named animal survives here only if it is one of these four, is not of the Wraiths race
        // and has no other forms in its line. A lone crab stays a crab, while a crab in a line of
        // two becomes a wraith.
        if (!is(kind, {Kind::Crab, Kind::Dog, Kind::Wyrm, Kind::Chimera}) || race == "Wraiths" || g.stages > 1)
            kind = Kind::Wraith;
        // Comes after the test above so that "beast" in the name wins over the wraith.
        if (has_word(me, "beast")) kind = Kind::Chimera;
    } else if (fam == "Otherworld") {
        kind = has_word(me, "meteor") ? Kind::Golem : Kind::Alien;
    } else if (fam == "Primal") {
        kind = Kind::Elemental;
        // These three tests run in turn and the last one that matches wins: a name with both
        // "forge" and "gale" ends as a bird, not as a golem.
        if (has_word(me, "kiln") || has_word(me, "boulder") || has_word(me, "forge")) kind = Kind::Golem;
        if (has_word(me, "petal") || has_word(me, "bloom")) kind = Kind::Flower;
        if (has_word(me, "gale") || has_word(me, "herald")) kind = Kind::Bird;
    } else if (fam == "Creator") {
        kind = Kind::Seraph;
    } else if (fam == "Extinct") {
        // Living animals are traded for prehistoric relatives. Other kinds found by name pass
        // through unchanged, and a name that says nothing gives a Stego; the filler Blob matches
        // neither of the two lists above that test.
        if (is(kind, {Kind::Bird, Kind::Bat})) kind = Kind::Pterosaur;
        if (is(kind, {Kind::Snail, Kind::Tortoise})) kind = Kind::Ammonite;
        if (found.weight == 0) kind = Kind::Stego;
    } else if (found.weight == 0) {
        kind = race == "Lessers" ? Kind::Blob : race == "Mythicals" ? Kind::Wyrm : Kind::Dog;
    }
    // Runs after the chain because Primeval has no branch of its own: the general fallback has
    // already put a Blob, Wyrm or Dog there, and this replaces it.
    if (fam == "Primeval" && found.weight == 0) kind = Kind::Bison;
    return kind;
}

// The plans' own choices: an upright one's head and tail, the folk's gear, the
// look among a plan's own that its name picks.
void plan_looks(Genome& g, Kind kind, Dice& line, const std::string& me, const std::string& all) {
    const std::string& fam = g.info.family;
    // The plans' own choices.
    if (g.plan == Plan::Upright || fam == "Beastkin") {
        // Beastkin may arrive with any plan that shape_kind chose for their animal, for example
        // Bird for an owl, so the plan is set again here.
        g.plan = Plan::Upright;
        // Replaces the leg length that the animal's shape had scaled, since a deer's or a mole's
        // factor would not fit a standing body. It is the last draw from the line's dice, so
        // taking it on this path alone does not disturb other rolls.
        g.legs = line.real(0.95, 1.05);
        // Tails made to trail behind a long body are swapped for a slimmer one.
        if (g.tail == tail::Thick || g.tail == tail::Drag) g.tail = tail::Tipped;
        // Birds come out of shape_other without a tail, because their plan is not Beast; standing
        // up they need one of their own.
        if (g.head_kind == Kind::Bird || g.head_kind == Kind::Crow || g.head_kind == Kind::Owl) g.tail = tail::Fan;
        if (g.head_kind == Kind::Frog || g.head_kind == Kind::Toad) g.snout = snout::Muzzle;
        if (g.head_kind == Kind::Turtle || g.head_kind == Kind::Pangolin) g.back = back::Shell;
        if (g.head_kind == Kind::Rabbit) g.tail = tail::Pom;
        if (g.head_kind == Kind::Sheep) g.back = back::None;
        if (g.head_kind == Kind::Cat && has_word(me, "horn")) g.horns = horn::Pair;
    }
    if (g.plan == Plan::Lizardfolk) {
        // Only the species' own name is searched, so forms of one line can carry different gear.
        // Order matters: a name with both "hex" and "rune" gets 4, not 13. The number is what the
        // gear methods compare g.gear with, and 0, for no match, also leaves a lizard without
        // clothes in upright.
        g.gear = pick(me, {{"sage", 1},    {"bulwark", 2},  {"guard", 2},   {"witch", 3},  {"hex", 4},
                           {"falcon", 5},  {"strider", 6},  {"warden", 7},  {"monger", 8}, {"tinker", 9},
                           {"farmer", 10}, {"sailor", 11},  {"miner", 12},  {"rune", 13},  {"glyph", 13},
                           {"sigil", 13},  {"skylord", 14}, {"runner", 15}, {"nib", 4},    {"pip", 15}},
                      0);
        // The crown also stops upright from drawing the swept-back crest, so a late rune bearer
        // has one or the other.
        if (g.gear == 13 && g.stage >= 3) g.horns = horn::Crown;
    }
    // A machine whose name holds none of the words shares variant 4 with those named "golem".
    if (g.plan == Plan::Machine)
        g.variant = pick(me,
                         {{"puppet", 1},
                          {"doll", 0},
                          {"chime", 2},
                          {"clock", 2},
                          {"knight", 3},
                          {"golem", 4},
                          {"jack", 5},
                          {"rogue", 6},
                          {"pendul", 7},
                          {"colossi", 8},
                          {"coil", 9}},
                         4);
    // Wraiths search the names of the whole line instead of their own. As long as a line's list
    // holds all its forms, they come out with the same variant and stay recognisable as relatives.
    if (g.plan == Plan::Wraith)
        g.variant = pick(all,
                         {{"sorrow", 4},
                          {"grieve", 4},
                          {"flicker", 2},
                          {"reaver", 2},
                          {"murk", 3},
                          {"husk", 3},
                          {"fade", 5},
                          {"wyrm", 5},
                          {"gloam", 6},
                          {"maw", 6},
                          {"wisp", 0},
                          {"hex", 0},
                          {"hollow", 1}},
                         1);
    if (g.plan == Plan::Alien)
        g.variant = pick(me,
                         {{"comet", 1},
                          {"nebul", 2},
                          {"drift", 3},
                          {"mite", 4},
                          {"stalker", 5},
                          {"orbit", 6},
                          {"quasar", 7},
                          {"strider", 8},
                          {"wander", 9},
                          {"seeker", 10},
                          {"aurora", 11},
                          {"eclips", 12}},
                         0);
    // colour_by_type gives variant 0 a stony tint, so the variant has to be chosen before the
    // colours.
    if (g.plan == Plan::Golem) g.variant = pick(me, {{"forge", 1}, {"kiln", 2}, {"meteor", 3}}, 0);
    if (g.plan == Plan::Spirit)
        g.variant = kind == Kind::Seraph ? 4 : pick(me, {{"frost", 1}, {"volt", 2}, {"gloam", 3}}, 0);
    // The grub look is for a first form that still has a later one to turn into; a single-form
    // line never gets it.
    if (kind == Kind::Moth && g.stage == 1 && g.stages > 1 && has_word(me, "grub")) g.variant = 1;
    if (g.plan == Plan::Serpent && has_word(me, "twist")) g.variant = 1;
}

// What the later forms of a line grow, and what a family always wears.
void grow_along_line(Genome& g, Kind kind) {
    // Has to run once on a finished ungrown genome. Some changes multiply, such as the cat's
    // width, so a second run would apply them again. It depends on g.stage and g.stages, which
    // lets kind_grows_at replay it for other stages on copies.
    const std::string& fam = g.info.family;
    // Growth along the line: the last forms get their crowns, manes and extra tails.
    bool last = g.stages > 1 && g.stage == g.stages;
    // A middle form needs at least three stages. In a line of three, stage 2 is the middle and
    // stage 3 the last; in a line of two, stage 2 is already the last; a single form is neither.
    bool middle = g.stages > 2 && g.stage > 1 && g.stage < g.stages;
    switch (kind) {
        case Kind::Fox:
            if (last) g.tail = tail::Fan;
            break;
        case Kind::Dog:
            if (g.stage == 1 && g.stages > 1) g.ears = ear::Floppy;
            break;
        case Kind::Cat:
            // The next line overrides this for the last form. In a line of three the ears go from
            // pointed to tufted and back to pointed, with stripes and a broader body added at the
            // end. A cat without relatives gets the tufted ears at once.
            if (g.stage >= 2 || g.stages == 1) g.ears = ear::Lynx;
            if (last) g.body_w *= 1.1, g.ears = ear::Pointed, g.pattern = mark::Stripes;
            break;
        case Kind::Rabbit:
            if (last) g.horns = horn::Branches, g.back = back::Leaves;
            break;
        case Kind::Deer:
            if (g.stage == 1 && g.stages > 1) g.pattern = mark::Spots;
            break;
        case Kind::Otter:
            if (last) g.back = back::Crest;
            break;
        case Kind::Badger:
            if (last) g.back = back::Plates, g.horns = horn::Crown;
            break;
        case Kind::Tortoise:
            // The two conditions never hold together, so their order does not matter.
            if (middle) g.back = back::Spikes;
            if (last) g.back = back::Peaks;
            break;
        case Kind::Armadillo:
            if (last) g.tail = tail::Spiked;
            break;
        case Kind::Gecko:
            if (middle) g.back = back::Spikes;
            if (last) g.horns = horn::Frill, g.back = back::Spikes;
            break;
        case Kind::Boar:
            if (last) g.back = back::Crystals;
            break;
        case Kind::Bird:
            // Works by taking away: the crest comes from shape_other, and only the first form of a
            // longer line goes without it.
            if (g.stage == 1 && g.stages > 1) g.horns = horn::None;
            break;
        case Kind::Owl:
            if (last) g.horns = horn::Crest;
            break;
        case Kind::Frog:
            // Not being the last includes being the only one, so a single-form frog wears leaves.
            if (last)
                g.horns = horn::Crown;
            else
                g.back = back::Leaves;
            break;
        case Kind::Snail:
            if (last) g.back = back::Leaves;
            break;
        case Kind::Spider:
            if (g.stage >= 2) g.back = back::Spikes;
            if (last) g.horns = horn::Crown;
            break;
        case Kind::Eel:
            if (last) g.horns = horn::Pair;
            break;
        default: break;
    }
    // The family rules below come after the kind's growth because they look at its result: moss
    // goes only on a back that is still bare, and a crown only where no horns grew.
    if (fam == "Primeval") {
        if (g.plan == Plan::Beast && g.back == back::None) g.back = back::Moss;
    }
    if (fam == "Primal" && g.plan != Plan::Golem && g.horns == horn::None) g.horns = horn::Crown;
    // Replaces whatever was on the back, so for these creatures a kind's growth on the back never
    // shows.
    if (fam == "Riftborn" && g.plan == Plan::Beast) g.back = back::Crystals;
}

// Whether its kind's own growth gives the form at `stage` something the form
// before it lacked.
bool kind_grows_at(const Genome& ungrown, Kind kind, int stage) {
    // Grows two copies, one per stage, and compares the outcome, so the rules of growth live in
    // one place. Stage has to be 2 or more, since the other copy stands for the form before it.
    Genome now = ungrown, before = ungrown;
    now.stage = stage;
    before.stage = stage - 1;
    grow_along_line(now, kind);
    grow_along_line(before, kind);
    // Any difference counts, a loss as well as a gain: a puppy's floppy ears turning pointed make
    // stage 2 a growing one. Size and proportions are not compared. What a family gives to all its
    // forms is the same on both copies and so does not count.
    return now.ears != before.ears || now.tail != before.tail || now.horns != before.horns || now.back != before.back ||
           now.pattern != before.pattern || now.snout != before.snout;
}

bool one_of(int v, std::initializer_list<int> vs) { return std::find(vs.begin(), vs.end(), v) != vs.end(); }

// Whether a gift suits the grown creature: not what it has already, and only on
// a body that can carry it.
bool suits(const Genome& g, unsigned gift) {
    // Crests and these horn styles would take the same place on top of the head.
    const bool crowned = one_of(g.horns, {horn::Crest, horn::Crown, horn::Antlers, horn::Branches, horn::Frill});
    switch (gift) {
        case gift::Crest: return !crowned && g.plan != Plan::Snail;
        case gift::Horns:
            // A crown does not rule out horns, though the other styles do. The kinds listed here
            // are refused even when their head is bare.
            return (g.horns == horn::None || g.horns == horn::Crown) &&
                   !is(g.kind, {Kind::Crab, Kind::Spider, Kind::Snail, Kind::Moth});
        case gift::Plates:
            // The first test keeps plates from doubling what already covers the back; the second
            // limits them to plans with a place for them. Wool, moss and leaves are not in the
            // list, so plates may join those.
            return !one_of(g.back,
                           {back::Plates, back::Spikes, back::Crystals, back::Peaks, back::Crest, back::Shell}) &&
                   one_of(int(g.plan), {int(Plan::Beast), int(Plan::Serpent), int(Plan::Lizardfolk), int(Plan::Upright),
                                        int(Plan::Frog), int(Plan::Crab), int(Plan::Spider)});
        case gift::Wings:
            return one_of(int(g.plan), {int(Plan::Beast), int(Plan::Serpent), int(Plan::Lizardfolk), int(Plan::Upright),
                                        int(Plan::Frog), int(Plan::Wraith)});
        case gift::Mane:
            return g.plan == Plan::Beast && !is(g.kind, {Kind::Tortoise, Kind::Armadillo, Kind::Turtle, Kind::Gecko,
                                                         Kind::Croc, Kind::Mole, Kind::Sheep, Kind::Dog});
        case gift::Tail:
            // The gift makes a tail longer, in make_genome, so it needs one that is there and has
            // some length. A fox's last form fails here because growth has turned its tail into a
            // fan.
            return one_of(int(g.plan), {int(Plan::Beast), int(Plan::Upright), int(Plan::Lizardfolk)}) &&
                   !one_of(g.tail, {tail::None, tail::Pom, tail::Stub, tail::Fan});
        // Leaves the markings, which fit whatever the body looks like.
        default: return true;
    }
}

// Words in a line's names that call for a gift.
constexpr std::pair<const char*, unsigned> kGiftWords[] = {
    {"wing", gift::Wings},      {"sky", gift::Wings},      {"tempest", gift::Wings},  {"aurora", gift::Wings},
    {"horn", gift::Horns},      {"antler", gift::Horns},   {"tusk", gift::Horns},     {"ram", gift::Horns},
    {"maw", gift::Horns},       {"lord", gift::Horns},     {"archon", gift::Horns},   {"reaver", gift::Horns},
    {"crest", gift::Crest},     {"crown", gift::Crest},    {"monarch", gift::Crest},  {"majest", gift::Crest},
    {"sovereign", gift::Crest}, {"empress", gift::Crest},  {"storm", gift::Crest},    {"gust", gift::Crest},
    {"pyre", gift::Crest},      {"fleece", gift::Mane},    {"panther", gift::Tail},   {"coil", gift::Tail},
    {"scorch", gift::Crest},    {"sun", gift::Crest},      {"marshal", gift::Crest},  {"shell", gift::Plates},
    {"scute", gift::Plates},    {"iron", gift::Plates},    {"bastion", gift::Plates}, {"ridge", gift::Plates},
    {"crag", gift::Plates},     {"quarry", gift::Plates},  {"mount", gift::Plates},   {"shale", gift::Plates},
    {"guard", gift::Plates},    {"bulwark", gift::Plates}, {"warden", gift::Plates},  {"carapace", gift::Plates},
    {"colossus", gift::Plates}, {"glaci", gift::Plates},   {"shadow", gift::Marks},   {"eclipse", gift::Marks},
    {"rune", gift::Marks},      {"glyph", gift::Marks},    {"sigil", gift::Marks},    {"hex", gift::Marks},
    {"husk", gift::Marks},      {"gloom", gift::Marks},    {"dusk", gift::Marks},     {"night", gift::Marks},
    {"umbra", gift::Marks},     {"abyss", gift::Marks}};

// What the later forms of a line grow where their kind's own growth gives them
// nothing new, a gift a form: first what the line's names call for, from its
// first form's to its last's, then what its family wears.
unsigned gifts_of(const Genome& g, const Genome& ungrown, Kind kind) {
    // Counts the stages up to this one at which the kind's own growth changed nothing. A fox in a
    // line of three changes only at stage 3, so stage 2 owes one gift, and stage 3 still owes that
    // same one. A first form never enters the loop and gets nothing.
    int owed = 0;
    for (int stage = 2; stage <= g.stage; ++stage) owed += !kind_grows_at(ungrown, kind, stage);
    if (owed == 0) return 0;
    std::vector<unsigned> order;
    // A copy, because a species without a list of line names needs its own name added.
    std::vector<std::string> names = g.info.line_names;
    if (names.empty()) names.push_back(g.info.name);
    // The order is built from the whole line and not from the present form, so later forms go
    // through the same list as earlier ones and tend to keep their gifts. Repeats are harmless;
    // the loop below skips them.
    for (const auto& name : names)
        for (const auto& [word, gift] : kGiftWords)
            if (has_word(name, word)) order.push_back(gift);
    const std::string& fam = g.info.family;
    if (fam == "Riftborn")
        order.insert(order.end(), {gift::Horns, gift::Marks, gift::Crest});
    else if (fam == "Loxaloid")
        order.insert(order.end(), {gift::Marks, gift::Plates, gift::Crest});
    else
        order.insert(order.end(), {gift::Mane, gift::Tail, gift::Crest, gift::Marks, gift::Horns, gift::Plates});
    unsigned out = 0;
    // Takes the first gifts that fit until the debt is paid. The list can run out sooner, and the
    // form then gets fewer than it was owed. Suitability is tested on the grown creature, so two
    // forms of a line can differ where growth took a place that a gift would have used.
    for (unsigned gift : order) {
        if (owed == 0) break;
        if ((out & gift) || !suits(g, gift)) continue;
        out |= gift;
        --owed;
    }
    return out;
}

// Its colours from its types, shifted a little by its own dice; a few plans and
// kinds keep their own.
void colour_by_type(Genome& g, const SpeciesInfo& s, Dice& own, Kind kind) {
    const std::string& fam = s.family;
    TypeLook t1 = type_look(s.type1);
    // A second type counts only if it is filled in, differs from the first and is not a marker for
    // none. Otherwise the accent comes from the first type's colour with its hue moved, and the
    // emblem is shared.
    bool has2 = !s.type2.empty() && s.type2 != "-" && s.type2 != s.type1 && lower(s.type2) != "none";
    TypeLook t2 =
        has2 ? type_look(s.type2) : TypeLook{hue_shift(t1.colour, own.real(-0.12, 0.12), 0.75, 1.12), t1.emblem};
    g.main = hue_shift(t1.colour, own.real(-0.035, 0.035), own.real(0.85, 1.05), own.real(0.9, 1.05));
    g.accent = hue_shift(t2.colour, own.real(-0.03, 0.03), 1.0, own.real(0.95, 1.08));
    // Keeps the accent readable against the main colour. With lumas of 150 and 160 the gap is 10,
    // below 18, and the main colour is light, so the accent is darkened; beside a dark main colour
    // it would be lightened.
    if (std::fabs(luma(g.main) - luma(g.accent)) < 18)
        g.accent = luma(g.main) > 140 ? shade(g.accent, 0.3) : light(g.accent, 0.35);
    g.belly = light(g.main, 0.55);
    g.eye = hex(0x1C1424);
    // Derived after the accent has been corrected, so the glow follows the final one.
    g.glow = light(hue_shift(g.accent, 0, 1.2, 1.1), 0.25);
    if (fam == "Riftborn") g.glow = hex(0xB070F8);
    if (g.plan == Plan::Wraith) {
        // The belly was worked out from the main colour before this step and keeps that shade.
        g.main = light(g.main, 0.35);
        g.eyes = 1;
    }
    if (g.plan == Plan::Golem && g.variant == 0) g.main = mix(g.main, hex(0x9A9080), 0.5);
    if (kind == Kind::Badger) {
        // Grizzled grey, with the white stripe down the face.
        g.main = mix(g.main, hex(0x505058), 0.55);
        g.belly = hex(0xF0ECE4);
    }
}

}  // namespace

// Equal input gives an equal genome, since both dice are seeded from the record itself. Adding,
// removing or moving a draw changes the later rolls from the same dice, and with them the look of
// existing species.
Genome make_genome(const SpeciesInfo& s) {
    Genome g;
    g.info = s;
    const std::string& fam = s.family;
    std::vector<std::string> names = s.line_names;
    // The seed below reads names.front(), which needs at least one entry.
    if (names.empty()) names.push_back(s.name);
    // Traits shared along an evolution line, then the species' own.
    g.line_seed = hash_text(fam + "/" + names.front(), uint64_t(s.line) * 7919 + 17);
    Dice line(g.line_seed);
    Dice own(hash_text(s.name, uint64_t(s.id) * 104729 + 3));
    // Takes the first number from the species' dice; the colour draws come after it.
    g.seed = own.next();
    // stages has to be clamped first, because it is the upper bound for stage, and std::clamp
    // requires the lower bound not to exceed the upper one. The minimum of 1 also holds for
    // records that give 0.
    g.stages = std::clamp(s.stages, 1, 8);
    g.stage = std::clamp(s.stage, 1, g.stages);
    const std::string all = joined(names, s.name);
    const std::string me = lower(s.name);

    // Small differences of build along the line, then what the kind asks for.
    g.body_w = line.real(0.93, 1.07);
    g.body_h = line.real(0.93, 1.07);
    g.head = line.real(0.94, 1.06);
    g.legs = line.real(0.92, 1.08);
    // About half of the lines get a plain belly; for the rest a second draw picks among 0 to 7.
    // Several kinds replace the result later.
    g.pattern = line.chance(0.5) ? mark::Belly : line.range(0, 7);
    g.eyes = line.range(0, 2) == 2 ? 3 : 0;
    g.tail_len = line.real(0.9, 1.1);

    Found found = find_kind(names, s.name);
    Kind kind = kind_of(g, s, found, me);
    g.kind = kind;
    // Comes after the rolls because it multiplies them.
    shape_kind(g, kind);

    plan_looks(g, kind, line, me, all);

    // gifts_of needs the creature as it was before growth to replay the stages. The copy is taken
    // after plan_looks, so the plan's horns, tail and back count as there from the start.
    const Genome ungrown = g;
    grow_along_line(g, kind);
    g.gifts = gifts_of(g, ungrown, kind);
    if (g.gifts & gift::Tail) g.tail_len *= 1.45;

    colour_by_type(g, s, own, kind);

    double sz = 1.0;
    // Both tests guard the formula: equal limits would divide by zero, and a size of 0 counts as
    // not given. A size within its limits gives a factor between 0.92 and 1.08.
    if (s.max_size > s.min_size && s.size > 0)
        sz = 0.92 + 0.16 * double(s.size - s.min_size) / double(s.max_size - s.min_size);
    // A line of three goes 0.74, 0.87, 1.0. A single form counts as fully grown, which also avoids
    // dividing by zero.
    double stage_k = g.stages > 1 ? 0.74 + 0.26 * double(g.stage - 1) / double(g.stages - 1) : 1.0;
    // With sizes inside their limits the product runs from 0.92 * 0.74 = 0.68 to 1.08 * 1.06 =
    // 1.145 for a boss, so the upper bound just trims the largest ones; the lower bound matters
    // for sizes outside their limits.
    g.size = std::clamp(sz * stage_k * (s.boss ? 1.06 : 1.0), 0.66, 1.14);
    return g;
}

}  // namespace nubra::assetgen
