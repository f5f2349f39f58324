// The node tree a screen is drawn from: sprites, bitmap-font labels, bars, a
// one-line text field and free drawing. Positions are in pixels of the layer the
// node sits in; children are drawn after (above) their parent, in order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.hpp"

namespace nubra::engine {

class Engine;

// FNV-1a over what a node draws, so that an unchanged device is not drawn again.
struct Fingerprint {
    uint64_t h = 1469598103934665603ULL;
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
};

struct DrawContext {
    Engine& engine;
    Image& target;
    Rect clip;
    int ox = 0, oy = 0;  // pixel origin of the node's parent in the target
};

class Node {
public:
    virtual ~Node() = default;
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    double x = 0, y = 0;
    bool visible = true;
    std::string name;

    template <class T, class... A>
    T& add(A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *p;
        p->parent_ = this;
        children_.push_back(std::move(p));
        return ref;
    }
    void remove(Node* child);
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    Node* find(const std::string& child_name);  // depth-first by name

    // Per-frame advance of animations (dt in seconds), then the children.
    void update_tree(double dt);
    void draw_tree(DrawContext& ctx) const;
    // Depth-first text dump of what is shown, one line per visible node.
    void dump(std::string& out, int depth = 0) const;
    // Adds what the tree draws to `fp`; false when some node cannot tell (it draws
    // on its own, like a canvas) and must be drawn every frame.
    bool fingerprint_tree(Fingerprint& fp) const;
    // Seconds until some node of the tree changes on its own (an animation's next
    // step); 0 for a node that changes every frame, kNever when none will.
    double wake_in_tree() const;
    static constexpr double kNever = 1e9;

protected:
    virtual void update(double /*dt*/) {}
    virtual void draw(DrawContext& /*ctx*/, int /*px*/, int /*py*/) const {}
    virtual std::string describe() const { return "Node"; }
    // What this node alone draws, besides its position and visibility.
    virtual bool fingerprint(Fingerprint& /*fp*/) const { return true; }
    // Seconds until this node alone changes on its own (see wake_in_tree).
    virtual double wake_in() const { return kNever; }

private:
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

// A picture cut into a grid of frames; shows one frame. Frames count left to
// right, top to bottom.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string tex, int h = 1, int v = 1) : texture(std::move(tex)), hframes(h), vframes(v) {}

    std::string texture;  // "res/..." path
    int hframes = 1, vframes = 1;
    int frame = 0;
    bool centered = false;  // position names the frame's centre instead of its top-left
    bool flip_h = false;
    int scale = 1;  // whole-number enlargement of the frame, pixel for pixel
    Rgba modulate = kWhite;

    struct Animation {
        std::vector<int> frames;
        double fps = 4.0;
        bool loop = true;
    };
    std::map<std::string, Animation> animations;
    void play(const std::string& anim);  // restarts from its first frame
    void stop() { playing_.clear(); }
    const std::string& playing() const { return playing_; }
    bool finished() const { return finished_; }

protected:
    void update(double dt) override;
    void draw(DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;
    bool fingerprint(Fingerprint& fp) const override;
    double wake_in() const override;

private:
    std::string playing_;
    size_t anim_index_ = 0;
    double anim_time_ = 0;
    bool finished_ = false;
};

// Text in the device's 8 x 8 bitmap font (res/screen/font.png); wraps at `width`
// pixels when set, honours line breaks.
class Label : public Node {
public:
    Label() = default;
    explicit Label(std::string t) : text(std::move(t)) {}
    std::string text;
    Rgba color = kWhite;
    int width = 0;  // 0: no wrapping
    std::string font = "res/screen/font.png";

protected:
    void draw(DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;
    bool fingerprint(Fingerprint& fp) const override;
};

// A filled bar: `value` out of `max` of its width.
class Bar : public Node {
public:
    double value = 0, max = 100;
    int w = 40, h = 4;
    Rgba fg{40, 40, 40, 255}, bg{0, 0, 0, 0};

protected:
    void draw(DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;
    bool fingerprint(Fingerprint& fp) const override;
};

// One-line text entry: takes what is typed as it is (no filtering).
class TextField : public Node {
public:
    std::string text;
    std::string hint;
    int width = 144;
    Rgba color{34, 41, 28, 255};  // the LCD's ink
    Rgba hint_color{96, 110, 76, 255};

protected:
    void draw(DrawContext& ctx, int px, int py) const override;
    std::string describe() const override;
    bool fingerprint(Fingerprint& fp) const override;
};

// Drawing of its own (the bitmap text control, maps, effects).
class Canvas : public Node {
public:
    std::function<void(DrawContext&, int px, int py)> on_draw;
    std::function<void(double)> on_update;
    std::string label = "Canvas";

protected:
    void update(double dt) override {
        if (on_update) on_update(dt);
    }
    void draw(DrawContext& ctx, int px, int py) const override {
        if (on_draw) on_draw(ctx, px, py);
    }
    std::string describe() const override { return label; }
    bool fingerprint(Fingerprint&) const override { return false; }
    // It may draw something new every frame.
    double wake_in() const override { return on_update || on_draw ? 0 : kNever; }
};

// Draws `text` in the 8 x 8 font at (x, y); used by labels and the text field.
void draw_font_text(DrawContext& ctx, const std::string& font, const std::string& text, int x, int y, Rgba color,
                    int wrap_width);

}  // namespace nubra::engine
