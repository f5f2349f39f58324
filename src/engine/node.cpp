/*
 * Walks the node tree to update, draw, dump and fingerprint it, and implements the stock nodes.
 * Updating moves animations on, while drawing changes no node and hands each parent's pixel origin
 * down to its children. The fingerprint and wake walks serve a caller that wants to skip needless
 * frames: one sums up what would be drawn, the other finds the soonest animation step.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine.hpp"

namespace nubra::engine {

// Erasing the owning pointer destroys the child and everything below it, so pointers into that
// subtree dangle afterwards. Only direct children are searched; a node that is not one of them is
// left alone.
void Node::remove(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            children_.erase(it);
            return;
        }
    }
}

// Each child is tested before its own descendants, and the first match wins when names repeat. The
// node's own name is not tested.
Node* Node::find(const std::string& child_name) {
    for (auto& c : children_) {
        if (c->name == child_name) return c.get();
        if (Node* n = c->find(child_name)) return n;
    }
    return nullptr;
}

// Hidden nodes are advanced too. A child appended during this walk is reached in the same frame
// with the same dt, because the size is read again on each pass.
void Node::update_tree(double dt) {
    update(dt);
    // Index loop: an update may add children.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->update_tree(dt);
}

void Node::draw_tree(DrawContext& ctx) const {
    if (!visible) return;
    // Every level rounds by itself, so a child at 1.5 in a parent at 1.5 lands on pixel 4, not 3.
    // This keeps a child at a fixed pixel distance from its parent as the parent moves by
    // fractions.
    int px = ctx.ox + int(std::lround(x));
    int py = ctx.oy + int(std::lround(y));
    draw(ctx, px, py);
    if (children_.empty()) return;
    DrawContext child = ctx;
    child.ox = px;
    child.oy = py;
    for (const auto& c : children_) c->draw_tree(child);
}

void Node::dump(std::string& out, int depth) const {
    if (!visible) return;
    out.append(size_t(depth) * 2, ' ');
    out += describe();
    if (!name.empty()) out += " #" + name;
    out += " @" + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + "\n";
    for (const auto& c : children_) c->dump(out, depth + 1);
}

// A hidden node adds only its flag, so changes beneath it, even a canvas, do not call for a
// redraw. The child count keeps trees of different shape apart. After a false return the sum is
// incomplete and must not be compared.
bool Node::fingerprint_tree(Fingerprint& fp) const {
    fp.add(visible);
    if (!visible) return true;
    fp.add(x);
    fp.add(y);
    if (!fingerprint(fp)) return false;
    fp.add(children_.size());
    for (const auto& c : children_)
        if (!c->fingerprint_tree(fp)) return false;
    return true;
}

double Node::wake_in_tree() const {
    double t = wake_in();
    for (const auto& c : children_) t = std::min(t, c->wake_in_tree());
    return t;
}

// Sprite

double Sprite::wake_in() const {
    // These guards match those in update(), so no wake is asked for an animation that would not
    // advance. At 4 fps with 0.1 s already spent, the answer is 0.15.
    if (playing_.empty()) return kNever;
    auto it = animations.find(playing_);
    if (it == animations.end() || it->second.frames.empty() || it->second.fps <= 0) return kNever;
    return std::max(0.0, 1.0 / it->second.fps - anim_time_);
}

// The animation's name and timer are left out: only the frame they select reaches the picture.
bool Sprite::fingerprint(Fingerprint& fp) const {
    fp.add(texture);
    fp.add(hframes);
    fp.add(vframes);
    fp.add(frame);
    fp.add(centered);
    fp.add(flip_h);
    fp.add(scale);
    fp.add(modulate);
    return true;
}

// The first frame is set at once, so it shows before the next update. An unknown name still
// becomes the one playing but leaves the frame as it was.
void Sprite::play(const std::string& anim) {
    playing_ = anim;
    anim_index_ = 0;
    anim_time_ = 0;
    finished_ = false;
    auto it = animations.find(anim);
    if (it != animations.end() && !it->second.frames.empty()) frame = it->second.frames[0];
}

void Sprite::update(double dt) {
    if (playing_.empty()) return;
    auto it = animations.find(playing_);
    if (it == animations.end() || it->second.frames.empty() || it->second.fps <= 0) return;
    const Animation& a = it->second;
    anim_time_ += dt;
    double step = 1.0 / a.fps;
    // Catches up on several steps in a long frame and keeps the remainder, so the rate does not
    // drift: 0.6 s at 4 fps takes two steps and leaves 0.1.
    while (anim_time_ >= step) {
        anim_time_ -= step;
        if (anim_index_ + 1 < a.frames.size()) {
            ++anim_index_;
        } else if (a.loop) {
            anim_index_ = 0;
        } else {
            // Reached once the last frame has had its full step. That frame stays shown, and
            // clearing the name stops further updates and wakes.
            finished_ = true;
            playing_.clear();
            break;
        }
        frame = a.frames[anim_index_];
    }
}

void Sprite::draw(DrawContext& ctx, int px, int py) const {
    const Engine::Cell cell = ctx.engine.texture_cell(texture, hframes, vframes, frame);
    if (!cell.image) return;
    const Image* img = cell.image;
    const Rect src = cell.rect;
    const int fw = src.w, fh = src.h;
    // A scale outside 2 to 8 draws at plain size. Integer division repeats each source pixel: at
    // scale 3, columns 0 to 2 all read source column 0.
    if (scale > 1 && scale <= 8) {
        Image big(fw * scale, fh * scale);
        for (int y = 0; y < big.h; ++y)
            for (int x = 0; x < big.w; ++x) big.at(x, y) = img->at(src.x + x / scale, src.y + y / scale);
        int dx = centered ? px - big.w / 2 : px;
        int dy = centered ? py - big.h / 2 : py;
        blit(ctx.target, big, {0, 0, big.w, big.h}, dx, dy, modulate, flip_h, ctx.clip);
        return;
    }
    int dx = centered ? px - fw / 2 : px;
    int dy = centered ? py - fh / 2 : py;
    blit(ctx.target, *img, src, dx, dy, modulate, flip_h, ctx.clip);
}

std::string Sprite::describe() const {
    std::string s = "Sprite " + texture + " frame " + std::to_string(frame);
    if (flip_h) s += " flipped";
    return s;
}

// Labels and text

void draw_font_text(DrawContext& ctx, const std::string& font, const std::string& text, int x, int y, Rgba color,
                    int wrap_width) {
    const Image* img = ctx.engine.texture(font);
    if (!img) return;
    constexpr int cw = 8, ch = 8;
    int per_row = img->w / cw;
    // An image narrower than one cell would make the divisions below divide by zero.
    if (per_row <= 0) return;
    int cols = wrap_width > 0 ? std::max(1, wrap_width / cw) : 1 << 20;
    int col = 0, row = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            col = 0;
            ++row;
            continue;
        }
        if (c < 32 || c > 126) continue;  // outside the font: takes no room
        // Wrapping waits for the next character, so a line that exactly fills the width and is
        // followed by a line break leaves no blank row. It breaks between characters, not words.
        if (col >= cols) {
            col = 0;
            ++row;
        }
        // The font starts at the space: 'A' is cell 33, which with 16 cells per row is column 1,
        // row 2.
        int cell = c - 32;
        Rect src{(cell % per_row) * cw, (cell / per_row) * ch, cw, ch};
        blit(ctx.target, *img, src, x + col * cw, y + row * ch, color, false, ctx.clip);
        ++col;
    }
}

void Label::draw(DrawContext& ctx, int px, int py) const { draw_font_text(ctx, font, text, px, py, color, width); }

bool Label::fingerprint(Fingerprint& fp) const {
    fp.add(text);
    fp.add(color);
    fp.add(width);
    fp.add(font);
    return true;
}

// The raw value is hashed, so a change too small to move the bar's edge still counts as a change.
bool Bar::fingerprint(Fingerprint& fp) const {
    fp.add(value);
    fp.add(max);
    fp.add(w);
    fp.add(h);
    fp.add(fg);
    fp.add(bg);
    return true;
}

bool TextField::fingerprint(Fingerprint& fp) const {
    fp.add(text);
    fp.add(hint);
    fp.add(width);
    fp.add(color);
    fp.add(hint_color);
    return true;
}

std::string Label::describe() const { return "Label \"" + text + "\""; }

void Bar::draw(DrawContext& ctx, int px, int py) const {
    if (bg.a) fill_rect(ctx.target, {px, py, w, h}, bg, ctx.clip);
    double f = max > 0 ? value / max : 0;
    // A nan would pass through clamp, so it is turned into an empty bar first. 30 of 100 on a
    // width of 40 fills 12 pixels.
    if (!std::isfinite(f)) f = 0;
    f = std::clamp(f, 0.0, 1.0);
    fill_rect(ctx.target, {px, py, int(std::lround(w * f)), h}, fg, ctx.clip);
}

std::string Bar::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Bar %g/%g", value, max);
    return buf;
}

void TextField::draw(DrawContext& ctx, int px, int py) const {
    const std::string& shown = text.empty() ? hint : text;
    Rgba c = text.empty() ? hint_color : color;
    // One line: show the tail when the text is longer than the field.
    size_t fit = size_t(std::max(1, width / 8 - 1));
    std::string line;
    for (unsigned char ch : shown)
        if (ch >= 32 && ch <= 126) line += char(ch);
    // A width of 144 fits 17 characters: 18 cells less one left free for the caret.
    if (line.size() > fit) line = line.substr(line.size() - fit);
    draw_font_text(ctx, "res/screen/font.png", line, px, py, c, 0);
    if (ctx.engine.focused_text() == this) {
        // The hint is not typed text, so with nothing entered the caret sits at the start.
        int cx = px + int(text.empty() ? 0 : line.size()) * 8;
        fill_rect(ctx.target, {cx, py + 7, 7, 1}, color, ctx.clip);
    }
}

std::string TextField::describe() const { return "TextField \"" + text + "\" hint \"" + hint + "\""; }

}  // namespace nubra::engine
