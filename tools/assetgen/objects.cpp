// Things: item pictures (whole, bitten, almost gone), type badges, eggs and the
// attack pictures that fly across the battle field.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "art.hpp"
#include "font.hpp"
#include "palette.hpp"

namespace nubra::assetgen {

namespace {

// Side of an item frame in pixels. The painters below write their coordinates as literals for a 16
// by 16 square, so a new value here would resize the canvas but not the drawings. item_picture
// picks a shape and a tint, paints one base picture, and derives the three frames of its strip
// from that.
constexpr int kItem = 16;

// What an item looks like: the first word of its name that we know gives the
// shape, the first colour word its colour.
enum class Thing {
    // A new value needs a case in exactly one of the four ThingPainter methods, or its picture
    // stays blank. It also needs a place in is_food or is_drink if its later frames should look
    // eaten or drained; a value in neither is greyed instead.
    Meat,
    Sausage,
    Roast,
    Jerky,
    Carrot,
    Root,
    Bowl,
    Fish,
    Bug,
    Egg,
    Omelette,
    Cheese,
    Pudding,
    Bread,
    Cake,
    Pie,
    Candy,
    Honey,
    Toffee,
    Mushroom,
    Berry,
    Fruit,
    Nuts,
    Skewer,
    Dumpling,
    Pancake,
    Sorbet,
    Plate,
    Rolls,
    // Fallback for an item of type "food" whose name, flag and modifiers gave nothing more
    // telling.
    Ration,
    Flask,
    // Painted with the tools, yet is_food counts it as food, so its later frames are bitten.
    Coal,
    Battery,
    Coil,
    Cup,
    Bottle,
    Milk,
    Potion,
    Basket,
    Drops,
    Bell,
    Rod,
    Compass,
    Whistle,
    Drum,
    Boot,
    Pick,
    Snorkel,
    Net,
    Cage,
    Radio,
    Beacon,
    Salve,
    Leaf,
    Puff,
    Stick,
    Rock,
    Pile,
    Blob,
    Chain,
    Spool,
    Feather,
    Shell,
    Crystal,
    Orb,
    Flower,
    Tusk,
    Coin,
    Key,
    Scroll,
    // What thing_of returns when no word, flag, type or modifier matches, so every item gets some
    // picture.
    Box,
    Watch,
    Hourglass,
    Figure,
    Horseshoe,
    Anchor,
    Spyglass,
    Quill,
    Lantern,
    Fan,
    Comb,
    Ring,
    Crown,
    Mirror,
    Dice,
    Pouch,
    Gem,
    Seed,
    Charm,
    Gear,
    Star,
    Heart,
    Fossil,
    Spark,
    Relic,
    Pill,
    Skull,
    // Painted with the keepsakes but listed in is_food, so it loses bites rather than going grey.
    Badge
};

// One row of the name table: a fragment to look for and the shape it stands for. Several fragments
// may share a shape.
struct Word {
    // Must be in lower case, because it is searched for in a name that has already been lowered.
    // It matches inside longer words too, so a short fragment placed early can take names meant
    // for a later row.
    const char* word;
    Thing thing;
};

// Checked in order; longer and more telling words first.
const Word kThingWords[] = {
    {"birthday", Thing::Cake},
    {"treat", Thing::Badge},
    {"drumlet", Thing::Meat},
    {"drum", Thing::Drum},
    {"haunch", Thing::Roast},
    {"roast", Thing::Roast},
    {"jerky", Thing::Jerky},
    {"sausage", Thing::Sausage},
    {"skewer", Thing::Skewer},
    {"grill", Thing::Plate},
    {"platter", Thing::Plate},
    {"feast", Thing::Plate},
    {"breakfast", Thing::Plate},
    {"hamper", Thing::Basket},
    {"carrot", Thing::Carrot},
    {"turnip", Thing::Root},
    {"tuber", Thing::Root},
    {"roots", Thing::Root},
    {"stew", Thing::Bowl},
    {"soup", Thing::Bowl},
    {"bowl", Thing::Bowl},
    {"mash", Thing::Bowl},
    {"porridge", Thing::Bowl},
    {"risotto", Thing::Bowl},
    {"curry", Thing::Bowl},
    {"chowder", Thing::Bowl},
    {"fondue", Thing::Bowl},
    {"salad", Thing::Bowl},
    {"hotpot", Thing::Bowl},
    {"rice", Thing::Bowl},
    {"noodle", Thing::Bowl},
    {"minnow", Thing::Fish},
    {"herring", Thing::Fish},
    {"trout", Thing::Fish},
    {"fillet", Thing::Fish},
    {"eel", Thing::Fish},
    {"fish", Thing::Fish},
    {"cricket", Thing::Bug},
    {"moth", Thing::Bug},
    {"quail", Thing::Roast},
    {"fowl", Thing::Meat},
    {"omelette", Thing::Omelette},
    {"tart", Thing::Omelette},
    {"thunder egg", Thing::Orb},
    {"egg", Thing::Egg},
    {"cheese", Thing::Cheese},
    {"wheel", Thing::Cheese},
    {"curd", Thing::Pudding},
    {"pudding", Thing::Pudding},
    {"custard", Thing::Pie},
    {"pie", Thing::Pie},
    {"turnover", Thing::Pie},
    {"crumble", Thing::Pie},
    {"pancake", Thing::Pancake},
    {"loaf", Thing::Bread},
    {"bread", Thing::Bread},
    {"bun", Thing::Bread},
    {"oat cake", Thing::Bread},
    {"cake", Thing::Cake},
    {"dumpling", Thing::Dumpling},
    {"fritter", Thing::Dumpling},
    {"sorbet", Thing::Sorbet},
    {"rolls", Thing::Rolls},
    {"ration", Thing::Ration},
    {"toffee", Thing::Toffee},
    {"honey", Thing::Honey},
    {"nectar", Thing::Honey},
    {"candy", Thing::Candy},
    {"chew", Thing::Candy},
    {"sugar", Thing::Candy},
    {"mushroom", Thing::Mushroom},
    {"gloomcap", Thing::Mushroom},
    {"berry", Thing::Berry},
    {"bramble", Thing::Berry},
    {"pear", Thing::Fruit},
    {"fig", Thing::Fruit},
    {"fruit", Thing::Fruit},
    {"nut", Thing::Nuts},
    {"shoots", Thing::Stick},
    {"flask", Thing::Flask},
    {"coal", Thing::Coal},
    {"charcoal", Thing::Coal},
    {"battery", Thing::Battery},
    {"cell", Thing::Battery},
    {"coil", Thing::Coil},
    {"grease", Thing::Bowl},
    {"tea", Thing::Cup},
    {"cup", Thing::Cup},
    {"milk", Thing::Milk},
    {"water", Thing::Bottle},
    {"juice", Thing::Bottle},
    {"fizz", Thing::Bottle},
    {"cordial", Thing::Bottle},
    {"brew", Thing::Bottle},
    {"bottle", Thing::Bottle},
    {"elixir", Thing::Potion},
    {"tonic", Thing::Potion},
    {"drops", Thing::Drops},
    {"salts", Thing::Drops},
    {"salve", Thing::Salve},
    {"diving bell", Thing::Bell},
    {"bell", Thing::Bell},
    {"dowsing", Thing::Rod},
    {"compass", Thing::Compass},
    {"whistle", Thing::Whistle},
    {"flute", Thing::Whistle},
    {"boots", Thing::Boot},
    {"pick", Thing::Pick},
    {"snorkel", Thing::Snorkel},
    {"net", Thing::Net},
    {"cage", Thing::Cage},
    {"radio", Thing::Radio},
    {"beacon", Thing::Beacon},
    {"clover", Thing::Leaf},
    {"sprig", Thing::Leaf},
    {"lily", Thing::Leaf},
    {"lichen", Thing::Leaf},
    {"moss", Thing::Leaf},
    {"fern", Thing::Leaf},
    {"leaf", Thing::Leaf},
    {"fluff", Thing::Puff},
    {"down", Thing::Puff},
    {"wool", Thing::Puff},
    {"cattail", Thing::Puff},
    {"reed", Thing::Stick},
    {"twig", Thing::Stick},
    {"spine", Thing::Stick},
    {"stalactite", Thing::Tusk},
    {"wick", Thing::Stick},
    {"rod", Thing::Rod},
    {"bark", Thing::Stick},
    {"quill", Thing::Quill},
    {"seed", Thing::Seed},
    {"token", Thing::Coin},
    {"charm", Thing::Charm},
    {"cog", Thing::Gear},
    {"heart", Thing::Heart},
    {"soul", Thing::Orb},
    {"fossil", Thing::Fossil},
    {"spark", Thing::Spark},
    {"shard", Thing::Crystal},
    {"marble", Thing::Orb},
    {"fan", Thing::Fan},
    {"map", Thing::Scroll},
    {"scroll", Thing::Scroll},
    {"chart", Thing::Scroll},
    {"star", Thing::Star},
    {"pebble", Thing::Rock},
    {"flint", Thing::Rock},
    {"chip", Thing::Rock},
    {"ore", Thing::Rock},
    {"echo stone", Thing::Rock},
    {"sigil", Thing::Relic},
    {"relic", Thing::Relic},
    {"stone", Thing::Rock},
    {"salt", Thing::Pile},
    {"sand", Thing::Pile},
    {"dust", Thing::Pile},
    {"ash", Thing::Pile},
    {"peat", Thing::Pile},
    {"wax", Thing::Blob},
    {"resin", Thing::Blob},
    {"jelly", Thing::Blob},
    {"chain", Thing::Chain},
    {"thread", Thing::Spool},
    {"silk", Thing::Spool},
    {"ribbon", Thing::Spool},
    {"feather", Thing::Feather},
    {"plume", Thing::Feather},
    {"shell", Thing::Shell},
    {"husk", Thing::Shell},
    {"cap", Thing::Shell},
    {"crystal", Thing::Crystal},
    {"quartz", Thing::Crystal},
    {"shard", Thing::Crystal},
    {"splinter", Thing::Crystal},
    {"glass", Thing::Crystal},
    {"prism", Thing::Crystal},
    {"pearl", Thing::Orb},
    {"marble", Thing::Orb},
    {"rose", Thing::Flower},
    {"daisy", Thing::Flower},
    {"ivory", Thing::Tusk},
    {"bone", Thing::Tusk},
    {"coin", Thing::Coin},
    {"token", Thing::Coin},
    {"key", Thing::Key},
    {"map", Thing::Scroll},
    {"scroll", Thing::Scroll},
    {"chart", Thing::Scroll},
    {"music box", Thing::Box},
    {"puzzle", Thing::Box},
    {"watch", Thing::Watch},
    {"dial", Thing::Watch},
    {"hourglass", Thing::Hourglass},
    {"figurine", Thing::Figure},
    {"soldier", Thing::Figure},
    {"mask", Thing::Figure},
    {"horseshoe", Thing::Horseshoe},
    {"anchor", Thing::Anchor},
    {"spyglass", Thing::Spyglass},
    {"lantern", Thing::Lantern},
    {"lamp", Thing::Lantern},
    {"fan", Thing::Fan},
    {"comb", Thing::Comb},
    {"thimble", Thing::Cup},
    {"brooch", Thing::Ring},
    {"locket", Thing::Ring},
    {"crown", Thing::Crown},
    {"mirror", Thing::Mirror},
    {"dice", Thing::Dice},
    {"pouch", Thing::Pouch},
    {"seed", Thing::Seed},
    {"charm", Thing::Charm},
    {"cog", Thing::Gear},
    {"star", Thing::Star},
    {"heart", Thing::Heart},
    {"soul", Thing::Orb},
    {"fossil", Thing::Fossil},
    {"spark", Thing::Spark},
    {"garnet", Thing::Gem},
    {"opal", Thing::Gem},
    {"agate", Thing::Gem},
    {"ruby", Thing::Gem},
    {"sapphire", Thing::Gem},
    {"onyx", Thing::Gem},
    {"jade", Thing::Gem},
    {"diamond", Thing::Gem},
    {"amber", Thing::Gem},
    {"sunstone", Thing::Gem},
};

// One row of the colour table, matched in the same way as Word: a lower case fragment found
// anywhere in the plain name.
struct Hue {
    const char* word;
    uint32_t colour;
};

// The order of the rows decides, not the order of the words in the name: "Star Ruby" and "Ruby
// Star" both come out as 0xD02848, since the "ruby" row stands before the "star" row. A new row
// can therefore recolour existing items if its fragment occurs in their names.
const Hue kItemColours[] = {
    {"stone", 0x9C8C78},     {"bloom", 0xE070A8},    {"flame", 0xE85030},   {"ember", 0xE8602C},
    {"cinder", 0xD05028},    {"frost", 0x98D8F0},    {"rime", 0xB0E4F4},    {"snow", 0xE8F4FA},
    {"polar", 0xF0F4F8},     {"glacier", 0xD8F0F8},  {"tide", 0x3C88D8},    {"sea", 0x3070C0},
    {"river", 0x58A0D8},     {"gale", 0xA8E0C0},     {"storm", 0x8890C8},   {"dusk", 0x7050A0},
    {"shadow", 0x50406C},    {"night", 0x404878},    {"umbral", 0x483868},  {"gloom", 0x685880},
    {"bolt", 0xF0D040},      {"spark", 0xF8E050},    {"thunder", 0xB0A0D8}, {"dawn", 0xF8A890},
    {"sun", 0xF8C048},       {"iron", 0x9098A8},     {"tin", 0xB8C0C8},     {"silver", 0xC8D0D8},
    {"copper", 0xC87844},    {"brass", 0xC8A048},    {"gold", 0xE8B830},    {"gilded", 0xE8B830},
    {"honey", 0xE8A828},     {"amber", 0xE09828},    {"toffee", 0xB87838},  {"verdant", 0x48A858},
    {"jade", 0x40A878},      {"moss", 0x608C3C},     {"clover", 0x58B048},  {"fern", 0x58A050},
    {"lily", 0x60B868},      {"oak", 0x9C7448},      {"pine", 0xC89040},    {"bark", 0x8A6444},
    {"acorn", 0xA87848},     {"ruby", 0xD02848},     {"garnet", 0xA82040},  {"sapphire", 0x3050C8},
    {"onyx", 0x303038},      {"obsidian", 0x282434}, {"opal", 0xE8ECF4},    {"pearl", 0xF0ECE0},
    {"diamond", 0xE0F4FF},   {"prism", 0xD8E8FF},    {"crystal", 0xC8E8F8}, {"quartz", 0xE8E0F0},
    {"glass", 0xC8E8E8},     {"rift", 0x9050E0},     {"void", 0x6038B0},    {"null", 0x807898},
    {"warp", 0xB060D8},      {"phase", 0x80D0E8},    {"echo", 0x90A0C0},    {"glow", 0xB8F070},
    {"star", 0xF8E070},      {"moon", 0xD8D8F0},     {"berry", 0x9C2868},   {"bramble", 0x6C2058},
    {"cactus", 0x58A048},    {"carrot", 0xF08830},   {"turnip", 0xE8D0E8},  {"mushroom", 0xC8A080},
    {"cheese", 0xF0C850},    {"curry", 0xD89030},    {"tea", 0xB87840},     {"nettle", 0x78A848},
    {"ginger", 0xE0B060},    {"water", 0x80C0F0},    {"juice", 0xE04870},   {"oil", 0x8C7030},
    {"bog", 0x5C4830},       {"silt", 0xC0B8A0},     {"dune", 0xE8D098},    {"mirage", 0xF0D8B0},
    {"slate", 0x687080},     {"crag", 0x808078},     {"owl", 0xA08060},     {"eagle", 0x886040},
    {"scarab", 0x3C8868},    {"walrus", 0xF0E8D8},   {"bee", 0xF0C030},     {"frog", 0x78C858},
    {"dandelion", 0xF8F0D0}, {"daisy", 0xF8F8F0},    {"rose", 0xE07088},    {"seaweed", 0x3C7848},
    {"coal", 0x302C30},      {"charcoal", 0x302C30}, {"herb", 0x68A850},    {"detox", 0x70D0A0},
    {"pep", 0xF07840},       {"ink", 0x283048},      {"clay", 0xC07850},    {"velvet", 0x983858},
    {"jam", 0xC82848},
};

// The name without its grade ("Fine", "Pristine"), whose letters would match other words.
std::string plain_name(const std::string& label) {
    // Both prefixes include their trailing space and rfind(g, 0) == 0 accepts them only at the
    // very start, so "Finest Bell" keeps its first word. Without the cut, "Pristine Bell" would
    // hit the colour word "tin" inside "pristine" and turn grey, while the plain "Bell" would take
    // a hashed hue.
    std::string l = lower(label);
    for (const char* g : {"pristine ", "fine "})
        if (l.rfind(g, 0) == 0) l = l.substr(std::string(g).size());
    return l;
}

// Goes from the most specific evidence to the least: words of the name, then core, flag, gem and
// relic types, drinks, modifiers, and last the broad types. The first hit returns, so moving a
// test changes the pictures of items that satisfy more than one.
Thing thing_of(const ItemInfo& it) {
    std::string l = plain_name(it.label);
    // The earliest table row found anywhere in the name wins. "Fine Thunder Egg" is cut to
    // "thunder egg" and meets the row "thunder egg" before "egg", which makes it an Orb and not an
    // Egg; in the same way "pancake" must stay ahead of "cake".
    for (const auto& w : kThingWords)
        if (l.find(w.word) != std::string::npos) return w.thing;
    // The data fields are lowered so that the comparisons below don't depend on how they were
    // capitalised.
    std::string t = lower(it.type), c = lower(it.category), f = lower(it.flag);
    if (it.core || t == "core") return Thing::Orb;
    // Flags are asked before the item's type, because they say what the item does. A drink flagged
    // "detox" becomes a Potion here and never reaches the drink test below.
    if (f == "poison") return Thing::Skull;
    if (f == "cure") return Thing::Pill;
    if (f == "detox") return Thing::Potion;
    if (f == "radio") return Thing::Radio;
    if (f == "sensor") return Thing::Beacon;
    if (f == "trap") return Thing::Net;
    if (f == "noisy") return Thing::Bell;
    if (f == "hiker") return Thing::Boot;
    if (f == "diver") return Thing::Snorkel;
    if (f == "rouser") return Thing::Drops;
    if (f == "feast") return Thing::Plate;
    if (t == "gem") return Thing::Gem;
    if (t == "relic") return Thing::Relic;
    // The space keeps the two modifiers apart, so a search can't match letters running from the
    // end of one into the start of the other.
    std::string mods = lower(it.mod1) + " " + lower(it.mod2);
    // Looks in both modifiers at once, so it makes no difference which slot holds the word. Their
    // priority comes from the order of the tests below: "Grain" with "Meaty" gives Meat in either
    // order.
    auto mod = [&](const char* w) { return mods.find(w) != std::string::npos; };
    // Drinks are settled before the food modifiers, otherwise a dairy drink would be drawn as
    // Cheese instead of Milk.
    if (t == "drink" || c == "drink") return mod("dairy") ? Thing::Milk : Thing::Bottle;
    if (mod("fuel")) return Thing::Battery;
    if (mod("meaty")) return Thing::Meat;
    if (mod("fishy")) return Thing::Fish;
    if (mod("flighty")) return Thing::Bug;
    if (mod("eggy")) return Thing::Egg;
    if (mod("dairy")) return Thing::Cheese;
    if (mod("grain")) return Thing::Bread;
    if (mod("candy")) return Thing::Candy;
    if (mod("pastry")) return Thing::Pie;
    if (mod("veggie")) return Thing::Carrot;
    // These broad types come last because they would otherwise hide the modifiers: a "food" item
    // with the modifier "eggy" should show an Egg, not a Ration.
    if (t == "food") return Thing::Ration;
    if (t == "material") return Thing::Rock;
    return Thing::Box;
}

// Finds the tint in three steps: a colour word in the name, then the colour of the core's type,
// then a hue hashed from the name. If named is given, it is set on every path and tells whether a
// colour word was found; it may be null.
Rgba item_colour(const ItemInfo& it, bool* named) {
    std::string l = plain_name(it.label);
    for (const auto& h : kItemColours)
        if (l.find(h.word) != std::string::npos) {
            // Only the word match counts as named; a core's colour and a hashed hue both report
            // false.
            if (named) *named = true;
            return hex(h.colour);
        }
    if (named) *named = false;
    // A core without a colour word takes the colour of its type, the same one type_icons uses for
    // that type's badge.
    if (it.core) return type_look(it.core_type).colour;
    // The hash gives a hue in steps of a thousandth, from 0 to 0.999, at fixed saturation and
    // value, so the tint looks arbitrary but is the same on each run. It is taken from the name
    // without its grade, so "Fine" and "Pristine" versions keep the hue of the plain item.
    return hsv(double(hash_text(l, 11) % 1000) / 1000.0, 0.55, 0.85);
}

// Draws one thing in its tint on a 16 x 16 picture, a kind of thing at a time.
struct ThingPainter {
    // A reference, so the painter draws straight into the caller's picture, and that picture must
    // outlive the painter.
    Image& img;
    // The first three fields are filled by position in draw_thing's braces; a field put between
    // them would shift those values. The tint must also stay above hi and lo, which are computed
    // from it in order of declaration.
    Rgba tint;
    // Varies details within one shape. Pile uses it to place its grains and Gem to choose its cut;
    // the other shapes ignore it.
    uint64_t seed;
    // Fixed colours for parts that keep their look whatever the item's tint, such as wooden
    // handles and metal fittings.
    const Rgba white = hex(0xFFFFFF), dark = hex(0x282430), wood = hex(0x9C6C40), metal = hex(0xA8B0BC),
               gold = hex(0xE8B830);
    // The light and dark companions of the tint, used for highlights and shaded sides, so that a
    // tinted shape shows some volume from one colour.
    Rgba hi = light(tint, 0.5), lo = shade(tint, 0.3);

