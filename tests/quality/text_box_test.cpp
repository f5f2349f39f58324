// Every screen's texts clear their boxes. Each registered screen is shown on the
// built pictures, with tables whose shown names all hold the longest name of their
// column, and every label, text field and bitmap text control it shows is drawn
// alone over the rest of the screen: no pixel of a glyph may come within one pixel
// of a line of the picture under it (a box's edge, a rule, a mark) or of the
// screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/tables.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "game/game.hpp"
#include "game/quests.hpp"
#include "game/sprite_text.hpp"
#include "game/travel.hpp"
#include "records/temp_dir.hpp"
#include "support/scripted.hpp"
#include "support/world.hpp"

using namespace nubra;

namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Node;
using engine::Rgba;

// The columns whose cells the screens show as names.
const std::map<std::string, std::vector<std::string>> kShownNames = {
    {"areas", {"ShortName", "Label1", "Label2"}},
    {"colonies", {"Label1"}},
    {"factions", {"ShortName"}},
    {"items", {"Label"}},
    {"personalities", {"Personality"}},
    {"raids", {"Title"}},
    {"shell", {"Name"}},
    {"species", {"Species"}},
    {"tourneys", {"Title"}},
    {"Red_villages", {"Name1"}},
    {"Blue_villages", {"Name1"}},
};

// One CSV line's cells (quoted cells with "" escapes; no line breaks inside).
std::vector<std::string> split_csv(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

std::string join_csv(const std::vector<std::string>& cells) {
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        const std::string& c = cells[i];
        if (c.find_first_of(",\"") == std::string::npos) {
            out += c;
            continue;
        }
        out += '"';
        for (char ch : c) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        out += '"';
    }
    return out;
}

// Table `csv` with every cell of `columns` replaced by the longest of them.
std::string longest_names(const std::string& csv, const std::vector<std::string>& columns) {
    std::istringstream in(csv);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(split_csv(line));
    if (rows.empty()) return csv;
    for (const std::string& column : columns) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), column);
        if (at == rows[0].end()) continue;
        const size_t c = size_t(at - rows[0].begin());
        std::string longest;
        for (size_t r = 1; r < rows.size(); ++r)
            if (c < rows[r].size() && rows[r][c].size() > longest.size()) longest = rows[r][c];
        for (size_t r = 1; r < rows.size(); ++r)
            if (c < rows[r].size() && !rows[r][c].empty()) rows[r][c] = longest;
    }
    std::string out;
    for (const auto& r : rows) out += join_csv(r) + "\n";
    return out;
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A res tree of the built pictures and sounds over the game's tables stretched to
// their longest names.
void build_res(const fs::path& root) {
    const fs::path built = test::built_res() / "res";
    fs::create_directories(root / "res" / "data");
    for (const auto& e : fs::directory_iterator(built))
        if (e.path().filename() != "data") fs::create_directory_symlink(e.path(), root / "res" / e.path().filename());
    for (const auto& e : fs::directory_iterator(test::game_tables())) {
        const std::string stem = e.path().stem().string();
        const auto shown = kShownNames.find(stem);
        std::string csv = read_all(e.path());
        if (shown != kShownNames.end()) csv = longest_names(csv, shown->second);
        std::ofstream(root / "res" / "data" / e.path().filename(), std::ios::binary) << csv;
    }
}

// Whether `n` and every node above it up to `root` are visible.
bool shown(const Node* n, const Node& root) {
    for (; n; n = n->parent()) {
        if (!n->visible) return false;
        if (n == &root) return true;
    }
    return true;
}

bool is_text(const Node& n) {
    if (auto* l = dynamic_cast<const engine::Label*>(&n)) return !l->text.empty();
    if (auto* f = dynamic_cast<const engine::TextField*>(&n)) return !(f->text.empty() && f->hint.empty());
    return dynamic_cast<const SpriteText*>(&n) != nullptr;
}

std::string text_of(const Node& n) {
    if (auto* l = dynamic_cast<const engine::Label*>(&n)) return l->text;
    if (auto* f = dynamic_cast<const engine::TextField*>(&n)) return f->text.empty() ? f->hint : f->text;
    if (auto* s = dynamic_cast<const SpriteText*>(&n)) return s->text();
    return "";
}

void collect(Node& n, std::vector<Node*>& out) {
    if (is_text(n)) out.push_back(&n);
    for (const auto& c : n.children()) collect(*c, out);
}

