#include "creature.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "palette.hpp"

namespace nubra::assetgen {

const std::array<const char*, kPoseCount>& pose_names() {
    static const std::array<const char*, kPoseCount> names = {
        "idle",      "walk",   "joy",   "eat",    "upset", "pleased", "unbothered",  "sad",
        "surprised", "fierce", "ready", "strike", "blast", "dizzy",   "knocked out", "eyes shut"};
    return names;
}

const char* plan_name(Plan p) {
    switch (p) {
        case Plan::Quadruped: return "quadruped";
        case Plan::Bird: return "bird";
        case Plan::Swimmer: return "swimmer";
        case Plan::Biped: return "biped";
        case Plan::Blob: return "blob";
        case Plan::Insect: return "insect";
        case Plan::Reptile: return "reptile";
        case Plan::Mutant: return "mutant";
        case Plan::Dragon: return "dragon";
        case Plan::Serpent: return "serpent";
        case Plan::Robot: return "robot";
        case Plan::Wraith: return "wraith";
    }
    return "?";
}

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGround = 30.0;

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
Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
Affine rotate(double t) { return {std::cos(t), -std::sin(t), std::sin(t), std::cos(t), 0, 0}; }
Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
Affine about(Pt p, const Affine& m) { return translate(p.x, p.y) * m * translate(-p.x, -p.y); }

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
};

struct Posture {
    double dx = 0, dy = 0, lean = 0, squash = 1, lie = 0;
    double head_dy = 0, head_tilt = 0;
    double stride = 0, crouch = 0, arms = 0, reach = 0, tail = 0, ears = 0;
    EyeStyle eyes = EyeStyle::Open;
    MouthStyle mouth = MouthStyle::Smile;
    unsigned extras = 0;
};

Posture posture_of(int pose) {
    Posture p;
    switch (pose) {
        case 0: break;
        case 1:
            p.stride = 1;
            p.dy = -0.8;
            break;
        case 2:
            p.dy = -3;
            p.squash = 1.06;
            p.arms = 1;
            p.tail = 1;
            p.ears = 1;
            p.eyes = EyeStyle::Happy;
            p.mouth = MouthStyle::Grin;
            p.extras = kSparkle;
            break;
        case 3:
            p.head_dy = 1.8;
            p.lean = -0.06;
            p.eyes = EyeStyle::Happy;
            p.mouth = MouthStyle::Chew;
            p.extras = kBlush;
            p.arms = 0.3;
            break;
        case 4:
            p.head_tilt = 0.12;
            p.ears = -0.6;
            p.eyes = EyeStyle::Squeeze;
            p.mouth = MouthStyle::Frown;
            p.extras = kSweat;
            p.arms = -0.5;
            p.tail = -0.3;
            break;
        case 5:
            p.eyes = EyeStyle::Happy;
            p.mouth = MouthStyle::Smile;
            p.extras = kBlush;
            p.tail = 0.6;
            p.ears = 0.3;
            break;
        case 6:
            p.eyes = EyeStyle::Half;
            p.mouth = MouthStyle::Flat;
            p.head_tilt = -0.05;
            p.tail = -0.2;
            break;
        case 7:
            p.head_dy = 1.8;
            p.squash = 0.95;
            p.ears = -1;
            p.tail = -1;
            p.arms = -1;
            p.eyes = EyeStyle::Sad;
            p.mouth = MouthStyle::Frown;
            p.extras = kTear;
            break;
        case 8:
            p.dy = -1.2;
            p.squash = 1.08;
            p.ears = 1;
            p.arms = 0.7;
            p.eyes = EyeStyle::Wide;
            p.mouth = MouthStyle::O;
            p.extras = kExclaim;
            break;
        case 9:
            p.crouch = 0.45;
            p.lean = -0.1;
            p.tail = 1;
            p.ears = -0.2;
            p.eyes = EyeStyle::Angry;
            p.mouth = MouthStyle::Grit;
            p.extras = kAnger;
            p.reach = 0.25;
            break;
        case 10:
            p.crouch = 0.3;
            p.lean = -0.05;
            p.eyes = EyeStyle::Determined;
            p.mouth = MouthStyle::Flat;
            p.reach = 0.35;
            p.tail = 0.5;
            break;
        case 11:
            p.dx = -2.5;
            p.lean = -0.22;
            p.stride = 1.3;
            p.reach = 1;
            p.eyes = EyeStyle::Angry;
            p.mouth = MouthStyle::Shout;
            p.extras = kMotion;
            p.tail = 0.8;
            break;
        case 12:
            p.lean = 0.08;
            p.head_dy = -0.8;
            p.eyes = EyeStyle::Determined;
            p.mouth = MouthStyle::Wide;
            p.extras = kBlast;
            p.arms = 0.4;
            p.tail = 0.6;
            break;
        case 13:
            p.lean = 0.14;
            p.head_tilt = 0.22;
            p.eyes = EyeStyle::Dizzy;
            p.mouth = MouthStyle::Wavy;
            p.extras = kStars;
            p.ears = -0.4;
            p.arms = -0.3;
            break;
        case 14:
            p.lie = 1;
            p.ears = -1;
            p.tail = -1;
            p.arms = -1;
            p.eyes = EyeStyle::KO;
            p.mouth = MouthStyle::Tongue;
            break;
        default:
            p.crouch = 0.55;
            p.squash = 0.92;
            p.ears = -0.5;
            p.tail = -0.6;
            p.arms = -0.6;
            p.eyes = EyeStyle::Closed;
            p.mouth = MouthStyle::None;
            break;
    }
    return p;
}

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

void stamp(Image& img, int x, int y, int scale, Rgba c) {
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) blend(img, x * scale + i, y * scale + j, c);
}

struct Look {
    Rgba eye, mouth, inner, white, outline_glow;
    bool glow_outline = false;
    bool screen_eyes = false;  // robots: lit pixels on a dark screen
};

void draw_eye(Image& img, const Decal& d, int s, EyeStyle st, const Look& lk, int eye_kind) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    Rgba e = lk.eye, w = lk.white;
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    bool big = eye_kind == 1, tall = eye_kind == 3;
    bool fr = d.far;
    switch (st) {
        case EyeStyle::Open:
        case EyeStyle::Determined:
        case EyeStyle::Angry:
        case EyeStyle::Sad: {
            int wdt = fr ? 1 : 2, hgt = (big || tall) ? 3 : 2;
            if (eye_kind == 2) hgt = 2, wdt = 1;  // slit
            if (st == EyeStyle::Sad) {
                for (int i = 0; i < wdt; ++i) p(i, hgt - 1, e);
                if (hgt > 2)
                    for (int i = 0; i < wdt; ++i) p(i, hgt - 2, e);
            } else {
                for (int j = 0; j < hgt; ++j)
                    for (int i = 0; i < wdt; ++i) p(i, j, e);
                if (!fr && eye_kind != 2) p(0, 0, w);
                if (big && !fr) p(1, 2, w);
            }
            if (st == EyeStyle::Angry) {
                if (fr) {
                    p(-1, -1, e), p(0, -1, e);
                } else {
                    p(0, -1, e), p(1, -2, e), p(2, -2, e);
                }
            } else if (st == EyeStyle::Sad) {
                if (fr) {
                    p(-1, -1, e), p(0, -1, e);
                } else {
                    p(0, -2, e), p(1, -1, e), p(2, -1, e);
                }
            } else if (st == EyeStyle::Determined) {
                for (int i = -1; i <= wdt; ++i) p(i, -1, e);
            }
            break;
        }
        case EyeStyle::Happy:
            if (fr) {
                p(0, 1, e), p(1, 0, e);
            } else {
                p(0, 1, e), p(1, 0, e), p(2, 1, e);
            }
            break;
        case EyeStyle::Closed:
            if (fr) {
                p(0, 1, e), p(1, 1, e);
            } else {
                p(0, 1, e), p(1, 1, e), p(2, 1, e);
            }
            break;
        case EyeStyle::Wide: {
            int wdt = fr ? 2 : 3;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < wdt; ++i) p(i, j - 1, e);
            if (!fr) p(0, -1, w);
            break;
        }
        case EyeStyle::Half:
            for (int i = 0; i < (fr ? 1 : 2); ++i) {
                p(i, 1, e);
                p(i, 0, with_alpha(e, 110));
            }
            if (!fr) p(-1, 0, with_alpha(e, 110)), p(2, 0, with_alpha(e, 110));
            break;
        case EyeStyle::Dizzy:
            if (fr) {
                p(0, 0, e), p(1, 1, e), p(0, 2, e), p(1, 0, e);
            } else {
                p(0, 0, e), p(1, 0, e), p(2, 0, e), p(2, 1, e), p(2, 2, e), p(1, 2, e), p(0, 2, e), p(0, 1, e);
            }
            break;
        case EyeStyle::KO:
            if (fr) {
                p(0, 0, e), p(1, 1, e), p(0, 2, e), p(1, 0, e), p(1, 2, e);
            } else {
                p(0, 0, e), p(2, 0, e), p(1, 1, e), p(0, 2, e), p(2, 2, e);
            }
            break;
        case EyeStyle::Squeeze:
            if (fr) {
                p(1, 0, e), p(0, 1, e), p(1, 2, e);
            } else {
                p(0, 0, e), p(1, 1, e), p(0, 2, e);
            }
            break;
    }
}

void draw_mouth(Image& img, const Decal& d, int s, MouthStyle st, const Look& lk) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    Rgba m = lk.mouth, in = lk.inner, w = lk.white;
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    switch (st) {
        case MouthStyle::None: break;
        case MouthStyle::Smile: p(0, 0, m), p(1, 1, m), p(2, 0, m); break;
        case MouthStyle::Grin:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(3, 0, m), p(1, 1, in), p(2, 1, in), p(0, 1, m), p(3, 1, m),
                p(1, 2, m), p(2, 2, m);
            break;
        case MouthStyle::Frown: p(0, 1, m), p(1, 0, m), p(2, 1, m); break;
        case MouthStyle::Flat: p(0, 0, m), p(1, 0, m), p(2, 0, m); break;
        case MouthStyle::O: p(0, 0, m), p(1, 0, m), p(0, 1, m), p(1, 1, m); break;
        case MouthStyle::Chew:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(1, 2, m);
            break;
        case MouthStyle::Grit:
            p(0, 0, m), p(1, 0, w), p(2, 0, w), p(3, 0, m), p(0, 1, m), p(1, 1, m), p(2, 1, m), p(3, 1, m);
            break;
        case MouthStyle::Shout:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(1, 2, m);
            break;
        case MouthStyle::Wide:
            p(0, 0, m), p(1, 0, m), p(2, 0, m), p(0, 1, m), p(1, 1, in), p(2, 1, m), p(0, 2, m), p(1, 2, m), p(2, 2, m);
            break;
        case MouthStyle::Wavy: p(0, 1, m), p(1, 0, m), p(2, 1, m), p(3, 0, m); break;
        case MouthStyle::Tongue: p(0, 0, m), p(1, 0, m), p(2, 0, m), p(1, 1, in), p(1, 2, in); break;
    }
}

