#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/console.hpp"
#include "engine/engine.hpp"
#include "engine/headless.hpp"
#include "engine/png.hpp"
#include "game/sprite_text.hpp"
#include "records/temp_dir.hpp"

using namespace nubra;
using engine::Image;
using engine::Rgba;

namespace {

const Rgba kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

// 95 cells of 8 x 8, 16 a row, every pixel white.
Image white_font(int cell = 8) { return Image(16 * cell, 6 * cell, kWhite); }

std::unique_ptr<SpriteText> control(const std::string& text, int w = 180, int h = 128) {
    auto t = std::make_unique<SpriteText>();
    t->set_font_image(white_font());
    t->set_text(text);
    t->width = w;
    t->height = h;
    return t;
}

std::string drawn(const std::vector<SpriteText::Glyph>& gs) {
    std::string s;
    for (const auto& g : gs) s += char(g.ch);
    return s;
}

std::vector<std::pair<int, int>> places(const std::vector<SpriteText::Glyph>& gs) {
    std::vector<std::pair<int, int>> v;
    for (const auto& g : gs) v.emplace_back(g.x, g.y);
    return v;
}

// A parent node drives the control's per-frame update as a screen's root does.
struct Holder {
    engine::Node root;
    SpriteText& text = root.add<SpriteText>();
};

TEST(SpriteText, Defaults) {
    SpriteText t;
    EXPECT_EQ(t.text(), "\u00acSSample \u00acC01\u00acWText");
    EXPECT_EQ(t.character_set().size(), 95u);
    EXPECT_EQ(t.character_set().front(), ' ');
    EXPECT_EQ(t.character_set().back(), '~');
    EXPECT_EQ(t.visible_characters(), -1);
    EXPECT_EQ(t.font_texture(), "");
    EXPECT_EQ(t.char_width(), 8);
    EXPECT_EQ(t.char_height(), 8);
    EXPECT_EQ(t.anim_speed, 60);
    EXPECT_EQ(t.tab_spaces, 2);
    EXPECT_FALSE(t.animated());
    t.set_char_width(-3);
    t.set_char_height(-1);
    EXPECT_EQ(t.char_width(), 0);
    EXPECT_EQ(t.char_height(), 0);
}

TEST(SpriteText, TheDefaultTextShakesSampleInWhiteAndWavesTextInYellow) {
    SpriteText t;
    t.set_font_image(white_font());
    auto gs = t.glyphs();
    ASSERT_EQ(drawn(gs), "Sample Text");
    for (size_t i = 0; i < gs.size(); ++i) {
        int col = int(i);
        int dx = gs[i].x - col * 8, dy = gs[i].y;
        if (i < 7) {
            EXPECT_EQ(gs[i].colour, kWhite);
            EXPECT_TRUE(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) << "shake within a pixel";
        } else {
            EXPECT_EQ(gs[i].colour, kYellow);
            EXPECT_EQ(dx, 0) << "a wave moves only up and down";
            // Clock 0: cos(p) for the character's place in the text, codes counted.
            EXPECT_EQ(gs[i].pos, i + 8);
            EXPECT_EQ(dy, int(std::lround(std::cos(double(gs[i].pos)))));
        }
    }
    EXPECT_TRUE(t.animated());
}

TEST(SpriteText, InlineCodes) {
    struct Case {
        const char* text;
        const char* drawn;
        Rgba first, last;
    };
    const Case cases[] = {
        {"\u00acC04ab", "ab", kRed, kRed},
        {"a\u00acC02b", "ab", kWhite, kGreen},
        {"\u00acC13ab", "C13ab", kWhite, kWhite},  // no such colour: only the mark goes
        {"\u00acC99", "C99", kWhite, kWhite},
        {"\u00acC-1x", "C-1x", kWhite, kWhite},  // a sign is no digit: printed as text
        {"\u00acC0", "C0", kWhite, kWhite},      // too short for a colour
        {"\u00acQx", "Qx", kWhite, kWhite},      // no code letter: the letter is drawn
        {"x\u00ac", "x", kWhite, kWhite},        // a mark standing last
        {"\u00acC12\u00acNz", "z", SpriteText::kColourTable[12], SpriteText::kColourTable[12]},
        {"\u00acC01\u00acWab\u00acNc", "abc", kYellow, kYellow},  // N ends the wave, keeps the colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto gs = control(c.text)->glyphs();
        ASSERT_EQ(drawn(gs), c.drawn);
        EXPECT_EQ(gs.front().colour, c.first);
        EXPECT_EQ(gs.back().colour, c.last);
    }
}

TEST(SpriteText, ColourTableIsTheX11Colours) {
    const Rgba want[] = {{255, 255, 255, 255}, {255, 255, 0, 255},   {0, 255, 0, 255},     {0, 0, 255, 255},
                         {255, 0, 0, 255},     {154, 205, 50, 255},  {165, 42, 42, 255},   {160, 32, 240, 255},
                         {240, 255, 255, 255}, {245, 245, 220, 255}, {255, 228, 196, 255}, {222, 184, 135, 255},
                         {127, 255, 0, 255}};
    for (int n = 0; n < 13; ++n) {
        char code[8];
        std::snprintf(code, sizeof code, "%02d", n);
        auto gs = control("\u00acC" + std::string(code) + "x")->glyphs();
        ASSERT_EQ(gs.size(), 1u);
        EXPECT_EQ(gs[0].colour, want[n]) << n;
    }
}

TEST(SpriteText, CharactersOutsideTheSetTakeNoRoomButBreaksAndTabsMove) {
    auto gs = control("a\rb\u00e9c\td\ne")->glyphs();
    ASSERT_EQ(drawn(gs), "abcde");
    std::vector<std::pair<int, int>> want{{0, 0}, {8, 0}, {16, 0}, {40, 0}, {0, 8}};
    EXPECT_EQ(places(gs), want);

    auto tabs = control("ab\tc", 32);  // four columns: the tab runs past the last
    EXPECT_EQ(places(tabs->glyphs()), (std::vector<std::pair<int, int>>{{0, 0}, {8, 0}, {0, 8}}));
    tabs->tab_spaces = 1;  // read at the next drawing
    EXPECT_EQ(places(tabs->glyphs()), (std::vector<std::pair<int, int>>{{0, 0}, {8, 0}, {24, 0}}));
}

TEST(SpriteText, VisibleCharactersCountGlyphsOnly) {
    auto t = control("\u00acC02ab\ncd");
    t->set_visible_characters(0);
    EXPECT_TRUE(t->glyphs().empty());
    t->set_visible_characters(3);
    auto gs = t->glyphs();
    EXPECT_EQ(drawn(gs), "abc");
    for (const auto& g : gs) EXPECT_EQ(g.colour, kGreen);
    t->set_visible_characters(-1);
    EXPECT_EQ(drawn(t->glyphs()), "abcd");
    t->set_visible_characters(99);
    EXPECT_EQ(drawn(t->glyphs()), "abcd");
}

TEST(SpriteText, WrapsAtTheRightEdgeAndStopsAtTheBottom) {
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(places(control("abcdefg", 24)->glyphs()), (P{{0, 0}, {8, 0}, {16, 0}, {0, 8}, {8, 8}, {16, 8}, {0, 16}}));
    EXPECT_EQ(drawn(control("abcdefg", 24, 16)->glyphs()), "abcdef") << "a third row would not fit";
    EXPECT_EQ(places(control("abc", 4, 100)->glyphs()), (P{{0, 0}, {0, 8}, {0, 16}})) << "narrower than a cell";
    EXPECT_EQ(drawn(control("abc", 4, 4)->glyphs()), "a") << "the first glyph always draws";
    // Rows reached by a break are drawn below the rectangle; only a wrap stops.
    EXPECT_EQ(places(control("a\n\nb", 24, 8)->glyphs()), (P{{0, 0}, {0, 16}}));
}

TEST(SpriteText, CharacterSetMapsToCellsAndWaitsForThePreparation) {
    auto t = control("ab");
    t->glyphs();                  // shown: prepared with the whole set
    t->set_character_set("bab");  // a character standing twice takes its last place
    auto gs = t->glyphs();
    EXPECT_EQ(gs[0].cell, 'a' - 32) << "not before the next preparation";
    t->set_text("ab");
    gs = t->glyphs();
    ASSERT_EQ(gs.size(), 2u);
    EXPECT_EQ(gs[0].cell, 1);
    EXPECT_EQ(gs[1].cell, 2);
}

TEST(SpriteText, NothingWithoutASheetOrWithCellsOfNoSize) {
    SpriteText none;
    none.set_text("abc");
    EXPECT_TRUE(none.glyphs().empty());
    none.set_font_texture("res/screen/font.png");
    EXPECT_TRUE(none.glyphs().empty()) << "a path needs the engine to resolve it";

    for (auto [w, h] : {std::pair{0, 8}, std::pair{8, 0}, std::pair{0, 0}}) {
        auto t = control("\u00acWabc");
        t->set_char_width(w);
        t->set_char_height(h);
        EXPECT_TRUE(t->glyphs().empty()) << w << "x" << h;
    }
    auto narrow = control("abc");
    narrow->set_font_image(Image(4, 8, kWhite));  // a sheet narrower than one cell
    EXPECT_TRUE(narrow->glyphs().empty());
}

TEST(SpriteText, TheClockRunsOnlyOnceAnAnimatedTextWasDrawn) {
    Holder h;
    h.text.set_font_image(white_font());
    h.text.set_text("abc");
    h.text.glyphs();
    h.root.update_tree(0.5);
    EXPECT_FALSE(h.text.animated());
    EXPECT_EQ(h.text.clock(), 0);

    h.text.set_text("\u00acWabc");
    h.root.update_tree(0.5);
    EXPECT_EQ(h.text.clock(), 0) << "not drawn yet";
    h.text.glyphs();
    h.root.update_tree(0.5);
    EXPECT_DOUBLE_EQ(h.text.clock(), 30);
    h.text.anim_speed = 10;
    h.root.update_tree(1.0);
    EXPECT_DOUBLE_EQ(h.text.clock(), 40);
    // The wave follows the clock: cos((clock + p * 8) / 8).
    auto gs = h.text.glyphs();
    EXPECT_EQ(gs[0].y, int(std::lround(std::cos((40.0 + 2 * 8) / 8))));

    h.text.set_text("plain");  // once on, the animation stays on
    h.text.glyphs();
    h.root.update_tree(0.1);
    EXPECT_TRUE(h.text.animated());
    EXPECT_DOUBLE_EQ(h.text.clock(), 41);
}

TEST(SpriteText, AShakeIsTheSameWithinAFrameAndDrawsAfreshEachFrame) {
    Holder h;
    h.text.set_font_image(white_font());
    h.text.set_text("\u00acS" + std::string(40, 'x'));
    auto first = places(h.text.glyphs());
    EXPECT_EQ(places(h.text.glyphs()), first) << "two drawings of one frame";
    bool moved = false;
    for (int f = 0; f < 5 && !moved; ++f) {
        h.root.update_tree(1 / 60.0);
        moved = places(h.text.glyphs()) != first;
    }
    EXPECT_TRUE(moved);
}

// Drawn through the engine: the font by path, each glyph tinted by its colour.
TEST(SpriteText, DrawsTintedGlyphsFromTheFontSheet) {
    console().set_echo(false);
    test::TempDir res;
    std::filesystem::create_directories(res.path() / "res/screen");
    Image font(16 * 8, 6 * 8, engine::kClear);
    // Cell of "!" (1): a single pixel at its top-left corner.
    font.at(8, 0) = kWhite;
    ASSERT_TRUE(engine::png_save((res.path() / "res/screen/font.png").string(), font));

    engine::HeadlessBackend backend;
    engine::Engine eng(backend, engine::EngineConfig{res.path(), res.path()});
    engine::Node root;
    auto& t = root.add<SpriteText>();
    t.set_font_texture("res/screen/font.png");
    t.set_text("!\u00acC04!");
    t.x = 10;
    t.y = 20;
    Image target(64, 64, Rgba{0, 0, 0, 255});
    engine::DrawContext ctx{eng, target, {0, 0, 64, 64}};
    root.draw_tree(ctx);
    EXPECT_EQ(target.at(10, 20), kWhite);
    EXPECT_EQ(target.at(18, 20), kRed);
    EXPECT_EQ(target.at(11, 20), (Rgba{0, 0, 0, 255})) << "the rest of the cell is clear";
    console().set_echo(true);
}

// A screen that shows one still text in the white font; `text` points at it once shown.
std::function<std::unique_ptr<engine::Scene>()> still_text_scene(SpriteText*& text) {
    return [&text] {
        auto s = std::make_unique<engine::Scene>();
        text = &s->root().add<SpriteText>();
        text->set_font_image(white_font());
        text->set_text("still");
        return s;
    };
}

// On the device: a still text costs one drawing for each change, a wave or a shake
// one every frame, and a text back to still costs nothing again.
TEST(SpriteText, OnlyAMovingTextIsDrawnEveryFrame) {
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, engine::EngineConfig{});
    SpriteText* text = nullptr;
    eng.register_scene("a", still_text_scene(text));
    eng.start("a");
    auto frames = [&](int n) {
        int before = backend.frames_presented;
        for (int i = 0; i < n; ++i) {
            eng.advance(1 / 60.0);
            eng.present();
        }
        return backend.frames_presented - before;
    };
    EXPECT_EQ(frames(5), 1);
    EXPECT_EQ(frames(5), 0);
    text->set_visible_characters(3);  // characters running in, one change at a time
    EXPECT_EQ(frames(5), 1);
    text->set_text("\u00acWwave");
    EXPECT_EQ(frames(5), 5);
    text->set_text("\u00acSshake");
    EXPECT_EQ(frames(5), 5);
    text->set_text("still again");
    EXPECT_EQ(frames(5), 1);
    text->set_font_image(white_font(8));  // a sheet of its own, given anew
    EXPECT_EQ(frames(5), 1);
}