    // One-letter helpers that fix the target picture, to keep the drawing tables below short. E
    // takes a centre and two radii, while R takes a top left corner and a size; both E and P
    // accept fractions, R and L whole pixels only.
    void E(double cx, double cy, double rx, double ry, Rgba c) { fill_ellipse(img, cx, cy, rx, ry, c); }
    void R(int x, int y, int w, int h, Rgba c) { fill_rect(img, x, y, w, h, c); }
    void P(std::vector<Pt> pts, Rgba c) { fill_polygon(img, pts, c); }
    void L(int x0, int y0, int x1, int y1, Rgba c) { line(img, x0, y0, x1, y1, c); }

    // These three draw the thing and return true if it is one of theirs, or return false with
    // nothing drawn, which lets draw_thing try them in turn.
    bool food(Thing th);
    bool tools(Thing th);
    bool found(Thing th);
    // Returns nothing because it is the last one asked.
    void keepsakes(Thing th);
};

// Food: meat, roots, bowls, eggs, bread, sweets, fruit, dishes; false for any
// other thing.
bool ThingPainter::food(Thing th) {
    // Within a case the shapes are painted back to front, so reordering the calls changes what
    // covers what. Cases that use literal colours instead of the tint look alike for every item of
    // that shape, whatever its name says.
    switch (th) {
        case Thing::Meat:
            R(2, 10, 5, 3, hex(0xF4ECDC)), E(2, 12.5, 1.8, 1.8, hex(0xF4ECDC));
            E(9.5, 8, 5.5, 4.8, hex(0xB85C34)), E(8.5, 6.8, 2.5, 1.5, hex(0xE0906A));
            break;
        case Thing::Sausage:
            // The links sit at x 4, 8 and 12, the middle one a pixel higher. The two glints that
            // follow are placed 1.5 above the centres of the first two links, so they must move
            // along with them.
            for (int i = 0; i < 3; ++i) E(4 + i * 4, 9 - (i % 2), 2.6, 3.2, hex(0xC05838));
            E(4, 7.5, 1, 1, hex(0xE89070)), E(8, 6.5, 1, 1, hex(0xE89070));
            break;
        case Thing::Roast:
            E(8, 10, 6.5, 4.5, hex(0xA85030)), E(8, 8.5, 5, 3, hex(0xD07848)), R(12, 3, 2, 5, hex(0xF4ECDC));
            break;
        case Thing::Jerky:
            P({{2, 5}, {13, 2}, {14, 6}, {3, 9}}, hex(0x8A4424)),
                P({{3, 9}, {14, 6}, {14, 10}, {2, 13}}, hex(0x9C5030));
            break;
        case Thing::Carrot:
            P({{3, 5}, {8, 4}, {13.5, 14}}, hex(0xF08830)), P({{3, 5}, {6, 5}, {12, 13}}, hex(0xF8A850));
            P({{3, 5}, {1, 1}, {5, 3}}, hex(0x48A040)), P({{4, 4}, {6, 0}, {7, 4}}, hex(0x58B848));
            break;
        case Thing::Root:
            E(8, 10, 5.5, 4.5, tint), E(7, 9, 2, 1.5, hi), P({{7, 6}, {5, 0}, {9, 1}}, hex(0x58B848)),
                L(8, 14, 9, 15, lo);
            break;
        case Thing::Bowl:
            E(8, 7.5, 6.5, 2.5, tint), E(8, 7, 4.5, 1.3, hi);
            // The front of the bowl is painted after the food and starts at y 8. It covers the
            // lower part of the food's ellipse, which reaches from 5 to 10, so the food seems to
            // lie inside the rim.
            P({{1.5, 8}, {14.5, 8}, {12, 14}, {4, 14}}, hex(0xE8E0D0)), R(5, 14, 6, 1, hex(0xC8C0B0));
            break;
        case Thing::Fish:
            E(8, 8, 5.5, 3.2, tint), P({{12.5, 8}, {15.5, 4.5}, {15.5, 11.5}}, lo);
            // The eye on the left and the tail on the right make the fish face left.
            E(8, 9.4, 4.5, 1.5, light(tint, 0.6)), img.at(4, 7) = dark;
            break;
        case Thing::Bug:
            E(9, 9, 4, 3, tint), E(4.5, 8, 2.2, 2, lo), E(10, 5.5, 3.5, 2, with_alpha(white, 180));
            L(3, 6, 1, 3, dark), L(5, 11, 4, 14, dark), L(9, 12, 9, 15, dark), L(12, 11, 14, 14, dark);
            break;
        case Thing::Egg:
            E(8, 8.5, 4.5, 5.8, hex(0xF8F4E8)), E(6.5, 6.5, 1.5, 2, white), E(10, 10, 1, 1, hex(0xC8B8A0));
            break;
        case Thing::Omelette:
            E(8, 9, 7, 4.5, hex(0xE8B040)), E(8, 8.5, 5.5, 3.2, hex(0xF8D860)), E(6, 7.5, 1.5, 0.8, white);
            break;
        case Thing::Cheese:
            P({{1, 12}, {15, 12}, {15, 6}, {4, 4}}, hex(0xF0C850)),
                P({{1, 12}, {4, 4}, {4, 6}, {1, 13}}, hex(0xD8A838));
            E(8, 9, 1.3, 1.1, hex(0xD8A838)), E(12, 8, 1, 1, hex(0xD8A838));
            break;
        case Thing::Pudding:
            P({{3, 14}, {13, 14}, {11, 5}, {5, 5}}, hex(0xF0D8A0)), E(8, 5, 3, 1.5, hex(0x9C5828)),
                R(2, 14, 12, 1, hex(0xE0E0E8));
            break;
        case Thing::Bread:
            E(8, 9, 6.5, 4.5, hex(0xD09050)), E(8, 8, 5.5, 3.2, hex(0xE8B070));
            L(5, 7, 6, 9, hex(0xB07040)), L(8, 6, 9, 9, hex(0xB07040)), L(11, 7, 12, 9, hex(0xB07040));
            break;
        case Thing::Cake:
            R(2, 8, 12, 6, hex(0xF4E0C0)), R(2, 7, 12, 2, hex(0xF8A0B8)), R(2, 11, 12, 1, hex(0xF8A0B8));
            R(7, 3, 2, 4, hex(0xF8F0F0)), img.at(7, 2) = hex(0xF8C030), img.at(8, 1) = hex(0xF8E060);
            break;
        case Thing::Pie:
            // The tinted filling goes down first and the crust colour over the same ellipse at
            // alpha 120, so the pie keeps a trace of its own tint.
            E(8, 10, 7, 4, hex(0xD89850)), E(8, 9, 6, 3, tint), E(8, 9, 6, 3, with_alpha(hex(0xE8B070), 120));
            for (int i = 3; i <= 13; i += 3) L(i, 7, i - 1, 11, hex(0xE8C080));
            break;
        case Thing::Candy:
            E(8, 8, 4, 4, tint), P({{4, 8}, {0, 4.5}, {0, 11.5}}, hi), P({{12, 8}, {16, 4.5}, {16, 11.5}}, hi);
            L(6, 5, 10, 11, with_alpha(white, 160));
            break;
        case Thing::Honey:
            R(4, 6, 8, 9, hex(0xE8A828)), R(3, 4, 10, 3, hex(0xC8B8A0)), R(5, 8, 3, 4, hex(0xF8D070));
            break;
        case Thing::Toffee:
            P({{2, 6}, {12, 4}, {14, 11}, {4, 13}}, tint), P({{2, 6}, {12, 4}, {12, 6}, {3, 8}}, hi);
            break;
        case Thing::Mushroom:
            R(6, 9, 4, 6, hex(0xF0E8D8)), E(8, 8, 6.5, 4.5, tint), E(5, 6, 1.3, 1, white), E(10, 5, 1.2, 1, white);
            break;
        case Thing::Berry:
            // Five berries in rows of three and two: i % 3 gives x 5, 8 or 11, and i / 3 moves the
            // last two down by 3.5. Odd ones take the tint and even ones its shade, so that
            // neighbours stay distinct.
            for (int i = 0; i < 5; ++i) E(5 + (i % 3) * 3, 7 + (i / 3) * 3.5, 2.4, 2.4, i % 2 ? tint : lo);
            P({{7, 4}, {5, 1}, {10, 2}}, hex(0x58A048));
            break;
        case Thing::Fruit:
            E(8, 9, 5.5, 5, tint), E(6, 7, 1.8, 1.4, hi), L(8, 4, 9, 1, hex(0x6A4A30)),
                E(11, 3, 2.2, 1.2, hex(0x58B848));
            break;
        case Thing::Nuts:
            // A two by two grid, with i % 2 as the column and i / 2 as the row. The colour follows
            // the column too, so the left pair is light and the right pair dark.
            for (int i = 0; i < 4; ++i)
                E(5 + (i % 2) * 6, 6 + (i / 2) * 5, 3, 2.5, i % 2 ? hex(0xB08050) : hex(0xC89868));
            break;
        case Thing::Skewer:
            L(1, 15, 15, 1, wood);
            // The centres (5, 11), (8, 8) and (11, 5) all satisfy x + y = 16, as does the stick,
            // so the pieces stay threaded on it. The stick is drawn first and shows only between
            // and beyond them.
            for (int i = 0; i < 3; ++i) E(5 + i * 3, 11 - i * 3, 2.3, 2.3, i % 2 ? hex(0xB85C34) : hex(0x68A848));
            break;
        case Thing::Dumpling:
            for (int i = 0; i < 3; ++i) E(4 + i * 4, 10 - (i == 1 ? 2 : 0), 3, 2.6, hex(0xF4ECDC));
            E(8, 13.5, 7, 1.2, hex(0xC89060));
            break;
        case Thing::Pancake:
            // Stacked from the bottom up at y 13, 10.8, 8.6 and 6.4; each pancake overlaps the one
            // below, which only works in this order.
            for (int i = 0; i < 4; ++i) E(8, 13 - i * 2.2, 6.5, 2, i % 2 ? hex(0xE0A050) : hex(0xD08A40));
            E(8, 5, 2.5, 1.2, hex(0xF8E8A0));
            break;
        case Thing::Sorbet:
            P({{4, 8}, {12, 8}, {8, 15}}, hex(0xD8A860)), E(8, 6, 4.5, 4, tint), E(6.5, 4.5, 1.3, 1, white);
            break;
        case Thing::Plate:
            E(8, 12, 7.5, 2.8, hex(0xE0E0E8)), E(5, 9, 3, 2.5, hex(0xB85C34));
            E(10.5, 9, 3, 2.5, hex(0x68B048)), E(8, 7, 2.5, 2.2, hex(0xF0C040));
            break;
        case Thing::Rolls:
            for (int i = 0; i < 3; ++i) {
                E(3.5 + i * 4.5, 9, 2.3, 2.3, hex(0x2C4830)), E(3.5 + i * 4.5, 9, 1.4, 1.4, hex(0xF8F8F0));
                // The rolls are 4.5 apart but a pixel needs whole numbers: i / 2 is 0, 0, 1, which
                // gives x 3, 7 and 12 and keeps the dot inside rolls centred at 3.5, 8 and 12.5.
                img.at(3 + i * 4 + i / 2, 8) = hex(0xE86040);
            }
            break;
        case Thing::Ration: {
            // A sack of feed, tied at the neck, a few pieces spilled in front.
            const Rgba sack = hex(0xC8A870), seam = hex(0x9C7C48);
            P({{4, 5}, {12, 5}, {14.5, 11}, {13, 15}, {3, 15}, {1.5, 11}}, sack);
            E(8, 12.5, 6, 2.8, sack);
            P({{5, 2}, {11, 2}, {10, 5}, {6, 5}}, light(sack, 0.2)), R(5, 5, 6, 1, hex(0xB04838));
            L(4, 8, 3, 13, seam), L(12, 8, 13, 13, seam);
            R(6, 9, 4, 3, hex(0xF0E8D0)), img.at(7, 10) = hex(0xB04838), img.at(8, 10) = hex(0xB04838);
            E(2.5, 14.5, 1.2, 0.9, hex(0x8A5A30)), E(14, 14.5, 1.0, 0.8, hex(0xA06838));
            break;
        }
        default: return false;
    }
    return true;
}

// Vessels and tools: flasks, batteries, cups, potions, bells, compasses, nets,
// cages, radios; false for any other thing.
bool ThingPainter::tools(Thing th) {
    switch (th) {
        case Thing::Flask:
            E(8, 11, 5, 4, tint), R(6, 3, 4, 5, light(tint, 0.2)), R(6, 2, 4, 1, hex(0x8A6040)), E(6, 10, 1.3, 1.6, hi);
            break;
        case Thing::Coal:
            // The body first, then a lighter facet that shares its upper edge, which keeps a
            // nearly black lump readable at this size.
            P({{2, 10}, {6, 4}, {12, 5}, {14, 11}, {8, 14}}, hex(0x302C30)),
                P({{6, 4}, {12, 5}, {9, 8}}, hex(0x585460));
            break;
        case Thing::Battery:
            R(4, 3, 8, 12, hex(0x505868)), R(5, 5, 6, 8, tint), R(6, 1, 4, 2, metal);
            P({{9, 6}, {6, 10}, {8, 10}, {7, 13}, {10, 8}, {8, 8}}, hex(0xF8F8A0));
            break;
        case Thing::Coil:
            // Five flat rings 2.2 apart, alternating highlight and tint, so the overlapping turns
            // can be told from one another.
            for (int i = 0; i < 5; ++i) ellipse_outline(img, 8, 3.5 + i * 2.2, 4.5, 1.6, i % 2 ? tint : hi);
            break;
        case Thing::Cup:
            P({{3, 5}, {13, 5}, {11.5, 14}, {4.5, 14}}, hex(0xF0F0F0)), R(4, 6, 8, 2, tint);
            ellipse_outline(img, 13.5, 9, 2, 2.5, hex(0xE0E0E0));
            break;
        case Thing::Bottle:
            R(5, 6, 6, 9, tint), R(6, 2, 4, 4, hi), R(6, 1, 4, 1, hex(0xD8D0C0)), R(6, 8, 2, 5, hi);
            break;
        case Thing::Milk:
            R(4, 5, 8, 10, hex(0xF4F4F8)), P({{4, 5}, {8, 1}, {12, 5}}, hex(0x88B0E8)), R(4, 8, 8, 3, hex(0x88B0E8));
            break;
        case Thing::Potion:
            E(8, 10, 5, 4.8, tint), R(6, 2, 4, 5, hex(0xD8ECF0)), R(6, 1, 4, 1, wood), E(6, 9, 1.4, 1.6, hi);
            break;
        case Thing::Basket:
            P({{1, 7}, {15, 7}, {13, 15}, {3, 15}}, hex(0xC89858)), ellipse_outline(img, 8, 7, 5, 5, hex(0xA07840));
            // The weave is drawn over the handle's ellipse, whose lower half crosses the body, and
            // the cloth along the rim comes after both.
            for (int x = 3; x < 14; x += 3) L(x, 8, x, 14, hex(0xA07840));
            R(2, 7, 12, 1, hex(0xE04848));
            break;
        case Thing::Drops:
            E(8, 11, 4, 4, tint), R(7, 3, 2, 5, hex(0xE8E8F0)), E(8, 2.5, 2.2, 1.8, hex(0xE04848));
            break;
        case Thing::Bell:
            // A triangle gives the flare and an ellipse of the same tint rounds off its tip; the
            // darker lip then hides the straight lower edge.
            P({{8, 2}, {13, 12}, {3, 12}}, tint), E(8, 6, 3.5, 4, tint), R(2, 12, 12, 2, lo),
                E(8, 14.5, 1.5, 1.2, dark);
            break;
        case Thing::Rod:
            L(3, 14, 8, 5, wood), L(13, 14, 8, 5, wood), L(8, 5, 8, 1, wood), E(8, 1.5, 1.5, 1.5, tint);
            break;
        case Thing::Compass:
            E(8, 8, 6.5, 6.5, gold), E(8, 8, 5, 5, hex(0xF4F0E4)), P({{8, 3.5}, {9.5, 8}, {6.5, 8}}, hex(0xE04040));
            P({{8, 12.5}, {9.5, 8}, {6.5, 8}}, hex(0x404858));
            break;
        case Thing::Whistle:
            R(2, 6, 12, 3, tint), E(13, 7.5, 2.5, 2.5, tint);
            for (int x = 4; x < 11; x += 3) img.at(x, 7) = dark;
            break;
        case Thing::Drum:
            E(8, 5, 6, 2.5, hex(0xF0E8D8)), R(2, 5, 12, 8, tint), E(8, 13, 6, 2.5, tint);
            // Slanted cords at x 3, 7 and 11, each running two pixels to the right on its way
            // down, drawn last so that they lie over the barrel.
            for (int x = 3; x < 14; x += 4) L(x, 6, x + 2, 12, gold);
            break;
        case Thing::Boot:
            P({{4, 2}, {10, 2}, {10, 10}, {15, 11}, {15, 15}, {3, 15}}, hex(0x8A5A38)), R(4, 2, 6, 2, hex(0xB07A50));
            break;
        case Thing::Pick:
            L(3, 15, 11, 4, wood), L(4, 15, 12, 4, wood), P({{5, 2}, {14, 6}, {15, 4}, {9, 1}}, metal);
            break;
        case Thing::Snorkel:
            E(6, 9, 4.5, 3.5, hex(0x303848)), E(6, 9, 3.2, 2.3, hex(0x70C8F0));
            R(12, 2, 2, 9, hex(0xE8C040)), R(10, 10, 4, 2, hex(0xE8C040));
            break;
        case Thing::Net:
            L(2, 14, 9, 7, wood), ellipse_outline(img, 10.5, 5.5, 4.5, 4.5, hex(0x404048));
            // The mesh is laid over the hoop in a partly clear grey, at alpha 170, so it looks
            // finer than the hoop itself.
            for (int i = 7; i <= 14; i += 2) L(i, 2, i, 9, hex(0xA8A8B0, 170));
            break;
        case Thing::Cage:
            R(3, 14, 10, 1, metal), E(8, 6, 5, 4, with_alpha(metal, 0));
            for (int x = 3; x <= 13; x += 2) L(x, 5, x, 14, metal);
            ellipse_outline(img, 8, 5, 5, 3, metal), R(7, 0, 2, 2, metal);
            break;
        case Thing::Radio:
            R(2, 6, 12, 8, tint), E(6, 10, 2.5, 2.5, lo), R(9, 8, 4, 2, hex(0xF8F0C0)), L(4, 6, 12, 1, hex(0x404048));
            break;
        case Thing::Beacon:
            R(5, 9, 6, 6, metal), L(8, 9, 8, 3, hex(0x606870)), E(8, 3, 1.8, 1.8, tint);
            ellipse_outline(img, 8, 3, 4.5, 3.5, with_alpha(tint, 160));
            break;
        default: return false;
    }
    return true;
}

// What is found lying about: leaves, sticks, rocks, feathers, shells, crystals;
// false for any other thing.
bool ThingPainter::found(Thing th) {
    switch (th) {
        case Thing::Salve:
            E(8, 10, 6.5, 3.5, metal), R(2, 7, 12, 4, metal), E(8, 7, 6, 2, tint), E(6, 6.5, 1.5, 0.7, hi);
            break;
        case Thing::Leaf:
            P({{2, 14}, {3, 6}, {8, 2}, {14, 2}, {13, 8}, {8, 13}}, tint), L(3, 13, 12, 3, lo), L(7, 9, 5, 6, lo);
            break;
        case Thing::Puff:
            // 1.047 is about a sixth of a turn, so six tufts close a ring of radius 4.5 round the
            // centre. The light core is painted last to cover the hole between them.
            for (int i = 0; i < 6; ++i) E(8 + 4.5 * std::cos(i * 1.047), 8 + 4.5 * std::sin(i * 1.047), 2.8, 2.8, tint);
            E(8, 8, 3.5, 3.5, hi);
            break;
        case Thing::Stick:
            L(2, 14, 13, 2, tint), L(3, 14, 14, 2, lo), L(8, 8, 11, 9, tint), img.at(11, 9) = hex(0x68A848);
            break;
        case Thing::Rock:
            P({{2, 11}, {5, 4}, {11, 3}, {14, 9}, {10, 14}, {4, 14}}, tint), P({{5, 4}, {11, 3}, {8, 7}}, hi);
            break;
        case Thing::Pile:
            P({{1, 14}, {5, 8}, {8, 6}, {11, 8}, {15, 14}}, tint);
            // Each grain takes its own three bits of the seed, since the shift binds tighter than
            // the mask. That gives 0 to 7, and with i % 3 added x stays between 3 and 12, so
            // grains lie differently from item to item without leaving the picture.
            for (int i = 0; i < 8; ++i) img.at(3 + int(seed >> (i * 3) & 7) + i % 3, 9 + (i * 5) % 5) = hi;
            break;
        case Thing::Blob:
            E(8, 10, 6, 4.5, tint), E(7, 6.5, 3.5, 3, tint), E(6, 6, 1.5, 1.2, hi), E(10, 11, 1, 1, hi);
            break;
        case Thing::Chain:
            // The links are 2.6 apart but 3.6 wide, so they overlap, and they alternate between y
            // 7 and 9 and between two colours so that each can still be seen.
            for (int i = 0; i < 5; ++i)
                ellipse_outline(img, 3 + i * 2.6, 8 + (i % 2 ? 1 : -1), 1.8, 1.8, i % 2 ? tint : hex(0xF8F8F0));
            break;
        case Thing::Spool:
            R(3, 3, 10, 2, wood), R(3, 12, 10, 2, wood), R(4, 5, 8, 7, tint);
            for (int y = 6; y < 12; y += 2) L(4, y, 11, y, hi);
            L(12, 9, 15, 14, tint);
            break;
        case Thing::Feather:
            P({{2, 15}, {4, 9}, {9, 3}, {14, 1}, {12, 6}, {7, 12}}, tint), L(2, 15, 13, 2, lo),
                P({{2, 15}, {4, 9}, {5, 11}}, hi);
            break;
        case Thing::Shell:
            P({{8, 3}, {15, 13}, {1, 13}}, tint), E(8, 13, 7, 2, tint);
            // Ribs fan out from (8, 4) near the hinge to x 3, 6, 9 and 12 along the lower edge.
            for (int x = 3; x <= 13; x += 3) L(8, 4, x, 13, lo);
            break;
        case Thing::Crystal:
            P({{4, 15}, {2, 7}, {6, 1}, {10, 7}, {8, 15}}, tint), P({{6, 1}, {10, 7}, {6, 7}}, hi);
            P({{9, 15}, {11, 5}, {14, 8}, {13, 15}}, lo);
            break;
        case Thing::Orb: E(8, 8, 6, 6, with_alpha(tint, 90)), E(8, 8, 4.8, 4.8, tint), E(6, 6, 1.8, 1.5, white); break;
        default: return false;
    }
    return true;
}

// Keepsakes and the rest: flowers, coins, keys, scrolls, watches, figures, badges.
void ThingPainter::keepsakes(Thing th) {
    switch (th) {
        case Thing::Flower:
            // 1.2566 is a fifth of a turn, which spaces five petals evenly. The yellow centre and
            // the stem come after them.
            for (int i = 0; i < 5; ++i)
                E(8 + 3.5 * std::cos(i * 1.2566), 7 + 3.5 * std::sin(i * 1.2566), 2.5, 2.5, tint);
            E(8, 7, 2, 2, hex(0xF8D040)), L(8, 10, 8, 15, hex(0x58A048));
            break;
        case Thing::Tusk: P({{3, 15}, {5, 6}, {10, 1}, {8, 7}, {6, 15}}, tint), P({{5, 6}, {10, 1}, {7, 5}}, hi); break;
        case Thing::Coin:
            E(8, 8, 6, 6, lo), E(8, 8, 5, 5, tint), ellipse_outline(img, 8, 8, 3, 3, hi), E(6, 6, 1, 1, white);
            break;
        case Thing::Key:
            // The bow is filled first and its hole cleared out of it afterwards. The shaft starts
            // at x 7, just right of the hole's edge at 6.5, so it doesn't run into the opening.
            E(5, 6, 3.5, 3.5, tint), clear_ellipse(img, 5, 6, 1.5, 1.5), R(7, 5, 8, 2, tint), R(11, 7, 2, 3, tint),
                R(14, 7, 1, 2, tint);
            break;
        case Thing::Scroll:
            R(3, 3, 10, 10, hex(0xF0E0B8)), E(3, 8, 1.5, 5, hex(0xD8C090)), E(13, 8, 1.5, 5, hex(0xD8C090));
            L(5, 6, 11, 6, hex(0xA08060)), L(5, 9, 10, 9, hex(0xA08060)), img.at(9, 11) = hex(0xE04040);
            break;
        case Thing::Box: R(2, 5, 12, 10, tint), R(2, 5, 12, 3, hi), R(7, 5, 2, 10, gold); break;
        case Thing::Watch:
            E(8, 9, 5.5, 5.5, tint), E(8, 9, 4, 4, hex(0xF8F8F0)), L(8, 9, 8, 6, dark), L(8, 9, 10, 10, dark),
                R(7, 1, 2, 3, tint);
            break;
        case Thing::Hourglass:
            R(3, 1, 10, 2, wood), R(3, 13, 10, 2, wood), P({{4, 3}, {12, 3}, {8, 8}}, hex(0xD8ECF0));
            P({{4, 13}, {12, 13}, {8, 8}}, hex(0xD8ECF0)), P({{5, 13}, {11, 13}, {8, 10}}, hex(0xE8C878));
            break;
        case Thing::Figure:
            E(8, 4, 3, 3, tint), P({{4, 15}, {5, 8}, {11, 8}, {12, 15}}, tint), R(4, 15, 8, 1, lo),
                img.at(7, 4) = dark, img.at(9, 4) = dark;
            break;
        case Thing::Horseshoe:
            // Two rings of radius 6 and 5 make one thick band. Clearing the block from x 5 to 10
            // and y 12 to 15 then opens the bottom, so it has to come after both.
            ellipse_outline(img, 8, 8, 6, 6, tint), ellipse_outline(img, 8, 8, 5, 5, tint),
                clear_rect(img, 5, 12, 6, 4);
            break;
        case Thing::Anchor:
            R(7, 3, 2, 11, tint), ellipse_outline(img, 8, 2.5, 2, 2, tint), R(4, 5, 8, 2, tint);
            P({{2, 10}, {4, 14}, {8, 15}, {12, 14}, {14, 10}, {12, 12}, {8, 13}, {4, 12}}, tint);
            break;
        case Thing::Spyglass:
            P({{1, 11}, {11, 3}, {14, 6}, {4, 14}}, gold), P({{1, 11}, {4, 8}, {7, 11}, {4, 14}}, wood),
                E(12.5, 4.5, 1.5, 1.5, hex(0x88C8F0));
            break;
        case Thing::Quill:
            P({{4, 15}, {6, 9}, {12, 1}, {14, 2}, {9, 10}}, tint), L(4, 15, 12, 3, lo), L(3, 15, 4, 13, dark);
            break;
        case Thing::Lantern:
            R(4, 4, 8, 10, hex(0x404048)), R(5, 5, 6, 8, tint), E(8, 9, 2, 3, white), R(6, 1, 4, 3, hex(0x404048));
            break;
        case Thing::Fan:
            P({{8, 14}, {1, 5}, {4, 2}, {8, 1}, {12, 2}, {15, 5}}, tint);
            for (int x = 2; x < 15; x += 3) L(8, 14, x, 3, lo);
            break;
        case Thing::Comb:
            R(2, 4, 12, 3, tint);
            for (int x = 2; x < 14; x += 2) L(x, 7, x, 12, tint);
            break;
        case Thing::Ring:
            // The band is two nested outlines, and the stone is painted over its top.
            ellipse_outline(img, 8, 10, 4.5, 4.5, gold), ellipse_outline(img, 8, 10, 3.8, 3.8, gold),
                E(8, 4.5, 2.5, 2.5, tint), E(7.3, 3.8, 0.9, 0.9, white);
            break;
        case Thing::Crown:
            P({{2, 13}, {2, 5}, {5, 9}, {8, 3}, {11, 9}, {14, 5}, {14, 13}}, gold), R(2, 12, 12, 2, shade(gold, 0.3));
            E(8, 10, 1.3, 1.3, tint);
            break;
        case Thing::Mirror:
            E(8, 6, 5, 5.5, hex(0x806850)), E(8, 6, 4, 4.5, tint), L(7, 4, 6, 6, white), R(7, 11, 2, 5, hex(0x806850));
            break;
        case Thing::Dice:
            R(3, 3, 10, 10, tint), R(3, 3, 10, 2, hi);
            // Only the first pair is written out in full; it settles the element type, and the
            // bare braces after it convert to the same type. Each pip is a two pixel square that
            // starts one pixel up and left of its listed point.
            for (auto [x, y] : {std::pair{5, 7}, {8, 8}, {11, 10}}) R(x - 1, y - 1, 2, 2, dark);
            break;
        case Thing::Pouch:
            E(8, 10, 6, 5, tint), P({{4, 6}, {12, 6}, {10, 3}, {6, 3}}, tint), R(5, 6, 6, 1, gold);
            break;
        case Thing::Gem: {
            // The seed picks one of three cuts: 0 a faceted cut with a point below, 1 an oval, 2 a
            // square. A seed of 7 gives 7 % 3 = 1, the oval. As the seed comes from the label and
            // the id, an item keeps its cut from run to run.
            int cut = int(seed % 3);
            if (cut == 0)
                P({{4, 4}, {12, 4}, {15, 7}, {8, 15}, {1, 7}}, tint), P({{4, 4}, {12, 4}, {10, 7}, {6, 7}}, hi);
            else if (cut == 1)
                E(8, 8, 5.5, 6.5, tint), E(6.5, 6, 2, 2.5, hi),
                    P({{8, 2}, {11, 8}, {8, 14}, {5, 8}}, with_alpha(lo, 120));
            else
                P({{3, 3}, {13, 3}, {13, 13}, {3, 13}}, tint), P({{5, 5}, {11, 5}, {11, 11}, {5, 11}}, hi),
                    P({{3, 3}, {5, 5}, {5, 11}, {3, 13}}, lo);
            // Shared by the three cuts, and placed after them so that none of them paints over the
            // glint.
            img.at(5, 5) = white;
            break;
        }
        case Thing::Seed:
            E(8, 9, 4.5, 6, tint), E(7, 7, 1.5, 2.5, hi), L(8, 3, 9, 1, hex(0x58A048)), E(11, 2, 2, 1, hex(0x68B858));
            break;
        case Thing::Charm:
            L(8, 0, 8, 4, gold), E(8, 9, 5, 5.5, gold), E(8, 9, 3.8, 4.3, tint), E(7, 7.5, 1.2, 1.2, white);
            break;
        case Thing::Gear:
            // 0.785 is an eighth of a turn: eight round teeth at radius 5.5, whose inner halves
            // are then hidden by the wheel's body.
            for (int i = 0; i < 8; ++i) E(8 + 5.5 * std::cos(i * 0.785), 8 + 5.5 * std::sin(i * 0.785), 1.8, 1.8, tint);
            E(8, 8, 5, 5, tint), E(8, 8, 2, 2, lo);
            break;
        case Thing::Star: {
            std::vector<Pt> pts;
            for (int i = 0; i < 10; ++i) {
                // Ten corners a tenth of a turn apart, alternating between radius 7 and 2.8. The
                // angle starts at minus a quarter turn, which is straight up as y grows downward,
                // so the first tip is at (8, 1.5) and the next, inner corner near (9.7, 6.2).
                double r = i % 2 ? 2.8 : 7.0, a = -1.5708 + i * 0.6283;
                pts.push_back({8 + r * std::cos(a), 8.5 + r * std::sin(a)});
            }
            P(pts, tint), E(7, 7, 1.5, 1.5, hi);
            break;
        }
        case Thing::Heart:
            E(5.5, 6.5, 3.5, 3.5, tint), E(10.5, 6.5, 3.5, 3.5, tint), P({{2, 7.5}, {14, 7.5}, {8, 14.5}}, tint),
                E(5, 5.5, 1.3, 1.1, hi);
            break;
        case Thing::Fossil:
            E(8, 8, 6.5, 6.5, hex(0xC8B890));
            // Rings of radius 6, 4.5, 3 and 1.5, each shifted slightly right and down from the
            // last; the drift makes nested rings read as a coiled shell.
            for (int i = 0; i < 4; ++i) ellipse_outline(img, 8 + i * 0.5, 8 + i * 0.3, 6 - i * 1.5, 6 - i * 1.5, tint);
            break;
        case Thing::Spark:
            // Eight rays, an eighth of a turn apart. int() cuts toward zero, so the first diagonal
            // ray reaches 4.9 on paper but ends at (12, 12). The bright core is drawn afterwards
            // to cover the point where the rays meet.
            for (int i = 0; i < 8; ++i)
                L(8, 8, 8 + int(7 * std::cos(i * 0.785)), 8 + int(7 * std::sin(i * 0.785)), tint);
            E(8, 8, 3, 3, hi), E(8, 8, 1.5, 1.5, white);
            break;
        case Thing::Relic:
            P({{3, 15}, {3, 4}, {8, 1}, {13, 4}, {13, 15}}, hex(0x9C9488)), P({{3, 4}, {8, 1}, {13, 4}}, hex(0xB8B0A4));
            ellipse_outline(img, 8, 9, 3, 3, tint), L(8, 6, 8, 12, tint);
            break;
        case Thing::Pill:
            E(8, 8, 6, 3.2, hex(0xF8F8F8)), P({{8, 4.8}, {14, 4.8}, {14, 11.2}, {8, 11.2}}, tint),
                E(13, 8, 1.5, 3.2, tint);
            E(5, 6.8, 1.6, 0.9, white);
            break;
        case Thing::Skull:
            E(8, 8.5, 4.5, 5.5, hex(0x9050B0)), R(6, 2, 4, 3, hex(0xC8D0D8)), E(8, 9, 2.2, 2, hex(0xF0F0F0));
            img.at(7, 8) = dark, img.at(9, 8) = dark;
            break;
        case Thing::Badge:
            P({{4, 1}, {7, 1}, {8, 6}, {5, 6}}, hex(0xD83838)), P({{9, 1}, {12, 1}, {11, 6}, {8, 6}}, hex(0x3858D8));
            E(8, 10.5, 4.5, 4.5, gold), E(8, 10.5, 2.5, 2.5, tint);
            break;
        // Reached by a Thing that no painter knows; the picture is then left as it was.
        default: break;
    }
}

// Tries the painters one after another and stops at the first that claims the thing. No Thing has
// a case in two of them, so the order here affects speed only, not the result.
void draw_thing(Image& img, Thing th, Rgba tint, uint64_t seed) {
    ThingPainter p{img, tint, seed};
    if (!p.food(th) && !p.tools(th) && !p.found(th)) p.keepsakes(th);
}

// Decides how the later frames look, which is a separate question from which painter draws the
// thing. Bowl and Honey are drawn by the food painter but belong to is_drink, while Coal and Badge
// are drawn elsewhere and count as food here. The two lists don't overlap.
bool is_food(Thing t) {
    switch (t) {
        case Thing::Meat:
        case Thing::Sausage:
        case Thing::Roast:
        case Thing::Jerky:
        case Thing::Carrot:
        case Thing::Root:
        case Thing::Fish:
        case Thing::Bug:
        case Thing::Egg:
        case Thing::Omelette:
        case Thing::Cheese:
        case Thing::Pudding:
        case Thing::Bread:
        case Thing::Cake:
        case Thing::Pie:
        case Thing::Candy:
        case Thing::Toffee:
        case Thing::Mushroom:
        case Thing::Berry:
        case Thing::Fruit:
        case Thing::Nuts:
        case Thing::Skewer:
        case Thing::Dumpling:
        case Thing::Pancake:
        case Thing::Sorbet:
        case Thing::Plate:
        case Thing::Rolls:
        case Thing::Ration:
        case Thing::Coal:
        case Thing::Badge: return true;
        default: return false;
    }
}

// These are drained from the top instead of bitten. Potion is in neither list, so its frames turn
// grey with use.
bool is_drink(Thing t) {
    return t == Thing::Cup || t == Thing::Bottle || t == Thing::Milk || t == Thing::Flask || t == Thing::Honey ||
           t == Thing::Bowl;
}

// Takes bites out of a food picture: one for the bitten frame, most of it for the last.
void bite(Image& img, int stage, bool drink) {
    // stage is 1 for the second frame and 2 for the third. Each call gets a fresh copy of the
    // whole picture, so each stage must draw all the damage up to that point and not just what is
    // new.
    if (drink) {
        // A drink or a dish goes down from the top.
        int level = stage == 1 ? 7 : 11;
        // Pales the rows above the level: 0 to 6 at stage 1 and 0 to 10 at stage 2. The vessel
        // keeps its outline shape because pixels are recoloured and not removed.
        for (int y = 0; y < level; ++y)
            for (int x = 0; x < kItem; ++x) {
                // A reference, so the mix below changes the picture itself. Pixels whose p.a is
                // zero are left alone, otherwise the empty ground around the vessel would be
                // coloured as well.
                Rgba& p = img.at(x, y);
                if (p.a) p = mix(p, hex(0xE8F0F4), 0.7);
            }
        return;
    }
    // Clears each pixel whose middle lies within r of the centre; the 0.5 moves from a pixel's
    // corner to its middle. For the first bite at (15, 3) with r 4.5, pixel (11, 3) gives 12.5
    // against 20.25 and goes, while (10, 3) gives 20.5 and stays.
    auto hole = [&](double cx, double cy, double r) {
        for (int y = 0; y < kItem; ++y)
            for (int x = 0; x < kItem; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    img.at(x, y) = Rgba{0, 0, 0, 0};
    };
    // The first bite belongs to both stages, so the last frame continues the bitten one and
    // doesn't show a bite healed.
    hole(15, 3, 4.5);
    if (stage >= 2) {
        hole(14, 10, 5.5);
        hole(6, 1, 4.5);
        hole(10, 6, 3.5);
        // Two crumbs, added after the holes because one of them, at (15, 13), lies inside the bite
        // at (14, 10) and would be cleared with it.
        put(img, 13, 15, hex(0xC89060)), put(img, 15, 13, hex(0xC89060));
    }
}

}  // namespace

// Returns a strip of three frames, 48 by 16: whole, partly used and nearly used up. All three come
// from one base picture, so they differ only by wear. The outline and the grade's sparkles are
// added to each frame after the wear.
Image item_picture(const ItemInfo& it) {
    Thing th = thing_of(it);
    bool named = false;
    Rgba tint = item_colour(it, &named);
    // Uses the full label with its grade and mixes in the id, unlike the hashed tint. Two grades
    // of one gem can therefore share a hue and still differ in cut.
    uint64_t seed = hash_text(it.label, uint64_t(it.id));
    Image base(kItem, kItem);
    draw_thing(base, th, tint, seed);
    // Better grades of the same thing shine.
    std::string l = lower(it.label);
    // 2 for pristine, 1 for fine, 0 for the rest. This reads the full label, because plain_name
    // has the grade removed.
    int grade = l.find("pristine") != std::string::npos ? 2 : l.find("fine") != std::string::npos ? 1 : 0;
    bool food = is_food(th), drink = is_drink(th);
    Image strip(kItem * 3, kItem);
    for (int f = 0; f < 3; ++f) {
        // A new copy for each frame, so the damage of frame 1 isn't carried into frame 2 by
        // accident; bite and the greying both work out their full amount from f.
        Image frame = base;
        if (f > 0 && (food || drink)) bite(frame, f, drink && !food);
        // Things that are neither eaten nor drunk are mixed toward grey, by 0.2 in frame 1 and 0.4
        // in frame 2. The grey takes over p.a from the pixel, so soft edges and see-through parts
        // stay as they were.
        if (f > 0 && !food && !drink)
            for (auto& p : frame.px)
                if (p.a) p = mix(p, hex(0x909098, p.a), 0.2 * f);  // worn with each use
        // The outline is drawn on a copy and the frame is then laid back over it, so the picture's
        // own pixels end up on top. It must follow the bites, so that the dark edge runs along the
        // bitten shape and not along the whole one.
        Image edged = frame;
        outline(edged, hex(0x1A1620));
        blend_into(edged, frame, 0, 0);
        // The sparkles come after the outline, which keeps a dark edge from forming round them.
        // Each is a plus of five pixels with a white middle, at (13, 1) for both grades and a
        // second one at (1, 14) for pristine alone.
        if (grade >= 1) {
            const Rgba y = hex(0xF8F0A0), w = hex(0xFFFFFF);
            put(edged, 13, 0, y), put(edged, 12, 1, y), put(edged, 13, 1, w), put(edged, 14, 1, y),
                put(edged, 13, 2, y);
            if (grade == 2)
                put(edged, 1, 13, y), put(edged, 0, 14, y), put(edged, 1, 14, w), put(edged, 2, 14, y),
                    put(edged, 1, 15, y);
        }
        copy_into(strip, edged, f * kItem, 0);
    }
    return strip;
}

// The width of one badge and the step between frames in type_icons. It has a function of its own
// outside the unnamed namespace, so that code cutting the strip can use the same number.
int type_icon_width() { return 36; }

namespace {

// Stamps an 8 by 8 pattern with its top left corner at (ox, oy). Only the marked cells are
// written, so the badge behind shows through the rest.
void emblem(Image& img, int ox, int oy, Emblem e, Rgba c) {
    // Indexed by the numeric value of Emblem, so the rows must follow that enum's order, with
    // Plain last. The size comes from Plain: a value added before it without a row here leaves a
    // null row at the end, which the loop below would read through. Each string needs its full
    // eight characters.
    static const char* kEmblems[int(Emblem::Plain) + 1][8] = {
        {"...#....", "..##....", "..###...", ".#####..", ".##.##..", "##..###.", "##...##.", ".#####.."},  // flame
        {"...#....", "...#....", "..###...", ".#####..", ".#####..", "##.####.", ".#####..", "..###..."},  // drop
        {"....###.", "..#####.", ".####.#.", "####.##.", "###.###.", "##.####.", ".#####..", "#......."},  // leaf
        {"...####.", "..###...", ".###....", "#######.", "...###..", "..###...", ".##.....", "#......."},  // bolt
        {"#..#..#.", ".#.#.#..", "..###...", "#######.", "..###...", ".#.#.#..", "#..#..#.", "........"},  // snow
        {"..###...", ".#####..", "###.###.", "#######.", "##.####.", "#######.", ".#####..", "........"},  // rock
        {"..#.#...", ".#####..", "##...##.", "#..#..#.", "##...##.", ".#####..", "..#.#...", "........"},  // gear
        {"#####...", ".....#..", "######..", "......#.", "###...#.", "...###..", "........", "........"},  // wind
        {"..####..", ".##.....", "##......", "##......", "##......", ".##.....", "..####..", "........"},  // moon
        {"#..#..#.", ".#####..", "##...##.", "##...##.", "##...##.", ".#####..", "#..#..#.", "........"},  // sun
        {".#####..", "#######.", "#..#..#.", "#######.", ".##.##..", ".#.#.#..", "........", "........"},  // skull
        {"........", "..###...", ".#...#..", "#..#..#.", "#.###.#.", ".#...#..", "..###...", "........"},  // eye
        {"..###...", ".#####..", "#.#.#.#.", "#######.", "#######.", "#.#.#.#.", "........", "........"},  // ghost
        {"#.....#.", "##...##.", "###.###.", "#######.", ".#####..", "..#.#...", "..#.#...", "........"},  // fang
        {".#.#.#..", "#######.", "#######.", "#######.", ".#####..", ".#####..", "..###...", "........"},  // fist
        {"...#....", "...#....", "#######.", ".#####..", "..###...", ".##.##..", "#.....#.", "........"},  // star
        {"#.....#.", ".#...#..", "..###...", ".#####..", "#######.", ".#####..", "..###...", "........"},  // bug
        {"...####.", "...#..#.", "...#..#.", "...#..#.", ".###.##.", "####.##.", ".##.....", "........"},  // note
        {".##.##..", "#######.", "#######.", ".#####..", "..###...", "...#....", "........", "........"},  // heart
        {"#.....#.", ".#...#..", "..#.#...", "...#....", "..#.#...", ".#...#..", "#.....#.", "........"},  // rift
        {"........", "..###...", ".#####..", ".#####..", ".#####..", "..###...", "........", "........"},  // plain
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (kEmblems[int(e)][y][x] == '#') put(img, ox + x, oy + y, c);
}

}  // namespace

// Lays one badge per frame number side by side. The input pairs a type's name with its frame, in
// any order, with gaps and repeats allowed; frame numbers must be zero or more, since they index
// by_frame directly.
Image type_icons(const std::vector<std::pair<std::string, int>>& types) {
    // Starts at 1 so that an empty list still gives a picture one badge wide.
    int n = 1;
    for (const auto& [name, frame] : types) n = std::max(n, frame + 1);
    const int w = type_icon_width(), h = 12;
    Image img(w * n, h);
    std::vector<std::string> by_frame(static_cast<size_t>(n));
    // When several names share a frame, the first one listed gives the badge its look and letters.
    for (const auto& [name, frame] : types)
        if (by_frame[size_t(frame)].empty()) by_frame[size_t(frame)] = name;
    for (int f = 0; f < n; ++f) {
        const std::string& name = by_frame[size_t(f)];
        TypeLook look = type_look(name);
        int ox = f * w;
        if (name == "None") {
            // No second type: an empty slot, not a type of its own called "NON".
            Rgba slot = hex(0x283020, 110);
            round_rect_outline(img, ox, 0, w, h, 3, slot);
            fill_rect(img, ox + w / 2 - 4, h / 2 - 1, 8, 2, slot);
            continue;
        }
        // The dark rectangle shows as a one pixel rim round the lighter one laid inside it, and
        // the pale line along the top gives the badge a raised look.
        fill_round_rect(img, ox, 0, w, h, 3, shade(look.colour, 0.45));
        fill_round_rect(img, ox + 1, 1, w - 2, h - 2, 2, look.colour);
        fill_rect(img, ox + 3, 1, w - 6, 1, light(look.colour, 0.4));
        // Bright badges get dark lettering and the others white, so that emblem and letters stay
        // legible on both a pale and a deep type colour.
        Rgba fgc = luma(look.colour) > 170 ? hex(0x282030) : hex(0xFFFFFF);
        emblem(img, ox + 3, 2, look.emblem, fgc);
        // The first three characters of the name that aren't spaces, in capitals: "Fire" gives
        // "FIR". The cast to unsigned char is needed because toupper is undefined for negative
        // values, which a plain char may hold.
        std::string abbrev;
        for (char c : name) {
            if (abbrev.size() == 3) break;
            if (c != ' ') abbrev += char(std::toupper(static_cast<unsigned char>(c)));
        }
        // Happens for a frame number that no type claimed, and for a name made of spaces only.
        if (abbrev.empty()) abbrev = "---";
        TextStyle st;
        st.colour = fgc;
        // The emblem fills x 3 to 10 of the badge, so starting the letters at 13 leaves a gap of
        // two pixels between them.
        draw_text(img, ox + 13, 2, abbrev, st);
    }
    return img;
}

// Draws two 32 by 32 frames for each kind of egg, whole and then cracked, in one row. Kind k
// starts at x 64 * k, so kind 1 has its whole egg at 64 and its cracked one at 96. A count of zero
// or less still gives one kind.
Image egg_picture(int egg_types) {
    int n = std::max(1, egg_types);
    Image img(32 * 2 * n, 32);
    for (int k = 0; k < n; ++k) {
        Dice d(uint64_t(k) * 7717 + 5);
        // Each kind moves 0.27 of the colour wheel on from the last, with fmod wrapping it: kind 1
        // has hue 0.35, kind 4 goes from 1.16 back to 0.16. The marking takes the opposite hue,
        // half a turn away, so it stands out from its own shell.
        Rgba shell = hsv(std::fmod(0.08 + k * 0.27, 1.0), 0.22 + 0.1 * (k % 3), 0.95);
        Rgba mark = hsv(std::fmod(0.08 + k * 0.27 + 0.5, 1.0), 0.6, 0.7);
        for (int cracked = 0; cracked < 2; ++cracked) {
            Image egg(32, 32);
            // The cracked egg leans by 0.18 radians, about ten degrees, as if rocking.
            double tilt = cracked ? 0.18 : 0.0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    // Position of the pixel's middle relative to the egg's centre at (16, 18).
                    // Turning this point by the tilt, and working in rx and ry from here on, makes
                    // shape, pattern and shading lean together.
                    double px = x + 0.5 - 16, py = y + 0.5 - 18;
                    double rx = px * std::cos(tilt) + py * std::sin(tilt),
                           ry = -px * std::sin(tilt) + py * std::cos(tilt);
                    // The upper half is narrower than the lower one, 9 against 10, which turns an
                    // ellipse into an egg. With the factor 0.78 the half width in the middle is
                    // about 8 above and 8.8 below, while the half height is 11.5. Pixels outside
                    // are skipped and stay empty.
                    double r = ry < 0 ? 9.0 : 10.0;
                    if ((rx * rx) / (r * r * 0.78) + (ry * ry) / (11.5 * 11.5) > 1.0) continue;
                    Rgba c = shell;
                    // The four patterns repeat every four kinds while the shell's strength repeats
                    // every three and the hue moves on each time, so kinds that share a pattern
                    // still differ in colour.
                    int style = k % 4;
                    // Level bands five pixels high, kept away from the tips. Adding 20 keeps the
                    // value positive, since int() cuts toward zero and would make a double band
                    // round the middle. At ry 2, 22 / 5 is 4, even and marked; at ry -3, 17 / 5 is
                    // 3 and stays shell.
                    if (style == 0 && (int(ry + 20) / 5) % 2 == 0 && std::fabs(ry) < 7) c = mark;
                    // Slanted stripes, two wide in every seven; fabs keeps fmod's result positive
                    // on both sides of the middle.
                    if (style == 1 && std::fmod(std::fabs(rx * 0.9 + ry * 0.4), 7.0) < 2.0) c = mark;
                    // Squares of four pixels, marked where column and row numbers add up to a
                    // multiple of three, which sets the spots on diagonals.
                    if (style == 2 && ((int(rx + 20) / 4 + int(ry + 20) / 4) % 3 == 0)) c = mark;
                    // One wavy band round the middle, within 1.6 of a sine curve of height 3.
                    if (style == 3 && std::fabs(ry - 3 * std::sin(rx * 0.8)) < 1.6) c = mark;
                    // Positive toward the upper left and negative toward the lower right. At (-5,
                    // -7) it is 12 / 30 = 0.4, which lightens the colour by 0.32. It is applied
                    // after the pattern, so shell and markings are shaded alike.
                    double lightk = (-rx - ry) / 30.0;
                    c = lightk > 0 ? light(c, lightk * 0.8) : shade(c, -lightk * 0.6);
                    egg.at(x, y) = c;
                }
            if (cracked) {
                Rgba crack = hex(0x302030);
                // A zigzag of six points, which the loop joins with five lines. It is drawn over
                // the finished shell in picture coordinates, so it isn't turned by the tilt.
                int pts[][2] = {{9, 15}, {12, 13}, {14, 16}, {17, 12}, {19, 15}, {22, 13}};
                for (int i = 0; i + 1 < 6; ++i) line(egg, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], crack);
            }
            // The shine comes after the crack and sits at the same spot in both frames.
            fill_ellipse(egg, 12, 12, 2, 3, hex(0xFFFFFF, 150));
            Image edged = egg;
            outline(edged, hex(0x2A2030));
            blend_into(edged, egg, 0, 0);
            copy_into(img, edged, (2 * k + cracked) * 32, 0);
        }
    }
    return img;
}

// One 16 by 16 frame for each number up to the highest listed, and at least one. The element's
// look decides both the colour and the shape; a negative frame number is simply never drawn.
Image attack_picture(const std::vector<std::pair<int, std::string>>& sprites) {
    int n = 1;
    for (const auto& s : sprites) n = std::max(n, s.first + 1);
    Image img(16 * n, 16);
    for (int f = 0; f < n; ++f) {
        // Runs through the whole list without stopping, so the last entry for a frame wins,
        // whereas type_icons keeps the first.
        std::string element;
        for (const auto& s : sprites)
            if (s.first == f) element = s.second;
        // A frame without an element asks for the look of a made-up name such as "frame3", so gaps
        // in the numbering are still drawn and each asks under a name of its own.
        TypeLook look = type_look(element.empty() ? "frame" + std::to_string(f) : element);
        Image frame(16, 16);
        // Every attack flies leftward with its trail behind it.
        switch (look.emblem) {
            case Emblem::Bolt:
                fill_polygon(frame, {{1, 8}, {7, 3}, {7, 6}, {15, 4}, {9, 10}, {9, 7}}, look.colour);
                break;
            case Emblem::Leaf:
                fill_ellipse(frame, 6, 8, 5, 2.5, look.colour);
                line(frame, 2, 8, 14, 8, shade(look.colour, 0.4));
                break;
            // Snow and Rock share one chunk with its point to the left; only the colour tells them
            // apart.
            case Emblem::Snow:
            case Emblem::Rock:
                fill_polygon(frame, {{1, 8}, {8, 3}, {15, 6}, {15, 10}, {8, 13}}, look.colour);
                fill_polygon(frame, {{1, 8}, {8, 3}, {8, 8}}, light(look.colour, 0.4));
                break;
            case Emblem::Wind:
                // Rings at x 5, 8 and 11 with radius 4, 3 and 2, the largest in front.
                for (int i = 0; i < 3; ++i) ellipse_outline(frame, 5 + i * 3, 8, 4 - i, 4 - i, look.colour);
                break;
            default:
                // The trail runs behind the head at x 9, 11.5 and 14, shrinking from 3.5 to 1.5
                // across and thinning from alpha 140 to 80. The solid head is drawn last, over the
                // trail's near end.
                for (int i = 0; i < 3; ++i)
                    fill_ellipse(frame, 9 + i * 2.5, 8, 3.5 - i, 3 - i, with_alpha(look.colour, 140 - i * 30));
                fill_ellipse(frame, 6, 8, 4.8, 4.5, look.colour);
                fill_ellipse(frame, 5, 7, 2.2, 2, light(look.colour, 0.7));
        }
        // As with the items, the edge goes on a copy and the frame is laid back over it. The edge
        // colour is a deep shade of the attack's own colour instead of a fixed dark.
        Image edged = frame;
        outline(edged, shade(look.colour, 0.7));
        blend_into(edged, frame, 0, 0);
        copy_into(img, edged, f * 16, 0);
    }
    return img;
}

}  // namespace nubra::assetgen

