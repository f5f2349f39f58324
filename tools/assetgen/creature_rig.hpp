// The figure a creature is drawn as: shapes in model units (a 32 x 32 frame,
// the ground at kGround) grouped into parts under the pose's transforms, the
// face and the pose's marks as decals on top; `render` paints it pixel by pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "creature.hpp"
#include "paint.hpp"

namespace nubra::assetgen::figure {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGround = 30.0;

// ---------------------------------------------------------------- geometry

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + b y + e, y' = c x + d y + f
    Pt apply(Pt p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.e + b * o.f + e, c * o.e + d * o.f + f};
    }
    Affine inverse() const {
        double det = a * d - b * c;
        if (std::fabs(det) < 1e-12) det = 1e-12;
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * e + ib * f), -(ic * e + id * f)};
    }
    double length_scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};
inline Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
inline Affine rotate(double t) { return {std::cos(t), -std::sin(t), std::sin(t), std::cos(t), 0, 0}; }
inline Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
inline Affine about(Pt p, const Affine& m) { return translate(p.x, p.y) * m * translate(-p.x, -p.y); }

struct Shape {
    enum Kind { Ellipse, Capsule, Poly } kind = Ellipse;
    double p[6]{};
    std::vector<Pt> pts;
    Affine inv;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // world box

    bool contains(double wx, double wy) const {
        if (wx < x0 || wx > x1 || wy < y0 || wy > y1) return false;
        Pt l = inv.apply({wx, wy});
        switch (kind) {
            case Ellipse: {
                double dx = (l.x - p[0]) / p[2], dy = (l.y - p[1]) / p[3];
                return dx * dx + dy * dy <= 1.0;
            }
            case Capsule: {
                double vx = p[3] - p[0], vy = p[4] - p[1], len2 = vx * vx + vy * vy;
                double t = len2 > 0 ? std::clamp(((l.x - p[0]) * vx + (l.y - p[1]) * vy) / len2, 0.0, 1.0) : 0.0;
                double dx = l.x - (p[0] + t * vx), dy = l.y - (p[1] + t * vy);
                double r = p[2] + t * (p[5] - p[2]);
                return dx * dx + dy * dy <= r * r;
            }
            case Poly: {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Pt& a = pts[i];
                    const Pt& b = pts[j];
                    if ((a.y > l.y) != (b.y > l.y) && l.x < (b.x - a.x) * (l.y - a.y) / (b.y - a.y) + a.x) in = !in;
                }
                return in;
            }
        }
        return false;
    }
};

enum PartFlag : unsigned {
    kShade = 1,    // light and shadow on its edges
    kLines = 2,    // a dark line where a part in front meets it
    kOutline = 4,  // counts for the outer outline
    kGhost = 8,    // translucent, no outline (shadows, glass wings)
    kFlat = 16,    // no gradient
    kUnder = 32,   // only where nothing else is (ground shadows)
};
constexpr unsigned kSolid = kShade | kLines | kOutline;

struct Part {
    std::vector<Shape> shapes;
    Rgba colour;
    int group = 0;
    unsigned flags = kSolid;
    int clip = -1;  // only where this part (drawn before) lies
};

enum class EyeStyle { Open, Happy, Closed, Wide, Angry, Sad, Half, Dizzy, KO, Determined, Squeeze };
enum class MouthStyle { None, Smile, Grin, Frown, Flat, O, Chew, Grit, Shout, Wide, Wavy, Tongue };
enum Extra : unsigned {
    kSparkle = 1,
    kSweat = 2,
    kTear = 4,
    kExclaim = 8,
    kAnger = 16,
    kStars = 32,
    kMotion = 64,
    kBlast = 128,
    kBlush = 256,
    kFood = 512,  // a morsel on the ground at the mouth
    kZzz = 1024,  // asleep
};

