/*
 * Turns a string with inline codes into coloured, cell-sized glyphs and blits them from a font
 * sheet. The setters that affect preparation only mark the control dirty; glyphs() then rebuilds
 * the decoded text and the character map when needed and lays the result out. That layout also
 * records whether a wave or shake was met, which update() reads to run the clock and fingerprint()
 * reads to refuse a still picture. Preparation and layout work through mutable fields, so even
 * const drawing changes this state.
 */
#include "game/sprite_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace nubra {

using engine::Rgba;

const std::array<Rgba, SpriteText::kColours> SpriteText::kColourTable{{
    {255, 255, 255, 255},  // white
    {255, 255, 0, 255},    // yellow
    {0, 255, 0, 255},      // green
    {0, 0, 255, 255},      // blue
    {255, 0, 0, 255},      // red
    {154, 205, 50, 255},   // yellow green
    {165, 42, 42, 255},    // brown
    {160, 32, 240, 255},   // purple
    {240, 255, 255, 255},  // azure
    {245, 245, 220, 255},  // beige
    {255, 228, 196, 255},  // bisque
    {222, 184, 135, 255},  // burlywood
    {127, 255, 0, 255},    // chartreuse
}};

namespace {

// Codes are looked for only after a character misses the map, so a character set that contains
// this mark would print it as a glyph and switch the codes off.
constexpr char32_t kCodeMark = U'\u00ac';

uint64_t splitmix(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Every control shakes differently, the same way on every run.
uint64_t next_shake_seed() {
    // One counter serves every control, so a control's seed depends on how many were constructed
    // before it.
    static uint64_t counter = 0x5e7a11;
    return splitmix(counter);
}

std::string printable_ascii() {
    std::string s;
    // A character's place in this string is its cell number in the sheet: 'A' is 65 - 32 = cell
    // 33.
    for (char c = 32; c < 127; ++c) s += c;
    return s;
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

// A sequence that fails its checks keeps the defaults, U+FFFD and a length of one, so decoding
// resumes at the very next byte. The mark "¬" arrives as C2 AC and gives 0x02 << 6 | 0x2C = 0xAC.
std::u32string utf8_decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    // The bound is tested before the byte is read, so a sequence cut off by the end of the string
    // counts as invalid.
    auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b < 0xE0 && cont(i + 1)) {
            cp = char32_t(b & 0x1F) << 6 | char32_t(s[i + 1] & 0x3F);
            len = 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
            char32_t c = char32_t(b & 0x0F) << 12 | char32_t(s[i + 1] & 0x3F) << 6 | char32_t(s[i + 2] & 0x3F);
            // Overlong forms and surrogate halves are refused: E0 80 80 would give 0, and becomes
            // three U+FFFD instead.
            if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                cp = c;
                len = 3;
            }
        } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            char32_t c = char32_t(b & 0x07) << 18 | char32_t(s[i + 1] & 0x3F) << 12 | char32_t(s[i + 2] & 0x3F) << 6 |
                         char32_t(s[i + 3] & 0x3F);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                cp = c;
                len = 4;
            }
        }
        out += cp;
        i += len;
    }
    return out;
}

SpriteText::SpriteText() : character_set_(printable_ascii()), shake_seed_(next_shake_seed()) {}

void SpriteText::set_text(std::string t) {
    text_ = std::move(t);
    dirty_ = true;
}

void SpriteText::set_visible_characters(int n) {
    visible_characters_ = n;
    dirty_ = true;
}

void SpriteText::set_font_texture(std::string res_path) {
    font_path_ = std::move(res_path);
    // A picture of the control's own takes precedence in resolve_font(), so it has to go or the
    // new path would have no effect.
    font_image_.reset();
    dirty_ = true;
}

void SpriteText::set_font_image(engine::Image img) {
    font_image_ = std::move(img);
    font_path_.clear();
    ++font_version_;
    dirty_ = true;
}

void SpriteText::set_char_width(int w) {
    char_w_ = std::max(0, w);
    dirty_ = true;
}

void SpriteText::set_char_height(int h) {
    char_h_ = std::max(0, h);
    dirty_ = true;
}

const engine::Image* SpriteText::resolve_font(engine::Engine* engine) const {
    if (font_image_) return &*font_image_;
    if (font_path_.empty() || !engine) return nullptr;
    return engine->texture(font_path_);
}

void SpriteText::prepare(const engine::Image* font) const {
    dirty_ = false;
    // The same -1 stands for "no font" in glyphs(), so a control without a font is not prepared
    // again at every drawing.
    prepared_font_w_ = font ? font->w : -1;
    drawn_ = utf8_decode(text_);
    char_map_.clear();
    cells_per_row_ = 0;
    if (!font) return;
    // A cell of no width cuts nothing from the sheet: the map stays empty.
    if (char_w_ > 0) cells_per_row_ = font->w / char_w_;
    colours_ = kColourTable;
    // Leaving the map empty is what stops layout() before it divides by a cell size of zero; a
    // sheet narrower than one cell ends here too.
    if (char_w_ <= 0 || char_h_ <= 0 || cells_per_row_ <= 0) return;
    std::u32string set = utf8_decode(character_set_);
    for (size_t i = 0; i < set.size(); ++i) char_map_[set[i]] = int(i);  // a repeat takes its last place
}