namespace nubra::assetgen {

// Builds a strip of six 32 by 32 frames for a named effect. The name fixes both the style and the
// dice, so the same name gives the same picture on each run.
Image effect_picture(const std::string& name) {
    constexpr int kFrames = 6, kSize = 32;
    std::string n = lower(name);
    // The number of styles is repeated in the hash fallback below as % 5; a style added here is
    // never chosen by that fallback until the number is raised with it.
    enum Style { Poof, Sparkle, Dispel, Smoke, Shatter } style = Poof;
    // The tests run in order and the first match wins, so a name with both "spark" and "fade"
    // becomes Sparkle. A name with "poof" fails the last test and keeps the starting value, while
    // a name with no known word gets a style from its hash.
    if (n.find("spark") != std::string::npos || n.find("glitter") != std::string::npos)
        style = Sparkle;
    else if (n.find("dispel") != std::string::npos || n.find("fade") != std::string::npos)
        style = Dispel;
    else if (n.find("smoke") != std::string::npos || n.find("ash") != std::string::npos)
        style = Smoke;
    else if (n.find("shatter") != std::string::npos || n.find("break") != std::string::npos)
        style = Shatter;
    else if (n.find("poof") == std::string::npos)
        style = Style(hash_text(n) % 5);
    Image img(kSize * kFrames, kSize);
    // Only Dispel rolls these dice. They are made once, outside the frame loop, so each frame goes
    // on from the last one's rolls and its motes land in new places.
    Dice d(hash_text(n, 3));
    for (int f = 0; f < kFrames; ++f) {
        Image fr(kSize, kSize);
        double t = (f + 1.0) / kFrames;  // 0..1 over the animation
        // Alpha falls slowly at first and faster later: 249 in the first frame, where t is 1/6,
        // and 63 in the last, where t is 1. It stops at a quarter, so the last frame is faint but
        // still visible.
        int fade = int(255 * (1.0 - 0.75 * t * t));
        switch (style) {
            case Poof:
                for (int i = 0; i < 7; ++i) {
                    // 0.8976 is a seventh of a turn. The puffs move outward on a ring flattened to
                    // 0.8 of its height while shrinking from radius 5 to 2.5, each a grey disc
                    // with a paler one set up and to the left as its lit side.
                    double a = i * 0.8976, r = 3 + 10 * t;
                    double cx = 16 + r * std::cos(a), cy = 17 + r * 0.8 * std::sin(a);
                    double rr = 5.5 - 3.0 * t;
                    fill_ellipse(fr, cx, cy, rr + 1, rr + 1, hex(0xB8B4C8, fade));
                    fill_ellipse(fr, cx - 0.8, cy - 0.8, rr, rr, hex(0xF8F8FF, fade));
                }
                // A white flash in the first two frames only, with radius 7 and then 4.
                if (f < 2) fill_ellipse(fr, 16, 17, 7 - 3 * f, 7 - 3 * f, hex(0xFFFFFF, 230));
                break;
            case Sparkle:
                for (int i = 0; i < 8; ++i) {
                    // Eight sparks an eighth of a turn apart; adding t turns the ring by almost
                    // one radian over the animation while it spreads from about 6 to 15 pixels.
                    double a = i * 0.785 + t, r = 4 + 11 * t;
                    int x = int(16 + r * std::cos(a)), y = int(16 + r * std::sin(a));
                    Rgba c = i % 2 ? hex(0xF8E060, fade) : hex(0xFFFFFF, fade);
                    put(fr, x, y, c), put(fr, x - 1, y, c), put(fr, x + 1, y, c), put(fr, x, y - 1, c),
                        put(fr, x, y + 1, c);
                    // In the first three frames the arms are one pixel longer, so the sparks
                    // twinkle large and then shrink to small pluses.
                    if (f < 3) put(fr, x, y - 2, c), put(fr, x, y + 2, c), put(fr, x - 2, y, c), put(fr, x + 2, y, c);
                }
                break;
            case Dispel:
                // Two flattened rings open at different speeds, the paler one inside, so the gap
                // between them widens as t grows.
                ellipse_outline(fr, 16, 16, 4 + 11 * t, 3 + 8 * t, hex(0xB070F8, fade));
                ellipse_outline(fr, 16, 16, 2 + 7 * t, 2 + 5 * t, hex(0xE0C0FF, fade));
                for (int i = 0; i < 10; ++i) {
                    // The motes climb 20 pixels over the full run of t, in three layers three
                    // pixels apart: 22, 19 and 16 in the first frame. Only x is random.
                    int x = d.range(6, 25), y = int(26 - 20 * t - (i % 3) * 3);
                    put(fr, x, y, hex(0xD0A0FF, fade)), put(fr, x, y - 1, hex(0xFFFFFF, fade / 2));
                }
                break;
            case Smoke:
                for (int i = 0; i < 5; ++i) {
                    // The puffs rise 18 pixels over the full run of t and sway by up to 2; adding
                    // i puts each at another point of the sway, so the column doesn't move as one
                    // block. They also grow, from about 3.7 to 7.
                    double cx = 9 + i * 3.5 + std::sin(t * 6 + i) * 2, cy = 26 - t * 18 - (i % 2) * 3;
                    double rr = 3 + 4 * t;
                    fill_ellipse(fr, cx, cy, rr, rr, hex(0x585060, fade));
                    fill_ellipse(fr, cx - 1, cy - 1, rr * 0.6, rr * 0.6, hex(0x807888, fade));
                }
                break;
            case Shatter:
                for (int i = 0; i < 9; ++i) {
                    // 0.698 is a ninth of a turn, and the 0.3 turns the ring off the axes. The
                    // shards fly outward at an even pace while 6 * t * t pulls them down faster
                    // and faster, as if falling.
                    double a = i * 0.698 + 0.3, r = 2 + 13 * t;
                    double cx = 16 + r * std::cos(a), cy = 16 + r * std::sin(a) + 6 * t * t;
                    // The shards shrink from about 2.3 to 1.5, and the glint above each is placed
                    // by the same s, so it stays near the tip.
                    double s = 2.5 - t;
                    fill_polygon(fr, {{cx - s, cy}, {cx, cy - s * 1.6}, {cx + s, cy + s * 0.4}}, hex(0xA8E0F8, fade));
                    put(fr, int(cx), int(cy - s), hex(0xFFFFFF, fade));
                }
                break;
        }
        copy_into(img, fr, f * kSize, 0);
    }
    return img;
}

}  // namespace nubra::assetgen