Image draw(engine::Engine& e, const Node& root) {
    Image img(engine::kScreenRect.w, engine::kScreenRect.h);
    engine::DrawContext ctx{e, img, {0, 0, img.w, img.h}};
    root.draw_tree(ctx);
    return img;
}

// Two colours of one ground: the shades of a full-colour picture's gradient are
// one ground; ink on the clear LCD, or a box's edge beside its fill, is not.
bool same(Rgba a, Rgba b) {
    if (std::abs(int(a.a) - int(b.a)) > 24) return false;
    if (a.a <= 24) return true;
    return std::max({std::abs(int(a.r) - int(b.r)), std::abs(int(a.g) - int(b.g)), std::abs(int(a.b) - int(b.b))}) <=
           48;
}

uint32_t key(Rgba c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// A text the screen shows and the pixels its glyphs draw over the rest of it.
struct DrawnText {
    const Node* node;
    std::vector<std::pair<int, int>> glyph;
};
struct Drawn {
    Image under;  // the screen without any of its texts
    std::vector<DrawnText> texts;
};

// Every text of the screen shown now, each drawn alone over the rest.
Drawn drawn_texts(Game& game) {
    Drawn out;
    engine::Scene* scene = game.engine.current();
    if (!scene) return out;
    Node& root = scene->root();
    std::vector<Node*> texts;
    collect(root, texts);
    std::vector<bool> was;
    std::vector<Node*> checked;
    for (Node* t : texts) {
        was.push_back(t->visible);
        if (shown(t, root)) checked.push_back(t);
    }
    for (Node* t : texts) t->visible = false;
    out.under = draw(game.engine, root);
    for (Node* t : checked) {
        t->visible = true;
        const Image with = draw(game.engine, root);
        t->visible = false;
        DrawnText d{t, {}};
        for (int y = 0; y < with.h; ++y)
            for (int x = 0; x < with.w; ++x)
                if (key(with.at(x, y)) != key(out.under.at(x, y))) d.glyph.push_back({x, y});
        if (!d.glyph.empty()) out.texts.push_back(std::move(d));
    }
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->visible = was[i];
    return out;
}

// Where the text comes within a pixel of a line under it or of the screen's
// edge; empty when it keeps clear.
std::string touch(const Image& under, const DrawnText& t) {
    // The text's ground: the colour most often under and around its glyphs.
    std::map<uint32_t, std::pair<int, Rgba>> counts;
    for (auto [x, y] : t.glyph)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0 && x + dx < under.w && y + dy < under.h) {
                    const Rgba c = under.at(x + dx, y + dy);
                    auto& slot = counts[key(c)];
                    ++slot.first;
                    slot.second = c;
                }
    Rgba ground{};
    int best = -1;
    for (const auto& [k, v] : counts)
        if (v.first > best) best = v.first, ground = v.second;
    for (auto [x, y] : t.glyph)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int qx = x + dx, qy = y + dy;
                if (qx < 0 || qy < 0 || qx >= under.w || qy >= under.h)
                    return "the screen's edge at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                if (!same(under.at(qx, qy), ground))
                    return "a line at (" + std::to_string(qx) + ", " + std::to_string(qy) + ")";
            }
    return "";
}

// The heading band every screen picture shares spans these rows.
constexpr int kBandTop = 6, kBandBottom = 20;

bool in_band(const DrawnText& t) {
    return std::all_of(t.glyph.begin(), t.glyph.end(),
                       [](const auto& p) { return p.second >= kBandTop && p.second <= kBandBottom; });
}

// What is wrong with the texts of the screen shown now: one line per text that
// touches a line or the screen's edge, or that heads the screen in lower case.
std::vector<std::string> faults_shown(Game& game) {
    std::vector<std::string> out;
    const Drawn d = drawn_texts(game);
    for (const DrawnText& t : d.texts) {
        const std::string text = text_of(*t.node);
        if (const std::string where = touch(d.under, t); !where.empty())
            out.push_back("\"" + text + "\" (" + t.node->name + ") touches " + where);
        if (in_band(t) && std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::islower(c); }))
            out.push_back("\"" + text + "\" (" + t.node->name + ") heads the screen in lower case");
    }
    return out;
}