void draw_effect(Image& img, const Decal& d, int s) {
    int x = int(std::floor(d.at.x)), y = int(std::floor(d.at.y));
    auto p = [&](int dx, int dy, Rgba c) { stamp(img, x + dx, y + dy, s, c); };
    const Rgba blue = hex(0x68B8F0), yellow = hex(0xF8D838), red = hex(0xE83838), white = hex(0xFFFFFF);
    switch (d.kind) {
        case DecalKind::Lash: p(0, 0, d.colour); break;
        case DecalKind::Brow:
            p(0, 0, d.colour), p(1, 0, d.colour);
            if (!d.far) p(2, 0, d.colour);
            break;
        case DecalKind::Blush: p(0, 0, with_alpha(hex(0xF07890), 200)), p(1, 0, with_alpha(hex(0xF07890), 200)); break;
        case DecalKind::Tear: p(0, 0, blue), p(0, 1, blue), p(0, 2, with_alpha(blue, 160)); break;
        case DecalKind::Sweat: p(1, 0, blue), p(0, 1, blue), p(1, 1, white), p(0, 2, blue), p(1, 2, blue); break;
        case DecalKind::Sparkle:
            p(1, 0, yellow), p(0, 1, yellow), p(1, 1, white), p(2, 1, yellow), p(1, 2, yellow);
            p(5, 3, yellow);
            break;
        case DecalKind::Exclaim:
            for (int j = 0; j < 4; ++j) p(0, j, red), p(1, j, red);
            p(0, 5, red), p(1, 5, red);
            break;
        case DecalKind::Anger: p(0, 0, red), p(2, 0, red), p(1, 1, red), p(0, 2, red), p(2, 2, red); break;
        case DecalKind::Stars:
            p(0, 1, yellow), p(1, 0, yellow), p(1, 2, yellow), p(2, 1, yellow), p(4, -1, yellow), p(7, 1, yellow);
            break;
        case DecalKind::Motion:
            for (int i = 0; i < 5; ++i) p(i, 0, with_alpha(white, 220));
            for (int i = 0; i < 4; ++i) p(i + 2, 3, with_alpha(white, 200));
            for (int i = 0; i < 3; ++i) p(i, 6, with_alpha(white, 180));
            break;
        case DecalKind::Light: p(0, 0, d.colour); break;
        case DecalKind::Scar: p(0, 0, d.colour), p(1, 1, d.colour), p(2, 2, d.colour); break;
        case DecalKind::Fang: p(0, 0, white); break;
        case DecalKind::Mark:
            p(1, 0, d.colour), p(0, 1, d.colour), p(1, 1, d.colour), p(2, 1, d.colour), p(1, 2, d.colour);
            break;
        case DecalKind::Blast: {
            double cx = d.at.x * s, cy = d.at.y * s, r = d.size * s;
            fill_ellipse(img, cx, cy, r + s, r + s, with_alpha(d.colour, 90));
            fill_ellipse(img, cx, cy, r, r, d.colour);
            fill_ellipse(img, cx - r * 0.15, cy - r * 0.15, r * 0.5, r * 0.5, white);
            break;
        }
        default: break;
    }
}

Image render(const Rig& rig, int scale, const Look& look, EyeStyle eyes, MouthStyle mouth, int eye_kind) {
    const int S = 32 * scale;
    std::vector<int> owner(size_t(S) * S, -1);
    std::vector<int> top(rig.parts.size(), S), bottom(rig.parts.size(), 0);
    for (size_t pi = 0; pi < rig.parts.size(); ++pi) {
        const Part& part = rig.parts[pi];
        for (const auto& sh : part.shapes) {
            int px0 = std::max(0, int(std::floor(sh.x0 * scale))), px1 = std::min(S - 1, int(std::ceil(sh.x1 * scale)));
            int py0 = std::max(0, int(std::floor(sh.y0 * scale))), py1 = std::min(S - 1, int(std::ceil(sh.y1 * scale)));
            for (int y = py0; y <= py1; ++y)
                for (int x = px0; x <= px1; ++x) {
                    double wx = (x + 0.5) / scale, wy = (y + 0.5) / scale;
                    if (!sh.contains(wx, wy)) continue;
                    if ((part.flags & kUnder) && owner[size_t(y) * S + x] >= 0) continue;
                    if (owner[size_t(y) * S + x] >= 0 && (rig.parts[size_t(owner[size_t(y) * S + x])].flags & kUnder)) {
                        owner[size_t(y) * S + x] = -1;
                    }
                    if (part.clip >= 0 && owner[size_t(y) * S + x] != part.clip &&
                        !(owner[size_t(y) * S + x] >= 0 &&
                          rig.parts[size_t(owner[size_t(y) * S + x])].group == rig.parts[size_t(part.clip)].group))
                        continue;
                    owner[size_t(y) * S + x] = int(pi);
                    top[pi] = std::min(top[pi], y);
                    bottom[pi] = std::max(bottom[pi], y);
                }
        }
    }
    auto own = [&](int x, int y) { return (x < 0 || y < 0 || x >= S || y >= S) ? -1 : owner[size_t(y) * S + x]; };
    auto solid = [&](int o) { return o >= 0 && !(rig.parts[size_t(o)].flags & kGhost); };
    auto same_group = [&](int a, int b) {
        return a >= 0 && b >= 0 && rig.parts[size_t(a)].group == rig.parts[size_t(b)].group;
    };

    Image img(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            int o = own(x, y);
            if (o < 0) continue;
            const Part& part = rig.parts[size_t(o)];
            Rgba c = part.colour;
            if (part.flags & kGhost) {
                img.at(x, y) = c;
                continue;
            }
            if (!(part.flags & kFlat)) {
                // The lower part of a big shape in a darker tone, with a dithered seam:
                // few tones, as pixel art has them.
                double t = double(y - top[size_t(o)]) / std::max(1, bottom[size_t(o)] - top[size_t(o)]);
                bool low = t > 0.72 || (t > 0.6 && ((x + y) & 1));
                if (low && bottom[size_t(o)] - top[size_t(o)] >= 6 * scale) c = shade(c, 0.12);
            }
            if (part.flags & kShade) {
                auto edge = [&](int dx, int dy) { return !same_group(own(x + dx, y + dy), o); };
                bool b1 = edge(0, 1), r1 = edge(1, 0), t1 = edge(0, -1), l1 = edge(-1, 0);
                bool b2 = scale > 1 && edge(0, 2);
                if (b1 || (r1 && !t1))
                    c = shade(c, 0.3);
                else if (b2)
                    c = shade(c, 0.15);
                else if (t1 || (l1 && !b1))
                    c = light(c, 0.28);
            }
            if (part.flags & kLines) {
                const int nx[4] = {1, 0, -1, 0}, ny[4] = {0, 1, 0, -1};
                for (int k = 0; k < 4; ++k) {
                    int q = own(x + nx[k], y + ny[k]);
                    if (q > o && solid(q) && !same_group(q, o) && (rig.parts[size_t(q)].flags & kLines)) {
                        c = shade(part.colour, 0.55);
                        break;
                    }
                }
            }
            img.at(x, y) = c;
        }
    // Outer outline: a dark edge tinted by the part it hugs.
    Image lines = img;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            if (solid(own(x, y))) continue;
            int best = -1;
            const int nx[4] = {1, 0, -1, 0}, ny[4] = {0, 1, 0, -1};
            for (int k = 0; k < 4; ++k) {
                int q = own(x + nx[k], y + ny[k]);
                if (solid(q) && (rig.parts[size_t(q)].flags & kOutline)) best = std::max(best, q);
            }
            if (best < 0) continue;
            Rgba oc = look.glow_outline ? look.outline_glow : shade(rig.parts[size_t(best)].colour, 0.72);
            oc.a = 255;
            lines.at(x, y) = oc;
        }
    img = std::move(lines);

    for (const auto& d : rig.decals) {
        if (d.kind == DecalKind::Eye) {
            draw_eye(img, d, scale, eyes, look, eye_kind);
        } else if (d.kind == DecalKind::Mouth) {
            draw_mouth(img, d, scale, mouth, look);
        } else {
            draw_effect(img, d, scale);
        }
    }
    return img;
}

// ---------------------------------------------------------------- body plans

struct Build {
    const Genome& g;
    Posture ps;
    int gender;
    int form;
    Rig rig;
    Rgba main, accent, belly, dark, feet, horn, glow;
    // Anchors, in model units, that the family add-ons build on.
    Pt head{16, 12};
    double head_r = 5;
    Pt back{20, 16};  // top of the back
    Pt shoulder{12, 18};
    double body_top = 14;  // highest point of the body
    int body_part = -1, head_part = -1;
    bool has_horns = true;
    bool is_robot = false;

    Build(const Genome& gg, const Posture& p, int gen, int frm) : g(gg), ps(p), gender(gen), form(frm) {}

    int part(Rgba c, int group, unsigned flags = kSolid, int clip = -1) { return rig.part(c, group, flags, clip); }

    // ---- shared pieces

    void face(Pt h, double r, Pt mouth_at) {
        Pt near_eye{h.x - 0.22 * r, h.y - 0.2 * r};
        Pt far_eye{h.x - 0.78 * r, h.y - 0.25 * r};
        rig.decal(DecalKind::Eye, far_eye, 0, true);
        rig.decal(DecalKind::Eye, near_eye, 0, false);
        if (gender == 1 && !is_robot && ps.eyes != EyeStyle::KO)
            rig.decal(DecalKind::Lash, {near_eye.x + 2.0, near_eye.y - 1.0}, 0, false, dark);
        rig.decal(DecalKind::Mouth, mouth_at);
        if (gender == 1 && !is_robot)
            rig.decal(DecalKind::Light, {near_eye.x + 2.2, near_eye.y + 2.0}, 0, false, accent);
        if (ps.extras & kBlush) rig.decal(DecalKind::Blush, {near_eye.x + 0.5, near_eye.y + 2.6});
        if (ps.extras & kTear) rig.decal(DecalKind::Tear, {near_eye.x + 0.5, near_eye.y + 2.0});
        if (ps.extras & kSweat) rig.decal(DecalKind::Sweat, {h.x + r * 0.75, h.y - r * 0.6});
        if (ps.extras & kAnger) rig.decal(DecalKind::Anger, {h.x + r * 0.45, h.y - r * 1.05});
        if (ps.extras & kExclaim) rig.decal(DecalKind::Exclaim, {h.x + r * 0.7, h.y - r - 6.5});
        if (ps.extras & kStars) rig.decal(DecalKind::Stars, {h.x - r * 0.6, h.y - r - 2.5});
        if (ps.extras & kSparkle) rig.decal(DecalKind::Sparkle, {h.x - r - 3.5, h.y - r - 1.0});
        if (ps.extras & kBlast) rig.decal(DecalKind::Blast, {mouth_at.x - 3.8, mouth_at.y + 0.5}, 0, false, glow, 2.6);
        if (form == 3 && !is_robot)
            rig.decal(DecalKind::Scar, {near_eye.x - 0.5, near_eye.y - 1.5}, 0, false, shade(main, 0.6));
        if (form == 2 && !is_robot && ps.eyes != EyeStyle::Angry && ps.eyes != EyeStyle::Sad) {
            rig.decal(DecalKind::Brow, {near_eye.x - 0.5, near_eye.y - 1.6}, 0, false, hex(0xF0F0EC));
            rig.decal(DecalKind::Brow, {far_eye.x - 0.8, far_eye.y - 1.6}, 1, true, hex(0xF0F0EC));
        }
        if (g.info.family == "Primal" && ps.mouth != MouthStyle::None)
            rig.decal(DecalKind::Fang, {mouth_at.x + 1, mouth_at.y + 1});
        if (g.info.family == "Otherworld") rig.decal(DecalKind::Mark, {h.x - 0.45 * r, h.y - 0.85 * r}, 0, false, glow);
    }

