/*
 * Turns free-form names into colours and emblems. A name is lower-cased and searched for the words
 * of an ordered table, where the first entry contained in it wins. Names that match nothing seed a
 * generator with their hash, so they still get a colour, and for types an emblem, tied to their
 * spelling but not to upper or lower case.
 */
#include "palette.hpp"

#include <array>
#include <cctype>

namespace nubra::assetgen {

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, so bytes above 127 have to
    // pass through unsigned char first.
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Matches parts of words as well: "Scared" contains "red". An empty word is found in every text.
bool has_word(std::string_view text, std::string_view word) {
    return lower(text).find(lower(word)) != std::string::npos;
}

namespace {

// Pairs a lower-case fragment with the look it selects. Only the name is lowered before the
// search, so a fragment with a capital would never match. The array size must equal the number of
// entries, because a missing one would leave a null word for the search to read.
struct TypeWord {
    const char* word;
    uint32_t colour;
    Emblem emblem;
};

// Checked in order: the first word found in the type's name wins.
constexpr std::array<TypeWord, 62> kTypeWords{{
    {"fire", 0xE8502A, Emblem::Flame},   {"flame", 0xE8502A, Emblem::Flame},   {"blaze", 0xF06A20, Emblem::Flame},
    {"heat", 0xF07A30, Emblem::Flame},   {"lava", 0xD8401C, Emblem::Flame},    {"magma", 0xC8381C, Emblem::Flame},
    {"water", 0x3A82E0, Emblem::Drop},   {"aqua", 0x38A0E8, Emblem::Drop},     {"sea", 0x2A70C8, Emblem::Drop},
    {"ocean", 0x2868C0, Emblem::Drop},   {"tide", 0x3088D0, Emblem::Drop},     {"ice", 0x8ED8F0, Emblem::Snow},
    {"frost", 0x9CE0F4, Emblem::Snow},   {"snow", 0xD8F0FA, Emblem::Snow},     {"cold", 0x98D0EC, Emblem::Snow},
    {"grass", 0x4CB848, Emblem::Leaf},   {"plant", 0x50B040, Emblem::Leaf},    {"leaf", 0x58C048, Emblem::Leaf},
    {"nature", 0x48A848, Emblem::Leaf},  {"wood", 0x7C9A3C, Emblem::Leaf},     {"flora", 0x60C060, Emblem::Leaf},
    {"forest", 0x3C9040, Emblem::Leaf},  {"electric", 0xF4D02C, Emblem::Bolt}, {"thunder", 0xF0C020, Emblem::Bolt},
    {"volt", 0xF8D830, Emblem::Bolt},    {"spark", 0xF8E048, Emblem::Bolt},    {"storm", 0x8890D8, Emblem::Bolt},
    {"earth", 0xB08850, Emblem::Rock},   {"ground", 0xB89058, Emblem::Rock},   {"rock", 0x9C8C70, Emblem::Rock},
    {"stone", 0x98907C, Emblem::Rock},   {"sand", 0xD8C088, Emblem::Rock},     {"metal", 0x9AA8B8, Emblem::Gear},
    {"steel", 0x8C9CB0, Emblem::Gear},   {"iron", 0x8890A0, Emblem::Gear},     {"machine", 0x8898A8, Emblem::Gear},
    {"tech", 0x70A8B8, Emblem::Gear},    {"wind", 0xA8D8C8, Emblem::Wind},     {"air", 0xB8DCF0, Emblem::Wind},
    {"sky", 0x88C0F0, Emblem::Wind},     {"fly", 0x98B8E8, Emblem::Wind},      {"bird", 0x98B8E8, Emblem::Wind},
    {"dark", 0x5A4070, Emblem::Moon},    {"shad", 0x5C4680, Emblem::Moon},     {"night", 0x3C4878, Emblem::Moon},
    {"light", 0xF8E8A0, Emblem::Sun},    {"holy", 0xF8F0C0, Emblem::Sun},      {"sun", 0xF8C848, Emblem::Sun},
    {"poison", 0x9A50B8, Emblem::Skull}, {"toxic", 0x8CB830, Emblem::Skull},   {"venom", 0x9048A8, Emblem::Skull},
    {"psych", 0xE860A8, Emblem::Eye},    {"mind", 0xD870B8, Emblem::Eye},      {"mystic", 0xB070D8, Emblem::Eye},
    {"ghost", 0x9C88D0, Emblem::Ghost},  {"spirit", 0xB0A0E0, Emblem::Ghost},  {"dragon", 0x5868C8, Emblem::Fang},
    {"fight", 0xC8683C, Emblem::Fist},   {"bug", 0x98C030, Emblem::Bug},       {"sound", 0xE890C8, Emblem::Note},
    {"fairy", 0xF4A8D0, Emblem::Heart},  {"rift", 0x7848C8, Emblem::Rift},
}};

// Follows the same rules as the type words: lower-case fragments, an exact array size, and
// priority by position. "Rose Gold" becomes gold because that entry stands before rose, although
// rose comes first in the name.
struct ColourWord {
    const char* word;
    uint32_t colour;
};

constexpr std::array<ColourWord, 58> kColourWords{{
    {"red", 0xD83C3C},      {"crimson", 0xB82440},   {"ruby", 0xC02048},  {"blue", 0x3C6CD8},
    {"navy", 0x283C80},     {"azure", 0x4898E0},     {"ocean", 0x2C7CB8}, {"sky", 0x78B8E8},
    {"green", 0x3CA850},    {"lime", 0x98D040},      {"mint", 0x88D8B0},  {"forest", 0x2C7838},
    {"yellow", 0xF0D038},   {"lemon", 0xF4E060},     {"gold", 0xD8A830},  {"orange", 0xF08830},
    {"amber", 0xE8A030},    {"pink", 0xF088B8},      {"rose", 0xE06890},  {"peach", 0xF8B890},
    {"purple", 0x8848C0},   {"violet", 0x9058D0},    {"grape", 0x704090}, {"lilac", 0xB898E0},
    {"black", 0x303038},    {"ebony", 0x282430},     {"white", 0xF0F0EC}, {"pearl", 0xEEE8E0},
    {"silver", 0xB8C0C8},   {"grey", 0x909098},      {"gray", 0x909098},  {"brown", 0x8C5C38},
    {"choco", 0x6C4028},    {"teal", 0x30A0A0},      {"cyan", 0x48C8D8},  {"clear", 0xC8E0E8},
    {"crystal", 0xC0E0F0},  {"ice", 0xC8ECF8},       {"fire", 0xE85028},  {"cream", 0xF4E8C8},
    {"midnight", 0x283060}, {"bubblegum", 0xF490C0}, {"camo", 0x8CA048},  {"sunset", 0xF07848},
    {"coral", 0xF08070},    {"olive", 0x8C9040},     {"berry", 0xC8285C}, {"leaf", 0x4CA840},
    {"sand", 0xE0C890},     {"cherry", 0xD82848},    {"plum", 0x804078},  {"slate", 0x607080},
    {"classic", 0xCFCAC0},  {"sunflower", 0xF2C43A}, {"ember", 0xE0602C}, {"moss", 0x6C9A44},
    {"frost", 0xA8DCF0},    {"gilded", 0xD8A838},
}};

}  // namespace

TypeLook type_look(std::string_view type_name) {
    std::string l = lower(type_name);
    // Table order decides, not the position in the name: "Dragonfire" gets the flame, since fire
    // is listed long before dragon.
    for (const auto& w : kTypeWords)
        if (l.find(w.word) != std::string::npos) return {hex(w.colour), w.emblem};
    // These are whole-name comparisons, so only a truly absent type gets the plain look.
    if (l.empty() || l == "-" || l == "none") return {hex(0xB8B0A0), Emblem::Plain};
    // Tested after the table, so a more telling word takes precedence: "Fire Beast" gets the flame
    // and not the star.
    if (l.find("normal") != std::string::npos || l.find("beast") != std::string::npos)
        return {hex(0xC8B48C), Emblem::Star};
    uint64_t h = hash_text(l);
    Dice d(h);
    // The upper bound is one below Plain, which reserves that emblem for names without a type.
    // Every value from 0 up to that bound must therefore be a usable emblem.
    Emblem e = static_cast<Emblem>(d.range(0, int(Emblem::Plain) - 1));
    // Hue is free, while saturation of at least 0.45 and value of at least 0.7 keep invented
    // colours away from grey and black.
    return {hsv(d.real(), d.real(0.45, 0.75), d.real(0.7, 0.92)), e};
}

// The result is always an opaque colour; `found` may be null and tells the caller whether it came
// from the table or was made up.
Rgba named_colour(std::string_view name, bool* found) {
    std::string l = lower(name);
    for (const auto& w : kColourWords)
        if (l.find(w.word) != std::string::npos) {
            if (found) *found = true;
            return hex(w.colour);
        }
    if (found) *found = false;
    // The seed 7 separates this hash from the one in type_look, so a text used both as type and as
    // colour name does not draw the same sequence. An empty name also ends up here.
    Dice d(hash_text(l, 7));
    return hsv(d.real(), d.real(0.35, 0.7), d.real(0.65, 0.9));
}

}  // namespace nubra::assetgen