struct Posture {
    double dx = 0, dy = 0, lean = 0, squash = 1, lie = 0;
    double head_dy = 0, head_tilt = 0;
    double stride = 0, crouch = 0, arms = 0, reach = 0, tail = 0, ears = 0;
    double eat = 0;  // 0..1: the head down at the ground
    EyeStyle eyes = EyeStyle::Open;
    MouthStyle mouth = MouthStyle::Smile;
    unsigned extras = 0;
};

// Each pose as offsets from standing still, in the order of pose_names().
Posture posture_of(int pose);

// ---------------------------------------------------------------- the rig

enum class DecalKind {
    Eye,
    Mouth,
    Lash,
    Brow,
    Blush,
    Tear,
    Sweat,
    Sparkle,
    Exclaim,
    Anger,
    Stars,
    Motion,
    Blast,
    Food,
    Zzz,
    Light,
    Scar,
    Fang,
    Mark
};

struct Decal {
    DecalKind kind;
    Pt at;  // world
    int style = 0;
    bool far = false;
    Rgba colour{};
    double size = 1;
};

class Rig {
public:
    Affine xf;
    std::vector<Part> parts;
    std::vector<Decal> decals;

    void push(const Affine& m) {
        saved_.push_back(xf);
        xf = xf * m;
    }
    void pop() {
        xf = saved_.back();
        saved_.pop_back();
    }
    int part(Rgba c, int group, unsigned flags = kSolid, int clip = -1) {
        parts.push_back(Part{{}, c, group, flags, clip});
        return int(parts.size() - 1);
    }
    void ellipse(double cx, double cy, double rx, double ry) {
        Shape s;
        s.kind = Shape::Ellipse;
        s.p[0] = cx, s.p[1] = cy, s.p[2] = std::max(rx, 0.3), s.p[3] = std::max(ry, 0.3);
        finish(s, cx - rx, cy - ry, cx + rx, cy + ry);
    }
    void capsule(Pt a, double ra, Pt b, double rb) {
        Shape s;
        s.kind = Shape::Capsule;
        s.p[0] = a.x, s.p[1] = a.y, s.p[2] = ra, s.p[3] = b.x, s.p[4] = b.y, s.p[5] = rb;
        double r = std::max(ra, rb);
        finish(s, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
    }
    void poly(std::vector<Pt> pts) {
        if (pts.size() < 3) return;
        Shape s;
        s.kind = Shape::Poly;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto& p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        s.pts = std::move(pts);
        finish(s, x0, y0, x1, y1);
    }
    void decal(DecalKind k, Pt local, int style = 0, bool far = false, Rgba colour = {}, double size = 1) {
        decals.push_back({k, xf.apply(local), style, far, colour, size});
    }
    Pt world(Pt p) const { return xf.apply(p); }

private:
    void finish(Shape& s, double x0, double y0, double x1, double y1) {
        if (parts.empty()) return;
        s.inv = xf.inverse();
        Pt c[4] = {xf.apply({x0, y0}), xf.apply({x1, y0}), xf.apply({x0, y1}), xf.apply({x1, y1})};
        s.x0 = s.y0 = 1e9;
        s.x1 = s.y1 = -1e9;
        for (auto& q : c) {
            s.x0 = std::min(s.x0, q.x), s.y0 = std::min(s.y0, q.y), s.x1 = std::max(s.x1, q.x),
            s.y1 = std::max(s.y1, q.y);
        }
        parts.back().shapes.push_back(std::move(s));
    }
    std::vector<Affine> saved_;
};

// ---------------------------------------------------------------- rendering

struct Look {
    Rgba eye, mouth, inner, white, outline_glow;
    bool glow_outline = false;
    bool screen_eyes = false;  // robots: lit pixels on a dark screen
};

// The figure at `scale` pixels a model unit, with the pose's eyes and mouth.
Image render(const Rig& rig, int scale, const Look& look, EyeStyle eyes, MouthStyle mouth, int eye_kind);

}  // namespace nubra::assetgen::figure