    void ear(Pt base, double r, bool far, double droop) {
        Rgba c = far ? shade(main, 0.18) : main;
        Rgba in = mix(accent, hex(0xF0A0B0), 0.35);
        double perk = 1.0 + 0.25 * ps.ears;
        double tilt = droop * 0.9 + (far ? -0.25 : 0.15);
        rig.push(about(base, rotate(tilt)));
        switch (g.ears) {
            case 1: {  // pointed
                part(c, 10 + far);
                rig.poly({{base.x - 0.42 * r, base.y + 0.3},
                          {base.x + 0.42 * r, base.y + 0.3},
                          {base.x + 0.1 * r, base.y - 1.0 * r * perk}});
                if (!far) {
                    part(in, 10, kFlat);
                    rig.poly({{base.x - 0.2 * r, base.y},
                              {base.x + 0.22 * r, base.y},
                              {base.x + 0.08 * r, base.y - 0.6 * r * perk}});
                }
                break;
            }
            case 2:  // round
                part(c, 10 + far);
                rig.ellipse(base.x, base.y - 0.25 * r, 0.4 * r, 0.36 * r * perk);
                if (!far) {
                    part(in, 10, kFlat);
                    rig.ellipse(base.x, base.y - 0.22 * r, 0.2 * r, 0.18 * r);
                }
                break;
            case 3:  // long
                part(c, 10 + far);
                rig.capsule({base.x, base.y}, 0.28 * r, {base.x + 0.35 * r, base.y - 1.45 * r * perk}, 0.3 * r);
                if (!far) {
                    part(in, 10, kFlat);
                    rig.capsule({base.x + 0.05 * r, base.y - 0.2 * r}, 0.1 * r,
                                {base.x + 0.33 * r, base.y - 1.3 * r * perk}, 0.12 * r);
                }
                break;
            case 4:  // floppy
                part(far ? shade(accent, 0.18) : accent, 10 + far);
                rig.capsule({base.x, base.y}, 0.3 * r, {base.x + 0.45 * r, base.y + 0.9 * r}, 0.34 * r);
                break;
            case 5:  // fin
                part(far ? shade(accent, 0.18) : accent, 10 + far);
                rig.poly({{base.x - 0.3 * r, base.y + 0.2},
                          {base.x + 0.5 * r, base.y + 0.3},
                          {base.x + 0.9 * r, base.y - 0.8 * r * perk}});
                break;
            case 6:  // feeler
                part(c, 10 + far);
                rig.capsule({base.x, base.y}, 0.1 * r + 0.3, {base.x + 0.25 * r, base.y - 1.2 * r * perk}, 0.35);
                part(glow, 10 + far);
                rig.ellipse(base.x + 0.25 * r, base.y - 1.25 * r * perk, 0.28 * r, 0.28 * r);
                break;
            case 7:  // tuft
                part(accent, 10 + far);
                rig.poly({{base.x - 0.3 * r, base.y + 0.3},
                          {base.x + 0.3 * r, base.y + 0.3},
                          {base.x - 0.05 * r, base.y - 0.7 * r * perk}});
                rig.poly({{base.x, base.y + 0.3},
                          {base.x + 0.55 * r, base.y + 0.3},
                          {base.x + 0.45 * r, base.y - 0.5 * r * perk}});
                break;
            default: break;
        }
        rig.pop();
    }

    void ears_on(Pt h, double r, bool front) {
        if (g.ears == 0) return;
        double droop = std::max(0.0, -ps.ears);
        if (!front)
            ear({h.x - 0.3 * r, h.y - 0.72 * r}, r, true, -droop * 0.6);
        else
            ear({h.x + 0.3 * r, h.y - 0.7 * r}, r, false, droop);
    }

    void horns_on(Pt h, double r) {
        if (!has_horns || g.horns == 0) return;
        double k = g.stage <= 1 ? 0.0 : g.stage == 2 ? 0.65 : 1.0;
        if (form == 0) k = 0;
        if (k <= 0) return;
        part(horn, 20);
        switch (g.horns) {
            case 1:
                rig.poly({{h.x - 0.55 * r, h.y - 0.55 * r},
                          {h.x - 0.05 * r, h.y - 0.75 * r},
                          {h.x - 0.55 * r, h.y - (0.75 + 0.9 * k) * r}});
                break;
            case 2:
                rig.capsule({h.x + 0.05 * r, h.y - 0.75 * r}, 0.22 * r, {h.x + 0.45 * r, h.y - (0.9 + 0.75 * k) * r},
                            0.08 * r);
                rig.capsule({h.x - 0.45 * r, h.y - 0.8 * r}, 0.2 * r, {h.x - 0.3 * r, h.y - (0.95 + 0.7 * k) * r},
                            0.08 * r);
                break;
            case 3:
                rig.capsule({h.x + 0.1 * r, h.y - 0.8 * r}, 0.14 * r, {h.x + 0.5 * r, h.y - (1.0 + 0.9 * k) * r},
                            0.1 * r);
                rig.capsule({h.x + 0.3 * r, h.y - (0.95 + 0.5 * k) * r}, 0.1 * r,
                            {h.x + 0.85 * r, h.y - (1.05 + 0.6 * k) * r}, 0.08 * r);
                rig.capsule({h.x + 0.4 * r, h.y - (1.0 + 0.8 * k) * r}, 0.08 * r,
                            {h.x + 0.1 * r, h.y - (1.2 + 1.0 * k) * r}, 0.07 * r);
                break;
            default:  // crest
                for (int i = 0; i < 3; ++i) {
                    double x = h.x - 0.3 * r + i * 0.45 * r;
                    rig.poly({{x - 0.25 * r, h.y - 0.8 * r},
                              {x + 0.25 * r, h.y - 0.75 * r},
                              {x + 0.15 * r, h.y - (1.0 + 0.6 * k) * r}});
                }
        }
    }

    void snout_on(Pt h, double r, Pt& mouth) {
        mouth = {h.x - 0.72 * r, h.y + 0.38 * r};
        switch (g.snout) {
            case 1:
                part(g.pattern == 4 ? belly : main, 1);
                rig.ellipse(h.x - 0.72 * r, h.y + 0.3 * r, 0.48 * r, 0.36 * r);
                part(dark, 1, kFlat);
                rig.ellipse(h.x - 1.12 * r, h.y + 0.12 * r, 0.16 * r + 0.25, 0.13 * r + 0.25);
                mouth = {h.x - 1.0 * r, h.y + 0.5 * r};
                break;
            case 2:
                part(g.pattern == 4 ? belly : main, 1);
                rig.ellipse(h.x - 0.95 * r, h.y + 0.32 * r, 0.72 * r, 0.34 * r);
                part(dark, 1, kFlat);
                rig.ellipse(h.x - 1.58 * r, h.y + 0.15 * r, 0.13 * r + 0.25, 0.12 * r + 0.25);
                mouth = {h.x - 1.3 * r, h.y + 0.52 * r};
                break;
            case 3:  // beak
                part(horn, 21);
                rig.poly({{h.x - 0.6 * r, h.y - 0.05 * r},
                          {h.x - 0.55 * r, h.y + 0.55 * r},
                          {h.x - 1.5 * r, h.y + 0.3 * r}});
                mouth = {h.x - 1.0 * r, h.y + 0.32 * r};
                break;
            default: break;
        }
    }

