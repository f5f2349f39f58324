// A rectangle of text in a bitmap font: each character is cut from a font sheet
// (a grid of equal cells) and drawn left to right, top to bottom, wrapping at the
// right edge. Inline codes, each starting with the not sign "¬", change what
// follows: "¬Cnn" the colour (nn a two-digit entry of the colour table), "¬W" a
// wave, "¬S" a shake, "¬N" neither.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node.hpp"

namespace nubra {

class SpriteText : public engine::Node {
public:
    static constexpr const char* kDefaultText = "\u00acSSample \u00acC01\u00acWText";
    static constexpr int kColours = 13;
    // White, yellow, green, blue, red, yellow green, brown, purple, azure, beige,
    // bisque, burlywood, chartreuse (the X11 colours of those names).
    static const std::array<engine::Rgba, kColours> kColourTable;

    SpriteText();

    // The control's rectangle, in pixels.
    int width = 180, height = 128;

    // Properties. Setting the text, the visible count, the font or a cell size
    // prepares the control anew; the character set waits for the next preparation,
    // the tab width for the next drawing and the speed for the next frame.
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    const std::string& character_set() const { return character_set_; }
    void set_character_set(std::string s) { character_set_ = std::move(s); }
    int visible_characters() const { return visible_characters_; }
    void set_visible_characters(int n);
    // The font sheet, by path through the engine's picture cache, or a picture of
    // its own (an empty path and no picture: no font, nothing drawn).
    const std::string& font_texture() const { return font_path_; }
    void set_font_texture(std::string res_path);
    void set_font_image(engine::Image img);
    int char_width() const { return char_w_; }
    void set_char_width(int w);
    int char_height() const { return char_h_; }
    void set_char_height(int h);
    double anim_speed = 60;
    int tab_spaces = 2;

    // Where each glyph of one drawing goes, relative to the control's top-left.
    struct Glyph {
        char32_t ch;
        int cell;  // in the font sheet
        int x, y;  // offsets included
        engine::Rgba colour;
        size_t pos;  // in the drawn text, counted in characters
    };
    // Lays the text out as the next drawing would (and counts as that drawing for
    // the animation). `engine` resolves a font given by path; without one only a
    // picture of the control's own serves.
    std::vector<Glyph> glyphs(engine::Engine* engine = nullptr) const;

    bool animated() const { return animated_; }
    double clock() const { return clock_; }

protected:
    void update(double dt) override;
    void draw(engine::DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;
    // A still text is drawn again only when something it draws changed; a wave or a
    // shake follows the control's own clock and is drawn every frame. The wave moves
    // by whole pixels: the blitter places glyphs on the pixel grid.
    bool fingerprint(engine::Fingerprint& fp) const override;
    // A shown text that moves changes every frame: the sleeping window wakes for it.
    double wake_in() const override { return moving_ && visible ? 0 : kNever; }

private:
    const engine::Image* resolve_font(engine::Engine* engine) const;
    void prepare(const engine::Image* font) const;
    std::vector<Glyph> layout() const;

    std::string text_ = kDefaultText;
    std::string character_set_;
    int visible_characters_ = -1;
    std::string font_path_;
    std::optional<engine::Image> font_image_;
    int char_w_ = 8, char_h_ = 8;

    // Rebuilt by every preparation.
    mutable bool dirty_ = true;
    // The font sheet's width the map was cut for (-1: none). A width, not the
    // picture: the engine may let a cached sheet go at a screen change.
    mutable int prepared_font_w_ = -1;
    mutable std::u32string drawn_;
    mutable std::unordered_map<char32_t, int> char_map_;
    mutable int cells_per_row_ = 0;
    mutable std::array<engine::Rgba, kColours> colours_{};

    // Whether the last drawing met a wave or a shake.
    mutable bool moving_ = false;
    uint64_t font_version_ = 0;  // counts the pictures of its own given to the control

    // Kept for the control's life.
    mutable bool animated_ = false;
    double clock_ = 0;
    uint64_t shake_seed_;
    uint64_t frames_ = 0;  // a shake draws afresh once per frame
};

// The code points of UTF-8 text; a byte that starts no valid character reads as
// U+FFFD.
std::u32string utf8_decode(const std::string& s);

}  // namespace nubra