std::vector<SpriteText::Glyph> SpriteText::layout() const {
    std::vector<Glyph> out;
    moving_ = false;
    if (char_map_.empty()) return out;
    const int cw = char_w_, ch = char_h_;
    // The last column that holds a whole cell: a width of 180 with cells of 8 gives 22 columns, so
    // 21.
    const int last_col = width / cw - 1;
    enum class Anim { None, Wave, Shake };
    int col = 0, row = 0, count = 0;
    Rgba colour = colours_[0];
    Anim anim = Anim::None;
    bool marked = false;
    // The state starts from the seed and the frame count, so laying out the same text twice within
    // a frame gives the same offsets.
    uint64_t shake = shake_seed_ ^ (frames_ * 0xD1B54A32D192ED03ULL);
    const std::u32string& t = drawn_;
    for (size_t p = 0; p < t.size(); ++p) {
        char32_t c = t[p];
        auto found = char_map_.find(c);
        if (found == char_map_.end()) {
            if (c == U'\n') {
                col = 0;
                ++row;
            } else if (c == U'\t') {
                col += tab_spaces;
                // A tab that passes the last column starts the next row at its left edge; the
                // spaces left over are not carried along.
                if (col > last_col) {
                    col = 0;
                    ++row;
                }
            } else if (c == kCodeMark && p + 1 < t.size()) {
                char32_t code = t[p + 1];
                // Both digits are required. "¬C04" selects red, and skipping three here plus the
                // loop's own step lands just after the 4; "¬C13" is past the table and shows
                // "C13".
                if (code == U'C' && p + 3 < t.size() && is_digit(t[p + 2]) && is_digit(t[p + 3])) {
                    int n = int(t[p + 2] - U'0') * 10 + int(t[p + 3] - U'0');
                    if (n < kColours) {
                        colour = colours_[size_t(n)];
                        p += 3;
                    }
                    // Otherwise only the mark goes: "C" and what follows are text.
                } else if (code == U'N') {
                    anim = Anim::None;
                    ++p;
                } else if (code == U'W') {
                    anim = Anim::Wave;
                    marked = true;
                    ++p;
                } else if (code == U'S') {
                    anim = Anim::Shake;
                    marked = true;
                    ++p;
                }
            }
            continue;
        }
        int cell = found->second;
        int ox = 0, oy = 0;
        if (anim == Anim::Wave) {
            // This equals cos(clock / ch + p), so neighbours stand one radian apart. At clock 0,
            // positions 0 to 3 get offsets 1, 1, 0 and -1.
            oy = int(std::lround(std::cos((clock_ + double(p) * ch) / ch)));
        } else if (anim == Anim::Shake) {
            ox = int(splitmix(shake) % 3) - 1;
            oy = int(splitmix(shake) % 3) - 1;
        }
        // Only mapped characters count towards the limit; codes, tabs and line breaks are free. A
        // limit of 0 shows nothing and a negative one shows everything.
        ++count;
        if (visible_characters_ >= 0 && count > visible_characters_) break;
        out.push_back({c, cell, col * cw + ox, row * ch + oy, colour, p});
        ++col;
        if (col > last_col) {
            col = 0;
            ++row;
            if (row * ch > height - ch) break;  // the next row would not fit
        }
    }
    // moving_ is decided afresh by each layout, while animated_ stays set, so the clock keeps
    // running after the text goes still. A code beyond the point where the loop stopped sets
    // neither.
    if (marked) animated_ = moving_ = true;
    return out;
}

std::vector<SpriteText::Glyph> SpriteText::glyphs(engine::Engine* engine) const {
    const engine::Image* font = resolve_font(engine);
    // Comparing widths also catches a sheet that became available, disappeared or changed size
    // without any setter being called.
    if (dirty_ || (font ? font->w : -1) != prepared_font_w_) prepare(font);
    return layout();
}

void SpriteText::update(double dt) {
    if (!animated_) {
        clock_ = 0;
        return;
    }
    // At the default speed of 60 and a cell height of 8, the wave advances 7.5 radians a second.
    clock_ += anim_speed * dt;
    ++frames_;
}

void SpriteText::draw(engine::DrawContext& ctx, int px, int py) const {
    const engine::Image* font = resolve_font(&ctx.engine);
    // This has to run before cells_per_row_ is read, since it may prepare the control and change
    // that value.
    std::vector<Glyph> gs = glyphs(&ctx.engine);
    if (!font || cells_per_row_ <= 0) return;
    for (const Glyph& g : gs) {
        // With 16 cells to a row, cell 33 is column 1 of row 2, cut from (8, 16) for cells of 8 by
        // 8.
        engine::Rect src{(g.cell % cells_per_row_) * char_w_, (g.cell / cells_per_row_) * char_h_, char_w_, char_h_};
        engine::blit(ctx.target, *font, src, px + g.x, py + g.y, g.colour, false, ctx.clip);
    }
}

bool SpriteText::fingerprint(engine::Fingerprint& fp) const {
    // A change since the last drawing is drawn by its fingerprint either way, and
    // that drawing tells whether the new text moves.
    if (moving_ && !dirty_) return false;
    // The character set is left out: it only counts from the next preparation, which
    // one of these brings.
    fp.add(text_);
    fp.add(visible_characters_);
    fp.add(font_path_);
    // Pictures of the control's own all have an empty path, so this count is what tells one from
    // the next.
    fp.add(font_version_);
    fp.add(char_w_);
    fp.add(char_h_);
    fp.add(width);
    fp.add(height);
    fp.add(tab_spaces);
    return true;
}

std::string SpriteText::describe() const { return "SpriteText \"" + text_ + "\""; }

}  // namespace nubra