    void head_on(Pt h, double r, bool with_snout = true) {
        head = h;
        head_r = r;
        rig.push(about(h, rotate(ps.head_tilt)));
        ears_on(h, r, false);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r, r * 0.94);
        if (g.pattern == 4) {
            part(accent, 1, kShade | kFlat, head_part);
            rig.ellipse(h.x - 0.55 * r, h.y - 0.2 * r, 0.55 * r, 0.4 * r);
        }
        if (g.info.family == "Extinct") {
            part(light(horn, 0.3), 1, kShade, head_part);
            rig.ellipse(h.x - 0.2 * r, h.y - 0.65 * r, 0.8 * r, 0.35 * r);
        }
        Pt mouth;
        if (with_snout)
            snout_on(h, r, mouth);
        else
            mouth = {h.x - 0.72 * r, h.y + 0.38 * r};
        horns_on(h, r);
        ears_on(h, r, true);
        face(h, r, mouth);
        rig.pop();
    }

    void tail_on(Pt base, double len, double thick) {
        if (g.tail == 0) return;
        double up = ps.tail;
        rig.push(about(base, rotate(-0.55 * up)));
        Pt tip{base.x + len * 0.75, base.y - len * 0.6};
        Rgba tipc = (gender == 1) ? light(accent, 0.25) : accent;
        switch (g.tail) {
            case 1:
                part(main, 30);
                rig.capsule(base, thick, tip, thick * 0.5);
                part(tipc, 30);
                rig.ellipse(tip.x, tip.y, thick * 0.9 + 0.3, thick * 0.9 + 0.3);
                break;
            case 2:
                part(main, 30);
                rig.capsule(base, thick, {base.x + len * 0.3, base.y - len * 0.25}, thick);
                rig.push(about(tip, rotate(-0.6)));
                rig.ellipse(tip.x - len * 0.15, tip.y + len * 0.1, len * 0.55, len * 0.32);
                rig.pop();
                part(tipc, 30, kSolid, int(rig.parts.size() - 1));
                rig.ellipse(tip.x + len * 0.1, tip.y - len * 0.12, len * 0.3, len * 0.25);
                break;
            case 3:
                part(main, 30);
                rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8);
                rig.capsule({base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8,
                            {base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7);
                rig.capsule({base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7,
                            {base.x + len * 0.4, base.y - len * 0.8}, thick * 0.6);
                break;
            case 4:
                part(main, 30);
                rig.capsule(base, thick * 1.2, tip, thick * 0.7);
                part(horn, 31);
                rig.ellipse(tip.x, tip.y, thick * 1.4, thick * 1.2);
                rig.poly(
                    {{tip.x - 0.5, tip.y - thick}, {tip.x + 0.8, tip.y - thick}, {tip.x + 0.2, tip.y - thick * 2.6}});
                break;
            case 5:
                part(main, 30);
                rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.6);
                part(accent, 31);
                rig.poly({{base.x + len * 0.5, base.y - len * 0.2},
                          {base.x + len * 1.05, base.y - len * 0.75},
                          {base.x + len * 0.95, base.y + len * 0.25}});
                break;
            case 6: {
                part(main, 30);
                rig.capsule(base, thick, tip, thick * 0.55);
                part(glow, 31, kShade | kOutline);
                rig.poly({{tip.x - thick * 1.4, tip.y + 0.5},
                          {tip.x + thick * 1.4, tip.y + 0.5},
                          {tip.x + thick * 0.6, tip.y - thick * 3.5},
                          {tip.x, tip.y - thick * 1.8},
                          {tip.x - thick * 0.8, tip.y - thick * 3.0}});
                break;
            }
            default:
                part(main, 30);
                rig.capsule(base, thick, tip, thick * 0.6);
                part(accent, 31);
                rig.push(about(tip, rotate(-0.7)));
                rig.ellipse(tip.x + thick, tip.y, thick * 2.0, thick * 1.1);
                rig.pop();
        }
        rig.pop();
    }

    void back_on(Pt from, Pt to, int n, double h, bool over_body = false) {
        // Spikes, plates or crystals along the line of the back.
        if (g.back == 4) {
            if (!over_body) return;
            // A dome of shell over the back, young ones included.
            double cx = (from.x + to.x) / 2 + 0.5, cy = (from.y + to.y) / 2 + h * 0.3;
            double rx = std::max(3.0, (to.x - from.x) * 0.62 + 1.5), ry = h * 1.25 + 1.5;
            int dome = part(accent, 40);
            rig.ellipse(cx, cy, rx, ry);
            part(shade(accent, 0.3), 40, kFlat, dome);
            for (int i = -1; i <= 1; ++i)
                rig.capsule({cx + i * rx * 0.45, cy - ry}, 0.45, {cx + i * rx * 0.5, cy + ry}, 0.45);
            rig.capsule({cx - rx, cy + ry * 0.1}, 0.45, {cx + rx, cy + ry * 0.1}, 0.45);
            return;
        }
        if (g.back == 0 || form == 0 || g.stage <= 1) return;
        Rgba c = g.back == 3 ? glow : g.back == 2 ? accent : horn;
        part(c, 40, g.back == 3 ? (kShade | kOutline) : kSolid);
        for (int i = 0; i < n; ++i) {
            double t = n == 1 ? 0.5 : double(i) / (n - 1);
            Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            double hh = h * (0.7 + 0.5 * std::sin(t * kPi));
            if (g.back == 3) {  // crystals lean back
                rig.poly({{p.x - 0.9, p.y + 0.8},
                          {p.x + 0.9, p.y + 0.8},
                          {p.x + 1.6, p.y - hh},
                          {p.x + 0.4, p.y - hh - 1.0}});
            } else if (g.back == 2) {  // plates
                rig.ellipse(p.x, p.y - hh * 0.4, 1.3, hh * 0.6);
            } else {
                rig.poly({{p.x - 1.1, p.y + 0.8}, {p.x + 1.1, p.y + 0.8}, {p.x + 0.5, p.y - hh}});
            }
        }
    }

    void wings_on(Pt shoulder_pt, double span, bool far) {
        double flap = ps.arms;  // joy raises them, sorrow folds them
        double lift = -0.35 - 0.45 * flap;
        rig.push(about(shoulder_pt, rotate(lift * (far ? 0.8 : 1.0))));
        Rgba bone = far ? shade(main, 0.2) : main;
        Rgba skin = far ? shade(mix(accent, hex(0xFFFFFF), 0.25), 0.2) : mix(accent, hex(0xFFFFFF), 0.25);
        double dx = far ? -1.5 : 0;
        part(skin, far ? 50 : 51);
        rig.poly({{shoulder_pt.x + dx, shoulder_pt.y},
                  {shoulder_pt.x + span * 0.55 + dx, shoulder_pt.y - span * 0.9},
                  {shoulder_pt.x + span * 1.05 + dx, shoulder_pt.y - span * 0.55},
                  {shoulder_pt.x + span * 0.85 + dx, shoulder_pt.y - span * 0.2},
                  {shoulder_pt.x + span * 0.7 + dx, shoulder_pt.y + span * 0.05},
                  {shoulder_pt.x + span * 0.45 + dx, shoulder_pt.y - span * 0.05}});
        part(bone, far ? 50 : 51);
        rig.capsule({shoulder_pt.x + dx, shoulder_pt.y}, 0.8,
                    {shoulder_pt.x + span * 0.55 + dx, shoulder_pt.y - span * 0.9}, 0.5);
        rig.capsule({shoulder_pt.x + span * 0.55 + dx, shoulder_pt.y - span * 0.9}, 0.5,
                    {shoulder_pt.x + span * 1.05 + dx, shoulder_pt.y - span * 0.55}, 0.35);
        rig.pop();
    }

    void shadow_on(double x, double w) {
        shadow_x = x;
        shadow_w = w;
    }
    double shadow_x = 0, shadow_w = 0;
    Affine pose_xf;  // the pose's whole-body motion

    // ---- plans

    void quadruped(bool dragon) {
        double L = 6.0 * g.legs * (g.stage <= 1 ? 0.72 : 1.0);
        double rx = 8.0 * g.body_w, ry = 5.0 * g.body_h;
        double crouch = ps.crouch * L * 0.45;
        double cx = 17.5, cy = kGround - L - ry * 0.45 + crouch;
        double r = 4.9 * g.head * (g.stage <= 1 ? 1.25 : g.stage == 2 ? 1.08 : 1.0);
        Pt h{cx - rx * 0.85 - r * 0.3, cy - ry * 0.85 - r * 0.35 + ps.head_dy - crouch * 0.3};
        double s = ps.stride, thick = (g.stage <= 1 ? 1.35 : 1.7) * std::sqrt(g.body_w);
        double fx = cx - rx * 0.55, bx = cx + rx * 0.55, hip = cy + ry * 0.3;
        auto leg = [&](double x, double swing, bool far) {
            double lift = swing < 0 ? std::min(1.4, -swing * 0.6) : 0.0;
            Pt foot{x + swing, kGround - 1.1 - lift};
            Pt knee{x + swing * 0.4 - ps.crouch * 1.5, (hip + foot.y) / 2};
            Rgba c = far ? shade(main, 0.2) : main;
            part(c, far ? 60 : 61);
            rig.capsule({x, hip}, thick, knee, thick * 0.9);
            rig.capsule(knee, thick * 0.9, foot, thick * 0.85);
            part(far ? shade(feet, 0.2) : feet, far ? 60 : 61);
            rig.ellipse(foot.x - 0.5, foot.y + 0.2, thick * 1.25, thick * 0.75);
        };
        if (dragon) wings_on({cx - rx * 0.1, cy - ry * 0.7}, 9.0 * std::sqrt(g.size), true);
        leg(fx + 1.3, 2.0 * s, true);
        leg(bx + 1.3, -2.0 * s, true);
        tail_on({cx + rx * 0.85, cy - ry * 0.2}, 6.0 * (g.stage <= 1 ? 0.8 : 1.0), 1.1);
        back_on({cx - rx * 0.4, cy - ry * 0.85}, {cx + rx * 0.6, cy - ry * 0.75}, 3, 2.4);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        rig.capsule({cx - rx * 0.55, cy - ry * 0.1}, ry * 0.6, {h.x + r * 0.25, h.y + r * 0.35}, r * 0.52);
        body_pattern(cx, cy, rx, ry);
        if (g.back == 4) back_on({cx - rx * 0.5, cy - ry * 0.7}, {cx + rx * 0.75, cy - ry * 0.6}, 3, 2.6, true);
        leg(fx, -2.0 * s, false);
        leg(bx, 2.0 * s, false);
        if (dragon) wings_on({cx - rx * 0.05, cy - ry * 0.75}, 9.5 * std::sqrt(g.size), false);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.5, cy - ry * 0.6};
        body_top = cy - ry;
        head_on(h, r);
    }

    void body_pattern(double cx, double cy, double rx, double ry) {
        int clip = body_part;
        switch (g.pattern) {
            case 1:
                part(belly, 2, kShade | kFlat, clip);
                rig.ellipse(cx - rx * 0.1, cy + ry * 0.55, rx * 0.75, ry * 0.6);
                break;
            case 2: {
                part(accent, 2, kFlat, clip);
                Dice d(g.seed ^ 0x5107);
                for (int i = 0; i < 4; ++i)
                    rig.ellipse(cx + d.real(-0.6, 0.6) * rx, cy + d.real(-0.7, 0.1) * ry, 1.2, 1.0);
                break;
            }
            case 3:
                part(accent, 2, kFlat, clip);
                for (int i = -1; i <= 1; ++i)
                    rig.poly({{cx + i * rx * 0.45 - 1.0, cy - ry - 1},
                              {cx + i * rx * 0.45 + 1.0, cy - ry - 1},
                              {cx + i * rx * 0.45 + 0.2, cy + ry * 0.2},
                              {cx + i * rx * 0.45 - 0.8, cy + ry * 0.2}});
                break;
            case 5:
                part(accent, 2, kShade | kFlat, clip);
                rig.ellipse(cx + rx * 0.1, cy - ry * 0.75, rx * 1.05, ry * 0.6);
                break;
            default: break;
        }
    }

    void biped(bool reptile, bool bird) {
        double L = 6.2 * g.legs * (g.stage <= 1 ? 0.7 : 1.0);
        double rx = 5.0 * g.body_w, ry = 6.0 * g.body_h * (g.stage <= 1 ? 0.85 : 1.0);
        double crouch = ps.crouch * 3.0;
        double hipy = kGround - L + crouch;
        double cx = 16.5, cy = hipy - ry * 0.5;
        double r = 5.2 * g.head * (g.stage <= 1 ? 1.22 : g.stage == 2 ? 1.06 : 1.0);
        if (reptile) r *= 0.92;
        Pt h{cx - 0.8 - (reptile ? 1.5 : 0), cy - ry - r * 0.55 + ps.head_dy};
        double s = ps.stride, thick = (reptile ? 1.9 : bird ? 0.9 : 1.6) * std::sqrt(g.body_w);
        double lean = reptile ? -0.1 : 0;
        rig.push(about({cx, hipy}, rotate(lean)));
        auto leg = [&](double x, double swing, bool far) {
            double lift = swing < 0 ? std::min(1.5, -swing * 0.5) : 0.0;
            Pt foot{x + swing, kGround - 1.0 - lift};
            Pt knee{x + swing * 0.3 - ps.crouch * 2.0, (hipy + foot.y) / 2};
            Rgba c = far ? shade(main, 0.2) : main;
            if (bird) c = far ? shade(horn, 0.2) : horn;
            part(c, far ? 60 : 61);
            rig.capsule({x, hipy}, thick * 1.1, knee, thick);
            rig.capsule(knee, thick, foot, thick * 0.9);
            part(far ? shade(feet, 0.2) : feet, far ? 60 : 61);
            rig.ellipse(foot.x - 0.7, foot.y + 0.2, thick * 1.45, thick * 0.75);
        };
        auto arm = [&](Pt sh, bool far) {
            double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
            Pt hand{sh.x - 1.0 - 6.0 * reach,
                    sh.y + 4.8 - 9.0 * std::max(0.0, up) * (1 - reach) + 1.0 * std::min(0.0, up)};
            if (up > 0.5) hand.x -= 0.5;
            Pt elbow{(sh.x + hand.x) / 2 + 0.8, (sh.y + hand.y) / 2 + (up > 0 ? -0.3 : 0.6)};
            Rgba c = far ? shade(main, 0.2) : main;
            if (bird) {
                part(far ? shade(accent, 0.2) : accent, far ? 62 : 63);
                rig.push(about(sh, rotate(-0.9 * up - 0.2 - 1.2 * reach)));
                rig.poly({{sh.x - 0.5, sh.y - 1.0},
                          {sh.x + 1.5, sh.y - 0.5},
                          {sh.x + 2.0, sh.y + 6.5},
                          {sh.x - 0.2, sh.y + 5.0}});
                rig.pop();
                return;
            }
            part(c, far ? 62 : 63);
            rig.capsule(sh, thick * 0.85, elbow, thick * 0.75);
            rig.capsule(elbow, thick * 0.75, hand, thick * 0.75);
            part(far ? shade(feet, 0.2) : feet, far ? 62 : 63);
            rig.ellipse(hand.x, hand.y, thick * 0.95, thick * 0.9);
        };
        Pt sh_near{cx + rx * 0.15, cy - ry * 0.55}, sh_far{cx - rx * 0.75, cy - ry * 0.6};
        arm(sh_far, true);
        leg(cx - 2.0, 2.2 * s, true);
        if (reptile) {
            part(main, 30);
            double tl = 9.0 * g.size;
            rig.capsule({cx + rx * 0.4, cy + ry * 0.45}, 2.4, {cx + tl * 0.6, kGround - 2.2 - ps.tail * 1.2}, 1.4);
            rig.capsule({cx + tl * 0.6, kGround - 2.2 - ps.tail * 1.2}, 1.4, {cx + tl, kGround - 1.0 - ps.tail * 2.5},
                        0.6);
        } else if (bird) {
            part(accent, 30);
            double t = ps.tail;
            for (int i = 0; i < 3; ++i)
                rig.capsule({cx + rx * 0.6, cy + ry * 0.4}, 1.0,
                            {cx + rx * 0.6 + 5.5, cy + ry * 0.1 - 2.5 * t + i * 1.8}, 0.7);
        } else {
            tail_on({cx + rx * 0.75, cy + ry * 0.4}, 5.5, 1.0);
        }
        back_on({cx + rx * 0.5, cy - ry * 0.8}, {cx + rx * 0.9, cy + ry * 0.2}, reptile ? 4 : 3, 2.0);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        if (g.pattern != 2 && g.pattern != 3) {
            part(belly, 2, kShade | kFlat, body_part);
            rig.ellipse(cx - rx * 0.35, cy + ry * 0.15, rx * 0.6, ry * 0.75);
        } else {
            body_pattern(cx, cy, rx, ry);
        }
        if (g.back == 4) back_on({cx + rx * 0.1, cy - ry * 0.6}, {cx + rx * 1.1, cy + ry * 0.3}, 3, 3.0, true);
        leg(cx + 1.5, -2.2 * s, false);
        arm(sh_near, false);
        rig.pop();
        back = {cx + rx * 0.5, cy - ry * 0.9};
        shoulder = sh_near;
        body_top = cy - ry;
        head_on(h, r, true);
    }

    void blob() {
        double ry = 7.2 * g.body_h * (g.stage <= 1 ? 0.82 : 1.0), rx = 8.8 * g.body_w * (g.stage <= 1 ? 0.85 : 1.0);
        double cy = kGround - ry + ps.crouch * 1.2;
        double cx = 16 + ps.stride * 0.6;
        double s = ps.stride;
        // Feet nubs.
        part(shade(accent, 0.15), 60);
        rig.ellipse(cx + rx * 0.45 + s * 0.8, kGround - 0.9, 2.2, 1.4);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        if (g.ears == 0 || g.ears == 5)
            rig.poly({{cx - 2.5, cy - ry * 0.8}, {cx + 2.5, cy - ry * 0.8}, {cx + 1.5, cy - ry - 3.0 - ps.ears}});
        if (g.pattern != 0) {
            part(belly, 2, kShade | kFlat, body_part);
            if (g.pattern == 2 || g.pattern == 3) {
                Dice d(g.seed ^ 0xB10B);
                for (int i = 0; i < 4; ++i)
                    rig.ellipse(cx + d.real(-0.5, 0.7) * rx, cy + d.real(-0.8, -0.1) * ry, 1.3, 1.1);
            } else {
                rig.ellipse(cx - rx * 0.1, cy + ry * 0.7, rx * 0.85, ry * 0.55);
            }
        }
        part(accent, 60);
        rig.ellipse(cx - rx * 0.45 - s * 0.8, kGround - 0.9, 2.2, 1.4);
        // Arm nubs.
        part(main, 63);
        double ay = cy + ry * 0.1 - ps.arms * 3.0;
        rig.ellipse(cx - rx * 0.85 - ps.reach * 2.5, ay, 1.6, 1.3);
        // Top growth.
        Pt top{cx + 0.5, cy - ry};
        switch (g.ears) {
            case 1:
            case 6:
                part(hex(0x4A8A30), 20);
                rig.capsule({top.x, top.y + 0.5}, 0.5, {top.x + 0.8, top.y - 3.0}, 0.4);
                part(hex(0x68C048), 20);
                rig.push(about({top.x + 0.8, top.y - 3.0}, rotate(-0.5 - 0.3 * ps.ears)));
                rig.ellipse(top.x + 2.6, top.y - 3.0, 2.2, 1.1);
                rig.pop();
                break;
            case 2:
            case 7:
                part(horn, 20);
                rig.capsule({top.x - 2, top.y + 0.8}, 0.4, {top.x - 3, top.y - 3.5}, 0.3);
                rig.capsule({top.x + 2, top.y + 0.8}, 0.4, {top.x + 3, top.y - 3.5}, 0.3);
                part(glow, 20);
                rig.ellipse(top.x - 3, top.y - 3.8, 1.0, 1.0);
                rig.ellipse(top.x + 3, top.y - 3.8, 1.0, 1.0);
                break;
            case 3:
            case 4:
                part(accent, 20);
                for (int i = -1; i <= 1; ++i)
                    rig.poly({{top.x + i * 2.6 - 1.2, top.y + 1.2},
                              {top.x + i * 2.6 + 1.2, top.y + 1.2},
                              {top.x + i * 2.6, top.y - 2.4}});
                break;
            default: break;
        }
        if (g.back != 0) {
            int keep = g.back;
            back_on({cx - rx * 0.1, cy - ry * 0.95}, {cx + rx * 0.75, cy - ry * 0.55}, 3, 2.2, true);
            (void)keep;
        }
        back = {cx + rx * 0.3, cy - ry * 0.9};
        shoulder = {cx - rx * 0.6, cy};
        body_top = cy - ry;
        head = {cx - rx * 0.32, cy - ry * 0.05};
        head_r = ry * 0.85;
        Pt mouth{head.x - head_r * 0.45, head.y + head_r * 0.4};
        face(head, head_r, mouth);
        horns_on({cx, cy - ry * 0.25}, ry * 0.75);
    }

    void insect() {
        double k = g.stage <= 1 ? 0.85 : 1.0;
        double lift = ps.crouch * 1.2;
        Pt ab{22.0, kGround - 6.2 * k + lift}, th{14.5, kGround - 7.0 * k + lift};
        double hr = 4.0 * g.head * (g.stage <= 1 ? 1.2 : 1.0);
        Pt h{9.0, kGround - 10.5 * k + ps.head_dy + lift};
        double s = ps.stride;
        auto leg = [&](double x, double phase, bool far) {
            part(far ? shade(dark, 0.1) : light(dark, 0.25), far ? 60 : 61);
            double sw = phase * s * 1.8;
            rig.capsule({x, th.y + 1.5}, 0.55, {x - 1.2 + sw, th.y + 3.8}, 0.5);
            rig.capsule({x - 1.2 + sw, th.y + 3.8}, 0.5, {x - 1.8 + sw * 1.4, kGround - 0.4}, 0.4);
        };
        for (int i = 0; i < 3; ++i) leg(th.x - 2.0 + i * 2.6, i % 2 ? 1 : -1, true);
        if (g.back != 0) {
            part(Rgba{220, 240, 255, 150}, 70, kGhost);
            rig.push(about({th.x + 1, th.y - 2}, rotate(-0.3 - 0.4 * ps.arms)));
            rig.ellipse(th.x + 6.5, th.y - 5, 6.5, 2.6);
            rig.pop();
        }
        body_part = part(main, 2);
        rig.ellipse(ab.x, ab.y, 6.2 * g.body_w * k, 4.6 * g.body_h * k);
        part(accent, 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) rig.ellipse(ab.x - 2.5 + i * 2.8, ab.y, 0.7, 5.5);
        part(shade(main, 0.1), 3);
        rig.ellipse(th.x, th.y, 3.6 * k, 3.4 * k);
        for (int i = 0; i < 3; ++i) leg(th.x - 1.0 + i * 2.6, i % 2 ? -1 : 1, false);
        back = {ab.x, ab.y - 4.6};
        shoulder = th;
        body_top = ab.y - 4.6;
        // Feelers, then the head.
        part(dark, 10);
        double perk = ps.ears;
        rig.capsule({h.x + 0.5, h.y - hr * 0.7}, 0.4, {h.x - 2.5, h.y - hr - 4.0 - perk}, 0.35);
        rig.capsule({h.x + 1.8, h.y - hr * 0.7}, 0.4, {h.x + 1.0, h.y - hr - 4.2 - perk}, 0.35);
        head_on(h, hr, false);
    }

    void swimmer() {
        double bob = ps.dy * 0.3;
        double rx = 9.0 * g.body_w, ry = 5.5 * g.body_h * (g.stage <= 1 ? 0.9 : 1.0);
        double cx = 16.5, cy = kGround - 10.5 + bob + ps.crouch * 2.0;
        shadow_on(cx, rx * 0.8);
        double sway = ps.stride * 0.35 + ps.tail * -0.3;
        // Tail fin.
        part(accent, 30);
        rig.push(about({cx + rx * 0.85, cy}, rotate(sway)));
        rig.poly({{cx + rx * 0.7, cy}, {cx + rx + 5.5, cy - 5.0}, {cx + rx + 3.8, cy}, {cx + rx + 5.5, cy + 5.0}});
        rig.pop();
        // Dorsal fin.
        part(accent, 31);
        rig.poly({{cx - rx * 0.3, cy - ry * 0.8},
                  {cx + rx * 0.5, cy - ry * 0.75},
                  {cx + rx * 0.35, cy - ry - 4.2 - ps.ears}});
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.15, cy + ry * 0.7, rx * 0.85, ry * 0.5);
        if (g.pattern == 3 || g.pattern == 2) {
            part(accent, 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) rig.ellipse(cx - rx * 0.1 + i * 2.8, cy - ry * 0.2, 0.8, ry);
        }
        // Side fin.
        part(shade(accent, 0.1), 32);
        rig.push(about({cx - rx * 0.1, cy + ry * 0.2}, rotate(0.5 - ps.arms * 0.6 - ps.reach * 0.5)));
        rig.poly(
            {{cx - rx * 0.1, cy + ry * 0.1}, {cx + rx * 0.35, cy + ry * 0.2}, {cx + rx * 0.25, cy + ry * 0.2 + 4.0}});
        rig.pop();
        back = {cx + rx * 0.2, cy - ry};
        shoulder = {cx - rx * 0.4, cy};
        body_top = cy - ry;
        head = {cx - rx * 0.55, cy - ry * 0.1};
        head_r = ry * 0.85;
        face(head, head_r, {head.x - head_r * 0.55, head.y + head_r * 0.45});
        horns_on({cx - rx * 0.4, cy - ry * 0.3}, ry * 0.8);
    }

    void serpent() {
        double bob = ps.dy * 0.4;
        double base_y = kGround - 9.0 + bob + ps.crouch * 2.5;
        double phase = ps.stride * 1.2;
        double r0 = 3.4 * g.body_w;
        shadow_on(17, 9);
        std::vector<Pt> spine;
        for (int i = 0; i < 9; ++i) {
            double t = i / 8.0;
            spine.push_back({10.5 + 16.0 * t, base_y + 3.0 * std::sin(t * 2.4 * kPi + phase) - 2.0 * t * ps.tail});
        }
        if (g.tail != 0) {
            part(accent, 30);
            Pt e = spine.back();
            rig.poly({{e.x - 1, e.y}, {e.x + 4.0, e.y - 3.5}, {e.x + 3.0, e.y + 2.5}});
        }
        body_part = part(main, 2);
        for (size_t i = 0; i + 1 < spine.size(); ++i) {
            double t0 = i / 8.0, t1 = (i + 1) / 8.0;
            rig.capsule(spine[i], r0 * (1.0 - 0.65 * t0), spine[i + 1], r0 * (1.0 - 0.65 * t1));
        }
        part(belly, 2, kShade | kFlat, body_part);
        for (size_t i = 0; i + 1 < spine.size(); ++i) {
            double t0 = i / 8.0;
            rig.ellipse(spine[i].x, spine[i].y + r0 * (1 - 0.65 * t0) * 0.7, 1.6, r0 * 0.45 * (1 - 0.5 * t0));
        }
        back_on({spine[2].x, spine[2].y - r0 * 0.8}, {spine[6].x, spine[6].y - r0 * 0.45}, 4, 1.8, true);
        if (g.info.race == "Mythicals") wings_on({spine[1].x + 1, spine[1].y - 1}, 7.0, false);
        double r = 4.5 * g.head * (g.stage <= 1 ? 1.2 : 1.0);
        Pt h{spine[0].x - 1.5, spine[0].y - r * 0.9 + ps.head_dy};
        back = {spine[4].x, spine[4].y - r0};
        shoulder = spine[1];
        body_top = h.y;
        head_on(h, r);
    }

    void mutant() {
        Dice d(g.seed ^ 0xA57);
        double ry = 6.8 * g.body_h, rx = 7.5 * g.body_w;
        double cy = kGround - 3.2 - ry + ps.crouch * 1.5, cx = 16.5;
        double s = ps.stride;
        // Tentacles.
        int n = 3 + int(g.seed % 2);
        for (int i = 0; i < n; ++i) {
            bool far = i % 2 == 1;
            part(far ? shade(accent, 0.2) : accent, far ? 60 : 61);
            double x = cx - rx * 0.6 + i * (rx * 1.2 / (n - 1));
            double w = std::sin(i * 1.7 + s * 2.0) * 1.6;
            rig.capsule({x, cy + ry * 0.5}, 1.5, {x + w, kGround - 2.0}, 1.1);
            rig.capsule({x + w, kGround - 2.0}, 1.1, {x + w * 0.3 - 1.2, kGround - 0.6}, 0.8);
        }
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        Pt lump{cx + rx * d.real(0.3, 0.6), cy - ry * d.real(0.5, 0.8)};
        rig.ellipse(lump.x, lump.y, rx * 0.45, ry * 0.45);
        body_pattern(cx, cy, rx, ry);
        if (g.back == 0 && g.pattern % 2 == 0) {
            part(horn, 40);
            for (int i = 0; i < 3; ++i) {
                double x = cx - rx * 0.2 + i * 2.5;
                rig.poly({{x - 0.9, cy - ry * 0.85}, {x + 0.9, cy - ry * 0.8}, {x + 0.4, cy - ry - 2.2}});
            }
        }
        back_on({cx, cy - ry}, {cx + rx * 0.7, cy - ry * 0.6}, 3, 2.0, true);
        // Arm.
        part(main, 63);
        Pt sh{cx - rx * 0.65, cy + ry * 0.1};
        rig.capsule(sh, 1.4, {sh.x - 2.5 - 4.0 * ps.reach, sh.y + 3.5 - 6.0 * std::max(0.0, ps.arms)}, 1.1);
        back = lump;
        shoulder = sh;
        body_top = cy - ry;
        head = {cx - rx * 0.3, cy - ry * 0.15};
        head_r = ry * 0.8;
        face(head, head_r, {head.x - head_r * 0.5, head.y + head_r * 0.55});
        // A third eye on the lump, always open.
        rig.decal(DecalKind::Eye, {lump.x - 1.0, lump.y - 0.8}, 0, false);
    }

    void robot() {
        is_robot = true;
        double k = g.stage <= 1 ? 0.85 : 1.0;
        double bw = 5.5 * g.body_w * k, bh = 6.5 * g.body_h * k;
        int mode = g.feet % 3;  // legs, wheels, hover
        double L = mode == 0 ? 5.5 * g.legs * k : mode == 1 ? 4.5 : 6.5;
        double crouch = ps.crouch * 2.0;
        double by1 = kGround - L + crouch, by0 = by1 - 2 * bh;
        double cx = 16.5;
        double s = ps.stride;
        Rgba metal = main, trim = accent;
        if (mode == 2) shadow_on(cx, bw);
        auto leg = [&](double x, double sw, bool far) {
            part(far ? shade(trim, 0.25) : trim, far ? 60 : 61);
            rig.poly(
                {{x - 1.2, by1 - 0.5}, {x + 1.2, by1 - 0.5}, {x + 1.2 + sw, kGround - 2}, {x - 1.2 + sw, kGround - 2}});
            part(far ? shade(dark, 0.0) : light(dark, 0.3), far ? 60 : 61);
            rig.poly({{x - 2.2 + sw, kGround - 2.6},
                      {x + 1.8 + sw, kGround - 2.6},
                      {x + 1.8 + sw, kGround - 0.2},
                      {x - 2.2 + sw, kGround - 0.2}});
        };
        if (mode == 0) leg(cx - 2.0, 1.8 * s, true);
        if (mode == 1) {
            part(light(dark, 0.2), 60);
            rig.ellipse(cx + 0.5, kGround - 3.2, 3.4, 3.0);
            part(trim, 60, kSolid);
            rig.ellipse(cx + 0.5, kGround - 3.2, 1.2, 1.1);
        }
        if (mode == 2) {
            part(glow, 60, kShade | kOutline);
            rig.poly({{cx - 2.5, by1},
                      {cx + 2.5, by1},
                      {cx + 1.2, by1 + 2.6 + std::fabs(s)},
                      {cx - 1.2, by1 + 2.6 + std::fabs(s)}});
        }
        // Far arm.
        auto arm = [&](Pt sh, bool far) {
            double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
            Pt hand{sh.x - 1.0 - 6.0 * reach, sh.y + 5.0 - 9.0 * std::max(0.0, up) * (1 - reach)};
            part(far ? shade(trim, 0.25) : trim, far ? 62 : 63);
            rig.capsule(sh, 1.0, hand, 0.9);
            part(far ? shade(metal, 0.25) : metal, far ? 62 : 63);
            rig.ellipse(hand.x, hand.y, 1.5, 1.3);
        };
        Pt sh_far{cx - bw * 0.9, by0 + 2.0}, sh_near{cx + bw * 0.1, by0 + 2.2};
        arm(sh_far, true);
        body_part = part(metal, 2);
        double c = 1.6;
        rig.poly({{cx - bw + c, by0},
                  {cx + bw - c, by0},
                  {cx + bw, by0 + c},
                  {cx + bw, by1 - c},
                  {cx + bw - c, by1},
                  {cx - bw + c, by1},
                  {cx - bw, by1 - c},
                  {cx - bw, by0 + c}});
        part(trim, 2, kFlat, body_part);
        rig.poly({{cx - bw, by0 + bh * 0.9},
                  {cx + bw, by0 + bh * 0.9},
                  {cx + bw, by0 + bh * 1.25},
                  {cx - bw, by0 + bh * 1.25}});
        rig.decal(DecalKind::Light, {cx - bw * 0.5, by0 + bh * 0.45}, 0, false, glow);
        rig.decal(DecalKind::Light, {cx + bw * 0.1, by0 + bh * 0.45}, 0, false, hex(0xF04040));
        if (mode == 0) leg(cx + 2.0, -1.8 * s, false);
        back_on({cx + bw * 0.2, by0}, {cx + bw * 0.9, by0 + 1.0}, 2, 2.0);
        // Head with its screen face.
        double hw = 5.2 * g.head * (g.stage <= 1 ? 1.15 : 1.0), hh = 4.2 * g.head * (g.stage <= 1 ? 1.15 : 1.0);
        Pt h{cx - 1.0, by0 - hh - 0.4 + ps.head_dy};
        rig.push(about(h, rotate(ps.head_tilt)));
        part(trim, 20);
        double ant = 3.5 + ps.ears;
        rig.capsule({h.x + 1.0, h.y - hh}, 0.45, {h.x + 1.8, h.y - hh - ant}, 0.4);
        part(glow, 20, kShade | kOutline);
        rig.ellipse(h.x + 1.8, h.y - hh - ant, 1.1, 1.1);
        head_part = part(metal, 1);
        rig.poly({{h.x - hw + 1, h.y - hh},
                  {h.x + hw - 1, h.y - hh},
                  {h.x + hw, h.y - hh + 1},
                  {h.x + hw, h.y + hh - 1},
                  {h.x + hw - 1, h.y + hh},
                  {h.x - hw + 1, h.y + hh},
                  {h.x - hw, h.y + hh - 1},
                  {h.x - hw, h.y - hh + 1}});
        part(hex(0x182830), 1, kFlat);
        rig.poly({{h.x - hw + 1.0, h.y - hh + 1.3},
                  {h.x + hw * 0.45, h.y - hh + 1.3},
                  {h.x + hw * 0.45, h.y + hh - 1.3},
                  {h.x - hw + 1.0, h.y + hh - 1.3}});
        head = h;
        head_r = hh * 1.1;
        face({h.x + 0.2, h.y + 0.1}, hh * 1.05, {h.x - hw * 0.45, h.y + hh * 0.35});
        rig.pop();
        arm(sh_near, false);
        back = {cx + bw * 0.5, by0};
        shoulder = sh_near;
        body_top = by0;
    }

    void wraith() {
        double bob = -3.0 + ps.dy * 0.6;
        double r = 6.4 * g.head * (g.stage <= 1 ? 1.05 : 1.0) * g.body_w;
        double cx = 15.5, hy = kGround - 15.0 + bob + ps.crouch * 2.5 + ps.head_dy * 0.5;
        shadow_on(cx + 1, 5.0);
        double sway = ps.stride * 1.6 - ps.reach * 1.5 + ps.tail * -0.8;
        Pt h{cx, hy};
        // The trailing wisp.
        part(shade(main, 0.15), 30);
        double bottom = std::min(kGround - 3.0, hy + r + 6.5);
        rig.capsule({h.x + r * 0.5, bottom - 2.0}, 2.2, {h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0);
        rig.capsule({h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0,
                    {h.x + r + 4.5 + sway, bottom - 7.5 - ps.tail * 2}, 0.5);
        // Far wisp arm.
        part(shade(main, 0.2), 62);
        rig.capsule({cx + r * 0.55, hy + r * 0.55}, 1.1, {cx + r * 0.55 + 2.0, hy + r * 0.95 - 3.0 * ps.arms}, 0.6);
        body_part = part(main, 2);
        double w = r;
        rig.ellipse(h.x, h.y, r, r);
        rig.poly({{h.x - w, h.y},
                  {h.x + w, h.y},
                  {h.x + w * 0.95, bottom - 1.0},
                  {h.x + w * 0.55 + sway * 0.4, bottom + 1.5},
                  {h.x + w * 0.15 + sway * 0.2, bottom - 0.5},
                  {h.x - w * 0.3 + sway * 0.4, bottom + 1.5},
                  {h.x - w * 0.7 + sway * 0.2, bottom - 0.5},
                  {h.x - w * 1.0 + sway * 0.4, bottom + 1.0}});
        part(light(main, 0.35), 2, kShade | kFlat, body_part);
        rig.ellipse(h.x - r * 0.35, h.y - r * 0.35, r * 0.5, r * 0.4);
        if (g.pattern >= 3) {
            part(accent, 2, kShade | kFlat, body_part);
            rig.poly({{h.x - w * 1.1, bottom - 3.0},
                      {h.x + w * 1.1, bottom - 2.5},
                      {h.x + w * 1.1, bottom + 2},
                      {h.x - w * 1.1, bottom + 2}});
        }
        // A hood tip curling back.
        if (g.ears % 3 == 1) {
            part(g.pattern % 2 ? main : accent, 20);
            double perk = ps.ears;
            rig.capsule({h.x + r * 0.3, h.y - r * 0.8}, 1.6, {h.x + r * 1.1, h.y - r * 1.25 - perk}, 0.9);
            rig.capsule({h.x + r * 1.1, h.y - r * 1.25 - perk}, 0.9, {h.x + r * 1.6, h.y - r * 0.9 - perk}, 0.5);
        }
        part(main, 63);
        Pt sh{cx - r * 0.75, hy + r * 0.5};
        rig.capsule(sh, 1.2, {sh.x - 2.5 - 5.0 * ps.reach, sh.y + 2.5 - 6.0 * std::max(0.0, ps.arms)}, 0.6);
        head = h;
        head_r = r;
        face({h.x + 0.2, h.y + 0.3}, r * 0.9, {h.x - r * 0.45, h.y + r * 0.5});
        horns_on(h, r * 0.9);
        back = {h.x + r * 0.4, h.y - r * 0.6};
        shoulder = sh;
        body_top = h.y - r;
    }

    // ---- family marks that go on top of any plan

    void family_marks() {
        const std::string& fam = g.info.family;
        if (fam == "Creator") {
            part(hex(0xF8D848), 90, kShade | kOutline);
            Pt c{head.x + 0.5, head.y - head_r - 2.6};
            for (int i = 0; i < 12; ++i) {
                double a0 = i * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
                rig.capsule({c.x + 4.2 * std::cos(a0), c.y + 1.3 * std::sin(a0)}, 0.55,
                            {c.x + 4.2 * std::cos(a1), c.y + 1.3 * std::sin(a1)}, 0.55);
            }
            rig.decal(DecalKind::Mark, {shoulder.x + 1.5, shoulder.y + 1.5}, 0, false, hex(0xF8E070));
        } else if (fam == "Riftborn" && g.back != 3) {
            part(glow, 91, kShade | kOutline);
            rig.poly({{back.x - 1.2, back.y + 1},
                      {back.x + 1.2, back.y + 1},
                      {back.x + 2.2, back.y - 3.8},
                      {back.x + 0.6, back.y - 4.8}});
            rig.poly({{back.x + 1.2, back.y + 1.5}, {back.x + 3.0, back.y + 1.5}, {back.x + 4.2, back.y - 1.8}});
        } else if (fam == "Otherworld" && g.ears != 6) {
            part(glow, 91, kShade | kOutline);
            rig.ellipse(head.x - head_r * 0.1, head.y - head_r - 3.4, 1.0, 1.0);
            part(dark, 91);
            rig.capsule({head.x + head_r * 0.1, head.y - head_r * 0.8}, 0.35,
                        {head.x - head_r * 0.1, head.y - head_r - 2.6}, 0.3);
        }
    }

    void build() {
        switch (g.plan) {
            case Plan::Quadruped: quadruped(false); break;
            case Plan::Dragon: quadruped(true); break;
            case Plan::Bird: biped(false, true); break;
            case Plan::Swimmer: swimmer(); break;
            case Plan::Biped: biped(false, false); break;
            case Plan::Reptile: biped(true, false); break;
            case Plan::Blob: blob(); break;
            case Plan::Insect: insect(); break;
            case Plan::Mutant: mutant(); break;
            case Plan::Serpent: serpent(); break;
            case Plan::Robot: robot(); break;
            case Plan::Wraith: wraith(); break;
        }
        family_marks();
        if (ps.extras & kMotion) rig.decal(DecalKind::Motion, {shoulder.x + 9.0, shoulder.y - 3.0});
        if (shadow_w > 0) {
            // On the ground under the creature, whatever the pose does to the body.
            Affine keep = rig.xf;
            Pt at = pose_xf.apply({shadow_x, kGround});
            rig.xf = Affine{};
            part(Rgba{20, 16, 40, 70}, 99, kGhost | kUnder);
            rig.ellipse(at.x, kGround - 0.4, shadow_w * std::sqrt(std::fabs(pose_xf.a * pose_xf.d)), 1.3);
            rig.xf = keep;
        }
    }
};

// ---------------------------------------------------------------- genome

}  // namespace