// The world every screen is shown in: a party of two able creatures, an egg,
// stacks in the stock and the pouch, a quest taken and a venture set out.
void furnish(test::PlayWorld& w) {
    w.put_well(1, 1, true);
    w.put_well(2, 2, false);
    w.fill_needs(1);
    w.fill_needs(2);
    Ref n = w.N();
    n["Carton"][1].set(Dict{{"ID", 4}, {"EggType", 0}});
    n["Inventory"][1].set(test::PlayWorld::stack(3, 2, 3));
    n["Inventory"][2].set(test::PlayWorld::stack(20, 1, 1));
    n["Pouch"][1].set(test::PlayWorld::stack(3, 1, 3));
    quests::generate_quest(w.global());
    n["Quests"][1].set(n["Tray"]["Quests"][1].get());
    w.global().Selected[0] = Value(1);
    w.global().Selected[1] = Value(1);
    travel::start_venture(w.global(), 1);
}

class TextBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        NUBRA_SKIP_WITHOUT_BUILT_RES();
        build_res(res_.path());
    }
    // The game on the stretched tables, every screen registered, none shown, in
    // the furnished world.
    void build(test::PlayWorld& w) {
        GameOptions o = w.options();
        o.res_root = res_.path();
        w.build(o);
        furnish(w);
    }
    test::TempDir res_;
};

TEST_F(TextBoxes, EveryScreensTextsClearTheirBoxes) {
    std::vector<std::string> stems;
    {
        test::PlayWorld probe(test::fixture_world());
        build(probe);
        stems = probe.game->engine.scene_stems();
    }
    ASSERT_GT(stems.size(), 100u);
    std::set<std::string> faults;
    for (const std::string& stem : stems) {
        test::PlayWorld w(test::fixture_world());
        build(w);
        w.global().Screen = "";
        w.show(stem);
        // On entry, once its waits are over, and on the pages and entries after.
        using engine::Action;
        const std::pair<double, std::optional<Action>> steps[] = {
            {0.05, {}}, {2.5, {}}, {0.05, Action::Right}, {0.05, Action::Right}, {0.05, Action::Down}};
        for (const auto& [wait, press] : steps) {
            if (press) w.press(*press);
            w.advance(wait);
            if (w.game->engine.quitting()) break;
            const std::string now = w.stem();
            for (const std::string& f : faults_shown(*w.game)) faults.insert(now + ": " + f);
        }
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts touch their box or head a screen in lower case:\n" << all;
}

// The check itself: a text on a box's edge or on the screen's edge is seen, one a
// pixel clear of both passes.
TEST_F(TextBoxes, TheCheckSeesATextOnAnEdge) {
    struct Case {
        double x, y;
        const char* touches;  // "" when clear
    };
    // The stock's panel for the uses left spans 14..165 x 72..93.
    const Case cases[] = {
        {22, 79, ""}, {12, 79, "a line"}, {22, 68, "a line"}, {22, 90, "a line"}, {-2, 100, "the screen's edge"},
    };
    for (const Case& c : cases) {
        test::PlayWorld w(test::fixture_world());
        build(w);
        w.global().Screen = "inventory_stock";
        w.show("scene_inventory");
        for (Node* n : {w.node("Uses"), w.node("UsesCaption")}) n->visible = false;
        auto& l = w.game->engine.current()->root().add<engine::Label>("Test");
        l.x = c.x;
        l.y = c.y;
        const std::vector<std::string> found = faults_shown(*w.game);
        if (*c.touches == 0) {
            EXPECT_TRUE(found.empty()) << c.x << ", " << c.y << ": " << found.front();
        } else {
            ASSERT_EQ(found.size(), 1u) << c.x << ", " << c.y;
            EXPECT_NE(found[0].find(c.touches), std::string::npos) << found[0];
        }
    }
}

// The birthday's values read as numbers, "12" and not "1 2": the digits stand as
// close as the letters of the picture's words, at most three clear columns apart
// (a narrow "1" beside another).
TEST_F(TextBoxes, TheBirthdaysDigitsStandTogether) {
    test::PlayWorld w(test::fixture_world());
    build(w);
    w.global().Tavik["User"]["Birth"] = Dict{{"Month", 11}, {"Day", 12}};
    w.global().Screen = "user";
    w.show("scene_bday");
    const Drawn d = drawn_texts(*w.game);
    ASSERT_EQ(d.texts.size(), 2u);
    for (const DrawnText& t : d.texts) {
        std::set<int> columns;
        for (auto [x, y] : t.glyph) columns.insert(x);
        int widest = 0;
        for (auto c = columns.begin(); std::next(c) != columns.end(); ++c)
            widest = std::max(widest, *std::next(c) - *c - 1);
        EXPECT_LE(widest, 3) << "\"" << text_of(*t.node) << "\" stands apart";
    }
}

}  // namespace