// The window sleeps until something changes: a wave or a shake changes every
// frame, so while one is shown the engine's next wake-up is the next frame.
TEST(SpriteText, AMovingTextWakesTheSleepingWindowEveryFrame) {
    constexpr double kFrame = 1 / 60.0;
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, engine::EngineConfig{});
    SpriteText* text = nullptr;
    eng.register_scene("a", still_text_scene(text));
    eng.start("a");
    auto draw = [&] {
        eng.advance(kFrame);
        eng.present();
    };
    draw();
    EXPECT_EQ(eng.next_wake_in(kFrame), engine::Node::kNever);
    for (const char* moving : {"\u00acWwave", "\u00acSshake"}) {
        SCOPED_TRACE(moving);
        text->set_text(moving);
        draw();
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(eng.next_wake_in(kFrame), kFrame);
            const double before = text->clock();
            eng.advance(eng.next_wake_in(kFrame));
            EXPECT_GT(text->clock(), before) << "it moves on at each wake";
            eng.present();
        }
    }
    text->visible = false;
    EXPECT_EQ(eng.next_wake_in(kFrame), engine::Node::kNever) << "a hidden text moves nothing on screen";
    text->visible = true;
    text->set_text("still again");
    draw();
    EXPECT_EQ(eng.next_wake_in(kFrame), engine::Node::kNever);
}

}  // namespace