Genome make_genome(const SpeciesInfo& s) {
    Genome g;
    g.info = s;
    const std::string& race = s.race;
    const std::string& fam = s.family;
    // Traits shared along an evolution line, then the species' own.
    Dice line(hash_text(race + "/" + fam, uint64_t(s.line) * 7919 + 17));
    Dice own(hash_text(s.name, uint64_t(s.id) * 104729 + 3));
    g.seed = own.next();
    g.stage = std::clamp(s.stage, 1, 4);

    int pick = line.range(0, 99);
    if (race == "Animals")
        g.plan = pick < 62 ? Plan::Quadruped : pick < 81 ? Plan::Bird : Plan::Swimmer;
    else if (race == "Beastkin")
        g.plan = Plan::Biped;
    else if (race == "Lessers")
        g.plan = pick < 68 ? Plan::Blob : Plan::Insect;
    else if (race == "Lox")
        g.plan = Plan::Reptile;
    else if (race == "Mutants")
        g.plan = Plan::Mutant;
    else if (race == "Mythicals")
        g.plan = pick < 60 ? Plan::Dragon : Plan::Serpent;
    else if (race == "Robots")
        g.plan = Plan::Robot;
    else if (race == "Wraiths")
        g.plan = Plan::Wraith;
    else if (fam == "Loxaloid")
        g.plan = Plan::Reptile;
    else if (fam == "Beastkin")
        g.plan = Plan::Biped;
    else
        g.plan = static_cast<Plan>(line.range(0, int(Plan::Wraith)));
    if (fam == "Primeval" && g.plan == Plan::Blob) g.plan = Plan::Mutant;
    // A name that says what the creature is wins, among the shapes its race allows.
    // The longest word found counts ("shadowlynx" is a lynx, not an owl).
    enum Hint { kNone, kFlyer, kFish, kBeast, kSnake, kBug, kGoo, kDragon };
    static const std::pair<const char*, Hint> kHints[] = {
        {"bird", kFlyer},   {"hawk", kFlyer},    {"owl", kFlyer},     {"wing", kFlyer},    {"feather", kFlyer},
        {"finch", kFlyer},  {"crow", kFlyer},    {"raven", kFlyer},   {"jay", kFlyer},     {"lark", kFlyer},
        {"eagle", kFlyer},  {"sparrow", kFlyer}, {"wren", kFlyer},    {"gull", kFlyer},    {"heron", kFlyer},
        {"falcon", kFlyer}, {"phoenix", kFlyer}, {"plume", kFlyer},   {"beak", kFlyer},    {"talon", kFlyer},
        {"swoop", kFlyer},  {"robin", kFlyer},   {"dove", kFlyer},    {"griffin", kFlyer}, {"fish", kFish},
        {"eel", kFish},     {"shark", kFish},    {"carp", kFish},     {"koi", kFish},      {"gill", kFish},
        {"minnow", kFish},  {"trout", kFish},    {"pike", kFish},     {"angler", kFish},   {"guppy", kFish},
        {"salmon", kFish},  {"fox", kBeast},     {"vulp", kBeast},    {"fennec", kBeast},  {"pup", kBeast},
        {"cat", kBeast},    {"hound", kBeast},   {"wolf", kBeast},    {"bear", kBeast},    {"boar", kBeast},
        {"deer", kBeast},   {"hop", kBeast},     {"bunny", kBeast},   {"mouse", kBeast},   {"otter", kBeast},
        {"lion", kBeast},   {"paw", kBeast},     {"hare", kBeast},    {"stag", kBeast},    {"mole", kBeast},
        {"badger", kBeast}, {"lynx", kBeast},    {"ram", kBeast},     {"goat", kBeast},    {"yak", kBeast},
        {"tiger", kBeast},  {"panther", kBeast}, {"fleece", kBeast},  {"sheep", kBeast},   {"lamb", kBeast},
        {"pony", kBeast},   {"mare", kBeast},    {"colt", kBeast},    {"steed", kBeast},   {"unicorn", kBeast},
        {"kirin", kBeast},  {"hog", kBeast},     {"ferret", kBeast},  {"weasel", kBeast},  {"pig", kBeast},
        {"bull", kBeast},   {"moose", kBeast},   {"elk", kBeast},     {"wyrm", kSnake},    {"serpent", kSnake},
        {"naga", kSnake},   {"coil", kSnake},    {"snake", kSnake},   {"viper", kSnake},   {"hydra", kSnake},
        {"lung", kSnake},   {"drake", kDragon},  {"dragon", kDragon}, {"wyvern", kDragon}, {"bug", kBug},
        {"beetle", kBug},   {"moth", kBug},      {"mite", kBug},      {"ant", kBug},       {"bee", kBug},
        {"wasp", kBug},     {"grub", kBug},      {"worm", kBug},      {"scarab", kBug},    {"tick", kBug},
        {"weevil", kBug},   {"fly", kBug},       {"cricket", kBug},   {"slime", kGoo},     {"blob", kGoo},
        {"goo", kGoo},      {"drip", kGoo},      {"jelly", kGoo},     {"ooze", kGoo},      {"drop", kGoo},
        {"bubble", kGoo},   {"puff", kGoo},      {"nub", kGoo},
    };
    std::string nm = lower(s.name);
    Hint hint = kNone;
    size_t hint_len = 0;
    for (const auto& [word, h] : kHints) {
        size_t len = std::char_traits<char>::length(word);
        if (len > hint_len && nm.find(word) != std::string::npos) hint = h, hint_len = len;
    }
    if (race == "Animals") {
        if (hint == kBug)
            g.plan = Plan::Insect;
        else if (hint == kFlyer)
            g.plan = Plan::Bird;
        else if (hint == kFish)
            g.plan = Plan::Swimmer;
        else if (hint == kBeast)
            g.plan = Plan::Quadruped;
    } else if (race == "Mythicals") {
        if (hint == kSnake)
            g.plan = Plan::Serpent;
        else if (hint == kFlyer)
            g.plan = Plan::Bird;
        else if (hint == kDragon)
            g.plan = Plan::Dragon;
        else if (hint == kBeast)
            g.plan = Plan::Quadruped;
    } else if (race == "Lessers") {
        if (hint == kBug)
            g.plan = Plan::Insect;
        else if (hint == kFish)
            g.plan = Plan::Swimmer;
        else if (hint == kGoo)
            g.plan = Plan::Blob;
    } else if (race == "Mutants") {
        if (hint == kGoo) g.plan = Plan::Blob;
    }
    bool shelled = false;
    for (const char* w :
         {"shell", "carapace", "turtle", "tortoise", "snail", "crab", "armor", "armour", "bastion", "shield"})
        if (nm.find(w) != std::string::npos) shelled = true;

    g.body_w = line.real(0.88, 1.12) * own.real(0.95, 1.05);
    g.body_h = line.real(0.88, 1.12) * own.real(0.95, 1.05);
    g.head = line.real(0.9, 1.1);
    g.legs = line.real(0.8, 1.15);
    g.ears = line.range(0, 7);
    g.tail = line.range(0, 7);
    g.horns = line.range(0, 4);
    g.snout = line.range(0, 2);
    g.pattern = own.range(0, 5);
    g.eyes = line.range(0, 3);
    g.back = line.chance(0.35) ? line.range(1, 2) : 0;
    g.feet = line.range(0, 5);
    if (g.plan == Plan::Bird) g.snout = 3, g.ears = line.chance(0.5) ? 7 : 0, g.tail = 0;
    if (g.plan == Plan::Dragon) g.horns = std::max(g.horns, 2), g.tail = 4, g.snout = 2;
    if (g.plan == Plan::Reptile) g.snout = 2, g.back = g.back == 0 ? 1 : g.back;
    if (g.plan == Plan::Swimmer) g.tail = 5;
    // Beasts by name keep ears and a tail.
    if (hint == kBeast && g.plan == Plan::Quadruped) {
        if (g.ears == 0 || g.ears == 5 || g.ears == 6) g.ears = 1 + int(own.next() % 4);
        if (g.tail == 0 || g.tail == 5) g.tail = 1 + int(own.next() % 3);
        if (g.snout == 0) g.snout = 1;
    }
    // The stage along the line adds horns and growths; the young are rounder.
    if (g.stage >= 3 && g.horns == 0 && g.back == 0) (own.chance(0.5) ? g.horns : g.back) = own.range(1, 2);
    if (g.stage >= 3 && g.tail == 1) g.tail = 2;
    if (g.stage >= 3 && g.ears == 2) g.ears = 1;
    if (g.stage == 1) {
        g.body_h *= 1.08;
        g.legs *= 0.9;
        if (g.eyes == 2) g.eyes = 1;
    }
    if (fam == "Riftborn") g.back = 3;
    if (fam == "Primeval") g.back = 2;
    if (fam == "Extinct" && g.back == 0) g.back = 1;
    if (fam == "Primal" && g.horns == 0) g.horns = 2;
    if (shelled && g.plan != Plan::Robot && g.plan != Plan::Wraith) g.back = 4;

    TypeLook t1 = type_look(s.type1);
    bool has2 = !s.type2.empty() && s.type2 != "-" && s.type2 != s.type1;
    TypeLook t2 =
        has2 ? type_look(s.type2) : TypeLook{hue_shift(t1.colour, own.real(-0.12, 0.12), 0.75, 1.12), t1.emblem};
    g.main = hue_shift(t1.colour, own.real(-0.035, 0.035), own.real(0.85, 1.05), own.real(0.9, 1.05));
    g.accent = hue_shift(t2.colour, own.real(-0.03, 0.03), 1.0, own.real(0.95, 1.08));
    if (std::fabs(luma(g.main) - luma(g.accent)) < 18)
        g.accent = luma(g.main) > 140 ? shade(g.accent, 0.3) : light(g.accent, 0.35);
    g.belly = light(g.main, 0.55);
    g.eye = hex(0x1C1424);
    g.glow = light(hue_shift(g.accent, 0, 1.2, 1.1), 0.25);
    if (fam == "Riftborn") g.glow = hex(0xB070F8);
    if (g.plan == Plan::Wraith) {
        g.main = light(g.main, 0.35);
        g.eyes = 1;
    }

    double sz = 1.0;
    if (s.max_size > s.min_size && s.size > 0)
        sz = 0.88 + 0.22 * double(s.size - s.min_size) / double(s.max_size - s.min_size);
    double stage_k = g.stage == 1 ? 0.74 : g.stage == 2 ? 0.88 : 1.0;
    g.size = std::clamp(sz * stage_k * (s.boss ? 1.06 : 1.0), 0.7, 1.12);
    return g;
}

namespace {

struct Posed {
    Rig rig;
    Look look;
    Posture ps;
    int eye_kind = 0;
};

Posed pose_creature(const Genome& base, int pose, int gender, int form, bool alt_colours, const Affine& fit) {
    Genome g = base;
    Posture ps = posture_of(std::clamp(pose, 0, kPoseCount - 1));
    if (alt_colours) {
        double turn = 0.28 + 0.2 * double(g.seed % 100) / 100.0;
        g.main = hue_shift(g.main, turn, 1.0, 1.0);
        g.accent = hue_shift(g.accent, turn * 0.8, 1.0, 1.0);
        g.belly = light(g.main, 0.55);
        g.glow = light(hue_shift(g.glow, turn, 1.0, 1.0), 0.1);
    }
    if (gender == 1) {
        g.main = hue_shift(g.main, 0.03, 0.95, 1.04);
        g.accent = light(g.accent, 0.12);
        if (g.pattern == 0) g.pattern = 1;
    }
    double k = 1.04;
    int dim = std::clamp(g.info.dimorphism, -2, 2);
    if (gender == 1) k *= 1.0 + 0.035 * dim;
    if (form <= 0) {
        k *= 0.78;
        g.head *= 1.12;
        g.stage = 1;
    } else if (form == 2) {
        // Elder: a little larger, faded colours, white brows, a slight stoop.
        k *= 1.05;
        g.main = hue_shift(g.main, 0, 0.62, 1.06);
        g.accent = hue_shift(g.accent, 0, 0.7, 1.04);
        g.belly = light(g.main, 0.55);
        if (ps.lie == 0) ps.lean += 0.05;
    } else if (form == 3) {
        // Feral: larger, deeper colours, a scar, spines and red eyes.
        k *= 1.08;
        g.main = hue_shift(g.main, 0, 1.15, 0.8);
        g.accent = hue_shift(g.accent, 0, 1.1, 0.85);
        g.belly = light(g.main, 0.4);
        if (g.back == 0) g.back = 1;
    } else if (form >= 4) {
        k *= 1.1;
    }
    Build b(g, ps, gender, form);
    b.has_horns = !((dim >= 2 && gender == 1) || (dim <= -2 && gender == 0));
    b.main = g.main;
    b.accent = g.accent;
    b.belly = g.belly;
    b.dark = shade(g.main, 0.65);
    b.feet = g.pattern == 5 ? g.accent : shade(g.main, 0.08);
    b.horn = luma(g.main) > 150 ? hex(0x8A7460) : hex(0xE8DCC0);
    b.glow = g.glow;

    // The pose's whole-body motion, about the point between the feet.
    Affine body = fit * translate(ps.dx, ps.dy) *
                  about({16, kGround}, rotate(ps.lean) * scaling(k / std::sqrt(ps.squash), k * ps.squash));
    if (ps.lie > 0) {
        // Knocked out: on its side for upright plans, on its back for the rest.
        bool upright =
            g.plan == Plan::Biped || g.plan == Plan::Reptile || g.plan == Plan::Bird || g.plan == Plan::Robot;
        if (upright)
            body = fit * translate(-1, 0) * about({16, kGround - 5.5 * k}, rotate(-kPi / 2)) *
                   about({16, kGround}, scaling(k, k));
        else if (g.plan == Plan::Blob || g.plan == Plan::Mutant || g.plan == Plan::Wraith)
            body = fit * about({16, kGround}, scaling(k * 1.15, k * 0.7));
        else
            body = fit * about({16, 20.5}, rotate(kPi * 0.92)) * about({16, kGround}, scaling(k, k));
    }
    b.rig.xf = body;
    b.pose_xf = body;
    b.build();

    // Settle a knocked-out creature on the ground.
    if (ps.lie > 0) {
        double lowest = 0;
        for (const auto& p : b.rig.parts) {
            if (p.flags & kGhost) continue;
            for (const auto& sh : p.shapes) lowest = std::max(lowest, sh.y1);
        }
        Affine shift = translate(0, kGround + 0.3 - lowest);
        // Rebuild with the shift in front of the body motion.
        Build b2(g, ps, gender, form);
        b2.has_horns = b.has_horns;
        b2.main = b.main, b2.accent = b.accent, b2.belly = b.belly, b2.dark = b.dark, b2.feet = b.feet,
        b2.horn = b.horn, b2.glow = b.glow;
        b2.rig.xf = shift * body;
        b2.pose_xf = translate(0, 0);
        b2.build();
        b.rig = std::move(b2.rig);
    }

    Look look;
    look.eye = g.eye;
    look.mouth = hex(0x301820);
    look.inner = hex(0xD84860);
    look.white = hex(0xFFFFFF);
    if (g.plan == Plan::Robot) {
        look.eye = light(g.glow, 0.3);
        look.mouth = g.glow;
        look.white = hex(0xFFFFFF);
    }
    if (g.plan == Plan::Wraith || g.info.family == "Riftborn") look.white = g.glow;
    if (form == 3 && g.plan != Plan::Robot) look.eye = hex(0x8C1020);
    if (form >= 4 || g.info.family == "Creator") {
        look.glow_outline = true;
        look.outline_glow = form >= 4 ? shade(g.glow, 0.25) : hex(0x8A6010);
    }
    return Posed{std::move(b.rig), look, ps, g.eyes};
}

// The scale and shift that keep a creature's standing figure inside its frame,
// centred on the frame's middle; every pose of it uses the same.
Affine fitting(const Genome& g, int gender, int form) {
    Posed p = pose_creature(g, 0, gender, form, false, Affine{});
    double x0 = 1e9, y0 = 1e9, x1 = -1e9;
    for (const auto& part : p.rig.parts) {
        if (part.flags & kGhost) continue;
        for (const auto& sh : part.shapes) {
            x0 = std::min(x0, sh.x0), x1 = std::max(x1, sh.x1), y0 = std::min(y0, sh.y0);
        }
    }
    if (x1 <= x0) return Affine{};
    double k = std::min({1.0, 28.5 / (x1 - x0), 27.0 / std::max(1.0, kGround - y0)});
    double mid = (x0 + x1) / 2;
    return translate(16 - (mid - 16) * k - 16, 0) * about({16, kGround}, scaling(k, k));
}

}  // namespace