// A text that outlives a screen (in one of the device's own layers) keeps drawing
// after the engine let its font sheet go at the screen change and read it again.
TEST(SpriteText, DrawsOnAfterItsFontSheetWasLetGoAndReadAgain) {
    console().set_echo(false);
    test::TempDir res;
    std::filesystem::create_directories(res.path() / "res/screen");
    Image font(16 * 8, 6 * 8, engine::kClear);
    font.at(8, 0) = kWhite;  // "!": one pixel at its cell's corner
    ASSERT_TRUE(engine::png_save((res.path() / "res/screen/font.png").string(), font));
    engine::HeadlessBackend backend;
    engine::Engine eng(backend, engine::EngineConfig{res.path(), res.path(), 0});  // nothing kept
    eng.register_scene("a", [] { return std::make_unique<engine::Scene>(); });
    eng.register_scene("b", [] { return std::make_unique<engine::Scene>(); });
    auto& t = eng.layer(engine::Layer::ScreenFront).add<SpriteText>();
    t.set_font_texture("res/screen/font.png");
    t.set_text("!!");
    eng.start("a");
    for (const char* next : {"b", "a"}) {
        const Image& frame = eng.render();
        EXPECT_EQ(std::count(frame.px.begin(), frame.px.end(), kWhite), 2) << "one pixel for each \"!\"";
        EXPECT_EQ(t.glyphs(&eng).size(), 2u);
        eng.change_scene(next);
        EXPECT_EQ(eng.texture_bytes(), 0u) << "the sheet went with the screen";
    }
    console().set_echo(true);
}