FormLook form_look(int form, const std::string& name) {
    std::string n = lower(name);
    auto has = [&](std::initializer_list<const char*> ws) {
        for (const char* w : ws)
            if (n.find(w) != std::string::npos) return true;
        return false;
    };
    if (has({"young", "baby", "juven", "hatch", "child", "kid"})) return FormLook::Young;
    if (has({"elder", "old", "ancient", "sage", "aged"})) return FormLook::Elder;
    if (has({"feral", "wild", "savage", "rabid", "fierce"})) return FormLook::Feral;
    if (has({"normal", "adult", "common", "plain", "grown"})) return FormLook::Normal;
    return static_cast<FormLook>(std::clamp(form, 0, 4));
}

Image draw_creature(const Genome& g, int pose, int gender, FormLook look, int scale, bool alt_colours) {
    int form = int(look);
    Posed p = pose_creature(g, pose, gender, form, alt_colours, fitting(g, gender, form));
    return render(p.rig, scale, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind);
}

Image species_sheet(const Genome& g, FormLook look) {
    int form = int(look);
    Image sheet(32 * kPoseCount, 64);
    for (int gender = 0; gender < 2; ++gender) {
        Affine fit = fitting(g, gender, form);
        for (int pose = 0; pose < kPoseCount; ++pose) {
            Posed p = pose_creature(g, pose, gender, form, false, fit);
            copy_into(sheet, render(p.rig, 1, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind), pose * 32, gender * 32);
        }
    }
    return sheet;
}

Image colour_picture(const Genome& g, FormLook look) {
    int form = int(look);
    Image pic(64 * 4, 64);
    for (int gender = 0; gender < 2; ++gender) {
        Affine fit = fitting(g, gender, form);
        for (int alt = 0; alt < 2; ++alt) {
            Posed p = pose_creature(g, 0, gender, form, alt == 1, fit);
            copy_into(pic, render(p.rig, 2, p.look, p.ps.eyes, p.ps.mouth, p.eye_kind), (alt + 2 * gender) * 64, 0);
        }
    }
    return pic;
}

}  // namespace nubra::assetgen
