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
        case Plan::Beast: return "beast";
        case Plan::Bird: return "bird";
        case Plan::Flyer: return "flyer";
        case Plan::Insect: return "insect";
        case Plan::Spider: return "spider";
        case Plan::Crab: return "crab";
        case Plan::Snail: return "snail";
        case Plan::Serpent: return "serpent";
        case Plan::Fish: return "fish";
        case Plan::Frog: return "frog";
        case Plan::Upright: return "upright";
        case Plan::Lizardfolk: return "lizardfolk";
        case Plan::Machine: return "machine";
        case Plan::Golem: return "golem";
        case Plan::Wraith: return "wraith";
        case Plan::Alien: return "alien";
        case Plan::Plant: return "plant";
        case Plan::Spirit: return "spirit";
        case Plan::Blob: return "blob";
        case Plan::Worm: return "worm";
    }
    return "?";
}

const char* kind_name(Kind k) {
    static const char* const names[] = {
        "fox",       "dog",      "cat",   "rabbit",  "deer",      "sheep",   "boar",      "otter",  "badger",
        "armadillo", "tortoise", "gecko", "bear",    "mouse",     "rhino",   "croc",      "mole",   "bison",
        "mammoth",   "stego",    "sabre", "moose",   "crestback", "chimera", "horse",     "goat",   "bull",
        "weasel",    "pangolin", "bird",  "owl",     "crow",      "bat",     "pterosaur", "beetle", "moth",
        "mite",      "spider",   "crab",  "snail",   "ammonite",  "eel",     "wyrm",      "fish",   "frog",
        "toad",      "turtle",   "lox",   "machine", "golem",     "wraith",  "alien",     "tree",   "flower",
        "elemental", "seraph",   "blob",  "worm"};
    size_t i = size_t(k);
    return i < sizeof names / sizeof names[0] ? names[i] : "?";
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
Posture posture_of(int pose) {
    static const Posture kPoses[kPoseCount] = {
        // 0 idle
        {},
        // 1 walk, a real step: legs apart, the body up a pixel, the head bobbing.
        {.dy = -1.0, .head_dy = -0.4, .stride = 1, .arms = 0.15, .tail = 0.35},
        // 2 joy
        {.dy = -3,
         .squash = 1.06,
         .arms = 1,
         .tail = 1,
         .ears = 1,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Grin,
         .extras = kSparkle},
        // 3 eat
        {.lean = -0.06,
         .head_dy = 2.2,
         .arms = 0.3,
         .tail = 0.4,
         .eat = 1,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Chew,
         .extras = kFood},
        // 4 upset
        {.head_tilt = 0.12,
         .arms = -0.5,
         .tail = -0.3,
         .ears = -0.6,
         .eyes = EyeStyle::Squeeze,
         .mouth = MouthStyle::Frown,
         .extras = kSweat},
        // 5 pleased: a little lean in, head tilted, smiling eyes.
        {.lean = -0.05,
         .head_tilt = 0.08,
         .tail = 0.6,
         .ears = 0.3,
         .eyes = EyeStyle::Happy,
         .mouth = MouthStyle::Smile,
         .extras = kBlush},
        // 6 unbothered: leaning back a little, eyes half shut.
        {.lean = 0.05, .head_tilt = -0.08, .tail = -0.2, .eyes = EyeStyle::Half, .mouth = MouthStyle::Flat},
        // 7 sad
        {.squash = 0.95,
         .head_dy = 1.8,
         .arms = -1,
         .tail = -1,
         .ears = -1,
         .eyes = EyeStyle::Sad,
         .mouth = MouthStyle::Frown,
         .extras = kTear},
        // 8 surprised
        {.dy = -1.2,
         .squash = 1.08,
         .arms = 0.7,
         .ears = 1,
         .eyes = EyeStyle::Wide,
         .mouth = MouthStyle::O,
         .extras = kExclaim},
        // 9 fierce
        {.lean = -0.1,
         .crouch = 0.45,
         .reach = 0.25,
         .tail = 1,
         .ears = -0.2,
         .eyes = EyeStyle::Angry,
         .mouth = MouthStyle::Grit,
         .extras = kAnger},
        // 10 ready
        {.lean = -0.05,
         .crouch = 0.3,
         .reach = 0.35,
         .tail = 0.5,
         .eyes = EyeStyle::Determined,
         .mouth = MouthStyle::Flat},
        // 11 strike
        {.dx = -2.5,
         .lean = -0.22,
         .stride = 1.3,
         .reach = 1,
         .tail = 0.8,
         .eyes = EyeStyle::Angry,
         .mouth = MouthStyle::Shout,
         .extras = kMotion},
        // 12 blast
        {.lean = 0.08,
         .head_dy = -0.8,
         .arms = 0.4,
         .tail = 0.6,
         .eyes = EyeStyle::Determined,
         .mouth = MouthStyle::Wide,
         .extras = kBlast},
        // 13 dizzy
        {.lean = 0.14,
         .head_tilt = 0.22,
         .arms = -0.3,
         .ears = -0.4,
         .eyes = EyeStyle::Dizzy,
         .mouth = MouthStyle::Wavy,
         .extras = kStars},
        // 14 knocked out
        {.lie = 1, .arms = -1, .tail = -1, .ears = -1, .eyes = EyeStyle::KO, .mouth = MouthStyle::Tongue},
        // 15 eyes shut, curled up asleep: legs folded, head down, a "z" above.
        {.squash = 0.9,
         .head_dy = 1.6,
         .crouch = 1.0,
         .arms = -0.6,
         .tail = -0.6,
         .ears = -0.7,
         .eyes = EyeStyle::Closed,
         .mouth = MouthStyle::None,
         .extras = kZzz},
    };
    // Anything past the table sleeps, as the last pose does.
    return kPoses[pose >= 0 && pose < kPoseCount ? pose : kPoseCount - 1];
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
        case DecalKind::Food: {
            // A little bowl heaped with food.
            const Rgba rim = hex(0x8A5A34), bowl = hex(0xB87848), heap = hex(0xE8B048), bit = hex(0xC8482C);
            for (int i = 0; i < 6; ++i) p(i, 0, rim);
            for (int i = 1; i < 5; ++i) p(i, 1, bowl);
            for (int i = 2; i < 4; ++i) p(i, 2, shade(bowl, 0.3));
            for (int i = 1; i < 5; ++i) p(i, -1, heap);
            p(2, -2, heap), p(3, -2, bit), p(1, -1, bit);
            break;
        }
        case DecalKind::Zzz: {
            const Rgba z = hex(0x3858C0);
            for (int i = 0; i < 4; ++i) p(i, 0, z), p(i, 3, z);
            p(2, 1, z), p(1, 2, z);
            for (int i = 0; i < 3; ++i) p(5 + i, -5, z), p(5 + i, -3, z);
            p(6, -4, z);
            break;
        }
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

// The parts' own kinds, shared by the genome and the plans.
namespace ear {
enum : int { None, Pointed, Round, Long, Floppy, Fin, Feeler, Tuft, Big, Lynx, Small, Side, Bat };
}
namespace snout {
enum : int { None, Small, Muzzle, Pointed, Beak, Disc, Jaws, Trunk, Hook, Long, Wide };
}
namespace horn {
enum : int { None, Single, Pair, Antlers, Crest, Ram, Nose, Bull, Tusks, Crown, Frill, Branches };
}
namespace tail {
enum : int { None, Tipped, Bushy, Curly, Club, Fin, Flame, Leaf, Pom, Whip, Thick, Stub, Drag, Fan, Spiked };
}
namespace back {
enum : int { None, Spikes, Plates, Crystals, Shell, Wool, Bands, Hump, Peaks, Moss, Bristles, Crest, Leaves };
}
namespace foot {
enum : int { Paw, Hoof, Claw, Stub, Web };
}
namespace mark {
enum : int { Plain, Belly, Spots, Stripes, Mask, Saddle, Blaze, Rings };
}

bool is(Kind k, std::initializer_list<Kind> ks) {
    for (Kind x : ks)
        if (k == x) return true;
    return false;
}

struct Build {
    const Genome& g;
    Posture ps;
    int gender;
    int form;
    Rig rig;
    Rgba main, accent, belly, dark, feet, horn, glow;
    // Anchors, in model units, that the family marks build on.
    Pt head{16, 12};
    double head_r = 5;
    Pt back{20, 16};  // top of the back
    Pt shoulder{12, 18};
    double body_top = 14;  // highest point of the body
    int body_part = -1, head_part = -1;
    bool has_horns = true;
    double horn_scale = 1.0;  // the plainer gender's horns are smaller
    bool is_robot = false;
    bool floating = false;  // off the ground: a shadow under it
    bool cyclops = false;   // one eye, at the face's centre
    double grow = 1;        // 0 a line's first form .. 1 its last: growths and detail

    Build(const Genome& gg, const Posture& p, int gen, int frm) : g(gg), ps(p), gender(gen), form(frm) {
        if (g.stages > 1) grow = std::clamp(double(g.stage - 1) / double(g.stages - 1), 0.0, 1.0);
        if (frm == 0) grow = 0;
    }

    int part(Rgba c, int group, unsigned flags = kSolid, int clip = -1) { return rig.part(c, group, flags, clip); }
    // A wooden haft held in front (staffs, spears, scythes, picks), from `a` to `b`.
    void haft(Pt a, Pt b, double r) {
        part(hex(0x8A6038), 64);
        rig.capsule(a, r, b, r);
    }
    static Rgba far_c(Rgba c) { return shade(c, 0.2); }

    // ---- faces and heads

    void face(Pt h, double r, Pt mouth_at) {
        Pt near_eye{h.x - 0.22 * r, h.y - 0.2 * r};
        Pt far_eye{h.x - 0.78 * r, h.y - 0.25 * r};
        if (cyclops) near_eye = {h.x - 1.0, h.y - 1.0};
        if (!cyclops) rig.decal(DecalKind::Eye, far_eye, 0, true);
        rig.decal(DecalKind::Eye, near_eye, 0, false);
        if (gender == 1 && !is_robot && ps.eyes != EyeStyle::KO)
            rig.decal(DecalKind::Lash, {near_eye.x + 2.0, near_eye.y - 1.0}, 0, false, dark);
        rig.decal(DecalKind::Mouth, mouth_at);
        if (gender == 1 && !is_robot)
            rig.decal(DecalKind::Light, {near_eye.x + 2.2, near_eye.y + 2.0}, 0, false, accent);
        if (ps.extras & kBlush) rig.decal(DecalKind::Blush, {near_eye.x + 0.5, near_eye.y + 2.6});
        if (ps.extras & kTear) rig.decal(DecalKind::Tear, {near_eye.x + 0.5, near_eye.y + 2.0});
        head_marks(h, r, mouth_at);
        if (form == 3 && !is_robot)
            rig.decal(DecalKind::Scar, {near_eye.x - 0.5, near_eye.y - 1.5}, 0, false, shade(main, 0.6));
        if (form == 2 && !is_robot && ps.eyes != EyeStyle::Angry && ps.eyes != EyeStyle::Sad) {
            rig.decal(DecalKind::Brow, {near_eye.x - 0.5, near_eye.y - 1.6}, 0, false, hex(0xF0F0EC));
            rig.decal(DecalKind::Brow, {far_eye.x - 0.8, far_eye.y - 1.6}, 1, true, hex(0xF0F0EC));
        }
        if (g.info.family == "Primal" && ps.mouth != MouthStyle::None && !is_robot)
            rig.decal(DecalKind::Fang, {mouth_at.x + 1, mouth_at.y + 1});
    }
    // The food bowl sits on the ground in front of the mouth.
    void food_at(Pt mouth_world_model) {
        if (!(ps.extras & kFood)) return;
        rig.decal(DecalKind::Food, {mouth_world_model.x - 4.0, kGround - 1.5});
    }

    void ear(Pt base, double r, bool far, double droop) {
        Rgba c = far ? far_c(main) : main;
        Rgba in = mix(accent, hex(0xF0A0B0), 0.35);
        double perk = 1.0 + 0.25 * ps.ears;
        double tilt = droop * 0.9 + (far ? -0.25 : 0.15);
        int kind = g.ears;
        double big = 1.0;
        if (kind == ear::Big) kind = ear::Pointed, big = 1.5;
        if (kind == ear::Small) kind = ear::Round, big = 0.62;
        rig.push(about(base, rotate(tilt)));
        switch (kind) {
            case ear::Pointed:
            case ear::Lynx: {
                part(c, 10 + far);
                rig.poly({{base.x - 0.42 * r * big, base.y + 0.3},
                          {base.x + 0.42 * r * big, base.y + 0.3},
                          {base.x + 0.1 * r * big, base.y - 1.0 * r * perk * big}});
                if (!far) {
                    part(in, 10, kFlat);
                    rig.poly({{base.x - 0.2 * r * big, base.y},
                              {base.x + 0.22 * r * big, base.y},
                              {base.x + 0.08 * r * big, base.y - 0.6 * r * perk * big}});
                }
                if (kind == ear::Lynx) {
                    part(far ? far_c(dark) : dark, 10 + far);
                    Pt tip{base.x + 0.1 * r, base.y - 1.0 * r * perk};
                    rig.capsule(tip, 0.35, {tip.x + 0.4, tip.y - 2.2}, 0.3);
                }
                break;
            }
            case ear::Round:
                part(c, 10 + far);
                rig.ellipse(base.x, base.y - 0.25 * r * big, 0.4 * r * big, 0.36 * r * perk * big);
                if (!far && big > 0.8) {
                    part(in, 10, kFlat);
                    rig.ellipse(base.x, base.y - 0.22 * r, 0.2 * r, 0.18 * r);
                }
                break;
            case ear::Long:
                part(c, 10 + far);
                rig.capsule({base.x, base.y}, 0.28 * r, {base.x + 0.35 * r, base.y - 1.55 * r * perk}, 0.3 * r);
                if (!far) {
                    part(in, 10, kFlat);
                    rig.capsule({base.x + 0.05 * r, base.y - 0.2 * r}, 0.1 * r,
                                {base.x + 0.33 * r, base.y - 1.4 * r * perk}, 0.12 * r);
                }
                break;
            case ear::Floppy:
                part(far ? far_c(accent) : accent, 10 + far);
                rig.capsule({base.x, base.y}, 0.3 * r, {base.x + 0.45 * r, base.y + 0.9 * r}, 0.34 * r);
                break;
            case ear::Fin:
                part(far ? far_c(accent) : accent, 10 + far);
                rig.poly({{base.x - 0.3 * r, base.y + 0.2},
                          {base.x + 0.5 * r, base.y + 0.3},
                          {base.x + 0.9 * r, base.y - 0.8 * r * perk}});
                break;
            case ear::Feeler:
                part(c, 10 + far);
                rig.capsule({base.x, base.y}, 0.1 * r + 0.3, {base.x + 0.25 * r, base.y - 1.2 * r * perk}, 0.35);
                part(glow, 10 + far);
                rig.ellipse(base.x + 0.25 * r, base.y - 1.25 * r * perk, 0.28 * r, 0.28 * r);
                break;
            case ear::Tuft:
                part(far ? far_c(accent) : accent, 10 + far);
                rig.poly({{base.x - 0.3 * r, base.y + 0.3},
                          {base.x + 0.3 * r, base.y + 0.3},
                          {base.x - 0.05 * r, base.y - 0.75 * r * perk}});
                rig.poly({{base.x, base.y + 0.3},
                          {base.x + 0.55 * r, base.y + 0.3},
                          {base.x + 0.45 * r, base.y - 0.55 * r * perk}});
                break;
            case ear::Side:
                part(c, 10 + far);
                rig.push(about(base, rotate(1.1 - 0.4 * ps.ears)));
                rig.ellipse(base.x, base.y - 0.45 * r, 0.22 * r, 0.55 * r);
                rig.pop();
                break;
            case ear::Bat:
                part(c, 10 + far);
                rig.poly({{base.x - 0.55 * r, base.y + 0.3},
                          {base.x + 0.6 * r, base.y + 0.3},
                          {base.x + 0.3 * r, base.y - 1.7 * r * perk}});
                if (!far) {
                    part(in, 10, kFlat);
                    rig.poly({{base.x - 0.25 * r, base.y},
                              {base.x + 0.3 * r, base.y},
                              {base.x + 0.22 * r, base.y - 1.1 * r * perk}});
                }
                break;
            default: break;
        }
        rig.pop();
    }

    void ears_on(Pt h, double r, bool front) {
        if (g.ears == ear::None) return;
        double droop = std::max(0.0, -ps.ears);
        if (!front)
            ear({h.x - 0.3 * r, h.y - 0.72 * r}, r, true, -droop * 0.6);
        else
            ear({h.x + 0.3 * r, h.y - 0.7 * r}, r, false, droop);
    }

    // How far horns and antlers have grown.
    double horn_growth() const {
        if (form == 0) return 0.25;
        return (0.35 + 0.65 * grow) * horn_scale;
    }

    void antler(Pt base, double r, double k, bool far, Rgba c) {
        part(far ? far_c(c) : c, far ? 19 : 20);
        double dx = far ? -0.35 * r : 0;
        Pt a{base.x + dx, base.y};
        Pt top{a.x + 0.35 * r, a.y - (0.8 + 1.3 * k) * r};
        rig.capsule(a, 0.55, top, 0.4);
        int tines = 1 + int(k * 3.0);
        for (int i = 0; i < tines; ++i) {
            double t = 0.35 + 0.6 * double(i) / std::max(1, tines);
            Pt p{a.x + (top.x - a.x) * t, a.y + (top.y - a.y) * t};
            double side = i % 2 ? 1 : -1;
            rig.capsule(p, 0.4, {p.x + side * (0.45 + 0.35 * k) * r, p.y - (0.35 + 0.2 * k) * r}, 0.3);
        }
    }

    // Horns behind the head (the far side of a pair).
    void horns_back(Pt h, double r) {
        if (!has_horns) return;
        double k = horn_growth();
        switch (g.horns) {
            case horn::Antlers:
            case horn::Branches:
                if (grow <= 0.01 && form != 0 && g.stages > 1) return;  // the first form has none yet
                antler({h.x + 0.05 * r, h.y - 0.75 * r}, r, k, true, g.horns == horn::Branches ? hex(0x7A5A38) : horn);
                break;
            case horn::Bull:
                part(far_c(horn), 19);
                rig.capsule({h.x - 0.3 * r, h.y - 0.7 * r}, 0.35 * r, {h.x - 0.55 * r, h.y - (1.1 + 0.5 * k) * r},
                            0.12 * r);
                break;
            case horn::Frill: {
                // A fan of spikes behind the head, larger as it grows.
                double fr = r * (1.0 + 0.55 * k);
                Pt c{h.x + 0.45 * r, h.y - 0.15 * r};
                part(accent, 18);
                rig.ellipse(c.x, c.y, fr, fr);
                std::vector<Pt> rays;
                for (int i = 0; i < 14; ++i) {
                    double a = -kPi * 0.95 + i * (kPi * 1.5 / 13);
                    double rr = i % 2 ? fr * 1.05 : fr * 1.35;
                    rays.push_back({c.x + rr * std::cos(a) * 0.9, c.y + rr * std::sin(a)});
                }
                rays.push_back({c.x, c.y + fr * 0.4});
                part(glow, 17);
                rig.poly(rays);
                break;
            }
            default: break;
        }
    }

    void horns_on(Pt h, double r) {
        if (!has_horns || g.horns == horn::None) return;
        double k = horn_growth();
        Rgba hc = horn;
        switch (g.horns) {
            case horn::Single:
                part(hc, 20);
                rig.poly({{h.x - 0.55 * r, h.y - 0.55 * r},
                          {h.x - 0.05 * r, h.y - 0.75 * r},
                          {h.x - 0.55 * r, h.y - (0.75 + 0.9 * k) * r}});
                break;
            case horn::Pair:
                part(hc, 20);
                rig.capsule({h.x + 0.05 * r, h.y - 0.75 * r}, 0.22 * r, {h.x + 0.45 * r, h.y - (0.9 + 0.75 * k) * r},
                            0.08 * r);
                rig.capsule({h.x - 0.45 * r, h.y - 0.8 * r}, 0.2 * r, {h.x - 0.3 * r, h.y - (0.95 + 0.7 * k) * r},
                            0.08 * r);
                break;
            case horn::Antlers:
            case horn::Branches:
                if (grow <= 0.01 && form != 0 && g.stages > 1) return;
                antler({h.x + 0.3 * r, h.y - 0.8 * r}, r, k, false, g.horns == horn::Branches ? hex(0x8A6A44) : hc);
                if (g.horns == horn::Branches && k > 0.6) {
                    part(hex(0x58B048), 21);
                    rig.ellipse(h.x + 0.9 * r, h.y - (1.2 + 0.9 * k) * r, 1.3, 0.9);
                    rig.ellipse(h.x - 0.2 * r, h.y - (1.5 + 1.0 * k) * r, 1.2, 0.9);
                }
                break;
            case horn::Crest:
                part(accent, 20);
                for (int i = 0; i < 3; ++i) {
                    double x = h.x - 0.3 * r + i * 0.45 * r;
                    rig.poly({{x - 0.25 * r, h.y - 0.8 * r},
                              {x + 0.25 * r, h.y - 0.75 * r},
                              {x + 0.35 * r, h.y - (1.0 + 0.6 * k) * r}});
                }
                break;
            case horn::Ram: {
                // A curl at the side of the head.
                part(hc, 20);
                Pt c{h.x + 0.35 * r, h.y - 0.25 * r};
                double rr = (0.45 + 0.25 * k) * r;
                double th = 0.3 * r + 0.2;
                for (int i = 0; i < 7; ++i) {
                    double a0 = -kPi * 0.6 + i * 0.75, a1 = a0 + 0.75;
                    double q0 = rr * (1 - 0.07 * i), q1 = rr * (1 - 0.07 * (i + 1));
                    rig.capsule({c.x + q0 * std::cos(a0), c.y + q0 * std::sin(a0)}, th * (1 - 0.06 * i),
                                {c.x + q1 * std::cos(a1), c.y + q1 * std::sin(a1)}, th * (1 - 0.06 * (i + 1)));
                }
                break;
            }
            case horn::Nose: {
                // A great horn on the nose, a smaller one behind it.
                double hh = (0.9 + 1.1 * k) * r;
                part(hc, 22);
                rig.poly(
                    {{h.x - 1.35 * r, h.y + 0.05 * r}, {h.x - 0.55 * r, h.y - 0.1 * r}, {h.x - 1.25 * r, h.y - hh}});
                rig.poly({{h.x - 0.45 * r, h.y - 0.45 * r},
                          {h.x - 0.05 * r, h.y - 0.55 * r},
                          {h.x - 0.4 * r, h.y - 0.55 * r - hh * 0.45}});
                break;
            }
            case horn::Bull:
                part(hc, 20);
                rig.capsule({h.x + 0.2 * r, h.y - 0.65 * r}, 0.35 * r, {h.x + 0.9 * r, h.y - 0.85 * r}, 0.25 * r);
                rig.capsule({h.x + 0.9 * r, h.y - 0.85 * r}, 0.25 * r, {h.x + 0.75 * r, h.y - (1.3 + 0.5 * k) * r},
                            0.1 * r);
                break;
            case horn::Tusks: {
                if (k < 0.3) break;
                // A mammoth's sweep forward and up; a boar's short curve.
                double big = g.kind == Kind::Mammoth ? 1.8 : g.kind == Kind::Sabre ? 1.2 : 1.0;
                part(hex(0xF4ECD8), 22);
                if (g.kind == Kind::Sabre) {
                    rig.capsule({h.x - 0.95 * r, h.y + 0.45 * r}, 0.2 * r, {h.x - 1.05 * r, h.y + (0.9 + 0.5 * k) * r},
                                0.08 * r);
                    break;
                }
                rig.capsule({h.x - 0.9 * r, h.y + 0.45 * r}, 0.24 * r * big,
                            {h.x - (1.0 + 0.35 * big) * r, h.y + 0.95 * r}, 0.2 * r * big);
                rig.capsule({h.x - (1.0 + 0.35 * big) * r, h.y + 0.95 * r}, 0.2 * r * big,
                            {h.x - (1.3 + 0.6 * big) * k * r, h.y + (0.55 - 0.55 * big * k) * r}, 0.1 * r * big);
                break;
            }
            case horn::Crown: {
                part(hex(0xF0C840), 23);
                double y = h.y - 0.85 * r, w = 0.55 * r;
                rig.poly({{h.x - w, y + 0.8},
                          {h.x + w, y + 0.8},
                          {h.x + w, y - 1.9},
                          {h.x + w * 0.5, y - 0.6},
                          {h.x, y - 2.4},
                          {h.x - w * 0.5, y - 0.6},
                          {h.x - w, y - 1.9}});
                break;
            }
            default: break;
        }
    }

    // The snout: gives where the mouth is.
    Pt snout_on(Pt h, double r) {
        Pt mouth{h.x - 0.62 * r, h.y + 0.42 * r};
        Rgba m = g.pattern == mark::Mask || is(g.kind, {Kind::Otter, Kind::Bear, Kind::Mouse, Kind::Weasel})
                     ? light(main, 0.45)
                     : main;
        auto nose = [&](Pt p, double s) {
            part(dark, 1, kFlat);
            rig.ellipse(p.x, p.y, s * r + 0.3, s * 0.8 * r + 0.3);
        };
        switch (g.snout) {
            case snout::Small:
                part(m, 1);
                rig.ellipse(h.x - 0.78 * r, h.y + 0.3 * r, 0.38 * r, 0.3 * r);
                nose({h.x - 1.1 * r, h.y + 0.14 * r}, 0.13);
                mouth = {h.x - 0.98 * r, h.y + 0.5 * r};
                break;
            case snout::Muzzle:
                part(m, 1);
                rig.ellipse(h.x - 0.95 * r, h.y + 0.32 * r, 0.62 * r, 0.36 * r);
                nose({h.x - 1.5 * r, h.y + 0.14 * r}, 0.14);
                mouth = {h.x - 1.25 * r, h.y + 0.54 * r};
                break;
            case snout::Pointed: {
                // A fox's is long; a badger's, a mole's, an armadillo's shorter and blunter.
                double len = is(g.kind, {Kind::Fox, Kind::Weasel}) ? 1.8 : 1.45;
                part(m, 1);
                rig.poly({{h.x - 0.35 * r, h.y - 0.15 * r},
                          {h.x - 0.35 * r, h.y + 0.7 * r},
                          {h.x - len * r, h.y + 0.42 * r},
                          {h.x - len * r, h.y + 0.12 * r}});
                nose({h.x - len * r, h.y + 0.22 * r}, len > 1.6 ? 0.12 : 0.17);
                mouth = {h.x - (len - 0.45) * r, h.y + 0.48 * r};
                break;
            }
            case snout::Beak:
                part(horn, 21);
                rig.poly({{h.x - 0.6 * r, h.y - 0.1 * r},
                          {h.x - 0.55 * r, h.y + 0.55 * r},
                          {h.x - 1.55 * r, h.y + 0.3 * r}});
                mouth = {h.x - 1.0 * r, h.y + 0.32 * r};
                break;
            case snout::Disc:
                part(m, 1);
                rig.ellipse(h.x - 0.95 * r, h.y + 0.35 * r, 0.55 * r, 0.42 * r);
                part(mix(light(main, 0.3), hex(0xF0A0A8), 0.5), 1);
                rig.ellipse(h.x - 1.42 * r, h.y + 0.32 * r, 0.18 * r + 0.3, 0.4 * r);
                part(dark, 1, kFlat);
                rig.ellipse(h.x - 1.5 * r, h.y + 0.2 * r, 0.35, 0.45);
                rig.ellipse(h.x - 1.5 * r, h.y + 0.48 * r, 0.35, 0.45);
                mouth = {h.x - 1.1 * r, h.y + 0.7 * r};
                break;
            case snout::Jaws: {
                part(m, 1);
                double open = ps.mouth == MouthStyle::Shout || ps.mouth == MouthStyle::Wide ? 0.25 * r : 0;
                rig.poly({{h.x - 0.3 * r, h.y - 0.35 * r},
                          {h.x - 2.0 * r, h.y - 0.02 * r},
                          {h.x - 2.05 * r, h.y + 0.3 * r},
                          {h.x - 0.3 * r, h.y + 0.45 * r}});
                rig.poly({{h.x - 0.3 * r, h.y + 0.45 * r + open},
                          {h.x - 1.95 * r, h.y + 0.4 * r + open},
                          {h.x - 1.9 * r, h.y + 0.62 * r + open},
                          {h.x - 0.3 * r, h.y + 0.8 * r}});
                part(hex(0xFFFFFF), 1, kFlat);
                for (int i = 0; i < 4; ++i) rig.ellipse(h.x - (0.7 + 0.35 * i) * r, h.y + 0.42 * r, 0.3, 0.45);
                nose({h.x - 1.9 * r, h.y + 0.02 * r}, 0.1);
                mouth = {h.x + 5, h.y + 40};  // the jaws are the mouth
                break;
            }
            case snout::Trunk: {
                part(main, 1);
                double sway = ps.eat > 0 ? 0.6 : ps.arms * -0.6;
                Pt a{h.x - 0.75 * r, h.y + 0.15 * r}, b{h.x - 1.25 * r, h.y + 0.9 * r},
                    c{h.x - 1.2 * r + sway, h.y + 1.75 * r};
                rig.capsule(a, 0.38 * r, b, 0.3 * r);
                rig.capsule(b, 0.3 * r, c, 0.22 * r);
                rig.capsule(c, 0.22 * r, {c.x + 0.5 * r, c.y + 0.1 * r - sway}, 0.2 * r);
                mouth = {h.x - 0.55 * r, h.y + 0.62 * r};
                break;
            }
            case snout::Hook:
                part(horn, 21);
                rig.poly({{h.x - 0.62 * r, h.y - 0.05 * r},
                          {h.x - 0.2 * r, h.y + 0.05 * r},
                          {h.x - 0.5 * r, h.y + 0.62 * r}});
                mouth = {h.x + 5, h.y + 40};
                break;
            case snout::Long:
                part(m, 1);
                rig.capsule({h.x - 0.35 * r, h.y + 0.05 * r}, 0.7 * r, {h.x - 1.45 * r, h.y + 0.55 * r}, 0.4 * r);
                nose({h.x - 1.72 * r, h.y + 0.45 * r}, 0.12);
                mouth = {h.x - 1.45 * r, h.y + 0.85 * r};
                break;
            case snout::Wide: mouth = {h.x - 0.95 * r, h.y + 0.35 * r}; break;
            default: break;
        }
        return mouth;
    }

    void whiskers(Pt h, double r) {
        part(with_alpha(light(main, 0.7), 230), 24, kFlat);
        Pt m{h.x - 1.0 * r, h.y + 0.3 * r};
        rig.capsule(m, 0.22, {m.x - 2.2, m.y - 0.7}, 0.2);
        rig.capsule(m, 0.22, {m.x - 2.3, m.y + 0.6}, 0.2);
    }

    // A ruff or mane behind the head: spikes for a fierce final form.
    void mane(Pt h, double r, double size, Rgba c) {
        if (size <= 0) return;
        part(c, 16);
        std::vector<Pt> pts;
        int n = 12;
        for (int i = 0; i < n; ++i) {
            double a = i * 2 * kPi / n + 0.2;
            double rr = (i % 2 ? 1.0 : 1.0 + 0.45 * size) * r * (1.0 + 0.35 * size);
            pts.push_back({h.x + 0.45 * r + rr * std::cos(a), h.y + 0.1 * r + rr * std::sin(a) * 0.95});
        }
        rig.poly(pts);
    }

    // The head's anchors for the marks, and the pose's tilt about its centre for
    // all drawn until the matching rig.pop().
    void tilt_head(Pt h, double r) {
        head = h;
        head_r = r;
        rig.push(about(h, rotate(ps.head_tilt)));
    }

    void animal_head(Pt h, double r, bool with_face = true) {
        tilt_head(h, r);
        horns_back(h, r);
        ears_on(h, r, false);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r, r * 0.94);
        if (g.pattern == mark::Mask) {
            part(accent, 1, kShade | kFlat, head_part);
            rig.ellipse(h.x - 0.55 * r, h.y - 0.2 * r, 0.55 * r, 0.4 * r);
        }
        if (g.pattern == mark::Blaze) {
            part(belly, 1, kFlat, head_part);
            rig.capsule({h.x - 0.9 * r, h.y - 0.05 * r}, 0.2 * r, {h.x + 0.5 * r, h.y - 0.85 * r}, 0.24 * r);
        }
        Pt mouth = snout_on(h, r);
        if (g.pattern == mark::Blaze && g.snout != snout::Beak && g.snout != snout::Hook) {
            part(belly, 1, kFlat);
            rig.capsule({h.x - 1.45 * r, h.y + 0.05 * r}, 0.15 * r, {h.x - 0.4 * r, h.y - 0.4 * r}, 0.2 * r);
        }
        horns_on(h, r);
        ears_on(h, r, true);
        if (is(g.kind, {Kind::Cat, Kind::Otter, Kind::Mouse, Kind::Sabre, Kind::Weasel}) && form != 0) whiskers(h, r);
        if (with_face) face(h, r, mouth);
        food_at(mouth);
        rig.pop();
    }

    // ---- tails, backs, wings

    void tail_on(Pt base, double len, double thick) {
        if (g.tail == tail::None) return;
        double up = ps.tail;
        len *= g.tail_len;
        rig.push(about(base, rotate(-0.55 * up)));
        Pt tip{base.x + len * 0.75, base.y - len * 0.6};
        Rgba tipc = (gender == 1) ? light(accent, 0.25) : accent;
        switch (g.tail) {
            case tail::Tipped:
                part(main, 30);
                rig.capsule(base, thick, tip, thick * 0.5);
                part(tipc, 30);
                rig.ellipse(tip.x, tip.y, thick * 0.9 + 0.3, thick * 0.9 + 0.3);
                break;
            case tail::Bushy:
            case tail::Fan: {
                int n = g.tail == tail::Fan ? (grow > 0.9 ? 3 : 2) : 1;
                for (int i = n - 1; i >= 0; --i) {
                    double turn = (i - (n - 1) * 0.5) * 0.55;
                    rig.push(about(base, rotate(turn)));
                    int plume = part(i == 0 ? main : far_c(main), 30 + i);
                    rig.capsule(base, thick, {base.x + len * 0.3, base.y - len * 0.25}, thick);
                    rig.push(about(tip, rotate(-0.6)));
                    rig.ellipse(tip.x - len * 0.15, tip.y + len * 0.1, len * 0.55, len * 0.3);
                    rig.pop();
                    part(i == 0 ? light(belly, 0.3) : far_c(belly), 30 + i, kSolid, plume);
                    rig.ellipse(tip.x + len * 0.12, tip.y - len * 0.14, len * 0.28, len * 0.24);
                    rig.pop();
                }
                break;
            }
            case tail::Curly:
                part(main, 30);
                rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8);
                rig.capsule({base.x + len * 0.6, base.y - len * 0.2}, thick * 0.8,
                            {base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7);
                rig.capsule({base.x + len * 0.75, base.y - len * 0.7}, thick * 0.7,
                            {base.x + len * 0.4, base.y - len * 0.8}, thick * 0.6);
                break;
            case tail::Club:
                part(main, 30);
                rig.capsule(base, thick * 1.2, tip, thick * 0.7);
                part(horn, 31);
                rig.ellipse(tip.x, tip.y, thick * 1.4, thick * 1.2);
                rig.poly(
                    {{tip.x - 0.5, tip.y - thick}, {tip.x + 0.8, tip.y - thick}, {tip.x + 0.2, tip.y - thick * 2.6}});
                break;
            case tail::Fin:
                part(main, 30);
                rig.capsule(base, thick, {base.x + len * 0.6, base.y - len * 0.2}, thick * 0.6);
                part(accent, 31);
                rig.poly({{base.x + len * 0.5, base.y - len * 0.2},
                          {base.x + len * 1.05, base.y - len * 0.75},
                          {base.x + len * 0.95, base.y + len * 0.25}});
                break;
            case tail::Flame: {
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
            case tail::Leaf:
                part(main, 30);
                rig.capsule(base, thick, tip, thick * 0.6);
                part(accent, 31);
                rig.push(about(tip, rotate(-0.7)));
                rig.ellipse(tip.x + thick, tip.y, thick * 2.0, thick * 1.1);
                rig.pop();
                break;
            case tail::Pom:
                part(light(belly, 0.4), 30);
                rig.ellipse(base.x + 0.6, base.y - 0.3, 1.9 * thick, 1.8 * thick);
                break;
            case tail::Whip: {
                part(main, 30);
                Pt a = base, b{base.x + len * 0.55, base.y + len * 0.05}, c{base.x + len * 0.85, base.y - len * 0.5},
                   d{base.x + len * 0.6, base.y - len * 0.85};
                rig.capsule(a, thick * 0.8, b, thick * 0.7);
                rig.capsule(b, thick * 0.7, c, thick * 0.6);
                rig.capsule(c, thick * 0.6, d, thick * 0.55);
                if (g.pattern == mark::Stripes || g.pattern == mark::Rings) {
                    part(accent, 30);
                    rig.ellipse(d.x, d.y, thick * 0.7, thick * 0.7);
                }
                break;
            }
            case tail::Thick:
                part(main, 30);
                rig.capsule(base, thick * 1.6, {base.x + len * 0.55, base.y + len * 0.25}, thick * 1.1);
                rig.capsule({base.x + len * 0.55, base.y + len * 0.25}, thick * 1.1,
                            {base.x + len * 1.0, base.y + len * 0.3 - up * 2}, thick * 0.45);
                break;
            case tail::Stub:
                part(light(belly, 0.2), 30);
                rig.ellipse(base.x + 0.5, base.y - 0.5, thick * 1.1, thick * 0.9);
                break;
            case tail::Drag:
                part(main, 30);
                rig.capsule(base, thick * 1.5, {base.x + len * 0.55, kGround - 1.8 - up}, thick * 0.9);
                rig.capsule({base.x + len * 0.55, kGround - 1.8 - up}, thick * 0.9,
                            {base.x + len * 1.05, kGround - 1.2 - up * 2.5}, thick * 0.35);
                break;
            case tail::Spiked:
                part(main, 30);
                rig.capsule(base, thick * 1.4, {base.x + len * 0.8, base.y - len * 0.15}, thick * 0.6);
                part(horn, 31);
                for (int i = 0; i < 2; ++i) {
                    double x = base.x + len * (0.6 + 0.2 * i), y = base.y - len * (0.12 + 0.03 * i);
                    rig.poly({{x - 0.6, y}, {x + 0.6, y}, {x + 1.4, y - 2.8}});
                    rig.poly({{x - 0.6, y}, {x + 0.6, y}, {x + 1.2, y + 2.2}});
                }
                break;
            default: part(main, 30); rig.capsule(base, thick, tip, thick * 0.5);
        }
        rig.pop();
    }

    // Growths along the line of the back.
    void back_on(Pt from, Pt to, int n, double h, bool over_body = false) {
        double k = g.back == back::Shell ? 1.0 : std::max(grow, form == 0 ? 0.0 : 0.35);
        switch (g.back) {
            case back::Shell: {
                if (!over_body) return;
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
            case back::Moss: {
                if (!over_body) return;
                part(hex(0x5C9A3C), 41);
                for (int i = 0; i < n + 1; ++i) {
                    double t = double(i) / n;
                    Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                    rig.ellipse(p.x, p.y - 0.4, 1.9, 1.3);
                }
                part(hex(0x88C050), 41, kFlat);
                for (int i = 0; i < n; ++i) {
                    double t = (i + 0.5) / n;
                    rig.ellipse(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - 1.2, 0.8, 0.6);
                }
                return;
            }
            case back::Leaves: {
                if (!over_body || k < 0.3) return;
                part(hex(0x4C9E3C), 41);
                for (int i = 0; i < n; ++i) {
                    double t = n == 1 ? 0.5 : double(i) / (n - 1);
                    Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                    rig.push(about(p, rotate(-0.6 + 0.4 * i)));
                    rig.ellipse(p.x, p.y - 1.6 * k, 1.1, 2.0 * k + 0.4);
                    rig.pop();
                }
                part(g.accent, 42);
                rig.ellipse(to.x - 0.5, to.y - 2.5 * k, 1.0, 1.0);
                return;
            }
            case back::Peaks: {
                if (!over_body) return;
                double cx = (from.x + to.x) / 2;
                double wdt = (to.x - from.x) * 0.5 + 1;
                part(hex(0x8A8094), 41);
                rig.poly({{cx - wdt, from.y + 1}, {cx - wdt * 0.3, from.y - 4.5 - 2 * k}, {cx + 0.2, from.y + 1}});
                rig.poly({{cx - wdt * 0.4, from.y + 1},
                          {cx + wdt * 0.35, from.y - 6.0 - 3 * k},
                          {cx + wdt + 0.5, from.y + 1}});
                part(hex(0xF4F8FC), 41, kFlat);
                rig.poly({{cx + wdt * 0.15, from.y - 3.6 - 2 * k},
                          {cx + wdt * 0.35, from.y - 6.0 - 3 * k},
                          {cx + wdt * 0.58, from.y - 3.8 - 2 * k}});
                part(hex(0x3C8A44), 42);
                rig.ellipse(cx - wdt * 0.75, from.y - 0.3, 1.2, 1.8);
                rig.ellipse(cx + wdt * 0.85, from.y - 0.1, 1.1, 1.6);
                return;
            }
            default: break;
        }
        if (g.back == back::None || g.back == back::Wool || g.back == back::Bands || g.back == back::Hump) return;
        if (k < 0.3) return;
        Rgba c = g.back == back::Crystals ? glow : g.back == back::Plates ? accent : horn;
        if (g.back == back::Bristles) c = shade(main, 0.35);
        if (g.back == back::Crest) c = accent;
        part(c, 40, g.back == back::Crystals ? (kShade | kOutline) : kSolid);
        for (int i = 0; i < n; ++i) {
            double t = n == 1 ? 0.5 : double(i) / (n - 1);
            Pt p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            double hh = h * (0.7 + 0.5 * std::sin(t * kPi)) * (0.6 + 0.4 * k);
            switch (g.back) {
                case back::Crystals:
                    rig.poly({{p.x - 0.9, p.y + 0.8},
                              {p.x + 0.9, p.y + 0.8},
                              {p.x + 1.6, p.y - hh},
                              {p.x + 0.4, p.y - hh - 1.0}});
                    break;
                case back::Plates:
                    if (g.kind == Kind::Stego)
                        rig.poly(
                            {{p.x - 1.6, p.y + 0.5}, {p.x, p.y - hh * 1.7}, {p.x + 1.6, p.y + 0.5}, {p.x, p.y + 1.5}});
                    else
                        rig.ellipse(p.x, p.y - hh * 0.4, 1.4, hh * 0.65);
                    break;
                case back::Bristles:
                    rig.poly({{p.x - 0.8, p.y + 0.8}, {p.x + 0.8, p.y + 0.8}, {p.x + 0.9, p.y - hh * 0.7}});
                    break;
                case back::Crest:
                    // Waves curling back along the spine.
                    rig.ellipse(p.x + 0.3, p.y - hh * 0.35, 1.5, hh * 0.55);
                    rig.ellipse(p.x + 1.2, p.y - hh * 0.7, 0.9, 0.8);
                    break;
                default: rig.poly({{p.x - 1.1, p.y + 0.8}, {p.x + 1.1, p.y + 0.8}, {p.x + 0.5, p.y - hh}});
            }
        }
    }

    // A feathered or membrane wing from the shoulder; joy raises it, sorrow folds it.
    void wing(Pt sh, double span, bool far, bool membrane, double lift_extra = 0) {
        double flap = ps.arms + lift_extra;
        double lift = -0.35 - 0.45 * flap;
        rig.push(about(sh, rotate(lift * (far ? 0.8 : 1.0))));
        double dx = far ? -1.5 : 0;
        if (membrane) {
            Rgba bone = far ? far_c(main) : main;
            Rgba skin = far ? far_c(mix(accent, hex(0xFFFFFF), 0.2)) : mix(accent, hex(0xFFFFFF), 0.2);
            part(skin, far ? 50 : 51);
            rig.poly({{sh.x + dx, sh.y},
                      {sh.x + span * 0.55 + dx, sh.y - span * 0.9},
                      {sh.x + span * 1.05 + dx, sh.y - span * 0.55},
                      {sh.x + span * 0.85 + dx, sh.y - span * 0.2},
                      {sh.x + span * 0.7 + dx, sh.y + span * 0.05},
                      {sh.x + span * 0.45 + dx, sh.y - span * 0.05}});
            part(bone, far ? 50 : 51);
            rig.capsule({sh.x + dx, sh.y}, 0.8, {sh.x + span * 0.55 + dx, sh.y - span * 0.9}, 0.5);
            rig.capsule({sh.x + span * 0.55 + dx, sh.y - span * 0.9}, 0.5,
                        {sh.x + span * 1.05 + dx, sh.y - span * 0.55}, 0.35);
        } else {
            Rgba f = far ? far_c(accent) : accent;
            part(f, far ? 50 : 51);
            rig.poly({{sh.x + dx - 0.5, sh.y + 0.8},
                      {sh.x + span * 0.4 + dx, sh.y - span * 0.8},
                      {sh.x + span * 1.0 + dx, sh.y - span * 0.75},
                      {sh.x + span * 0.8 + dx, sh.y - span * 0.45},
                      {sh.x + span * 0.95 + dx, sh.y - span * 0.35},
                      {sh.x + span * 0.7 + dx, sh.y - span * 0.1},
                      {sh.x + span * 0.8 + dx, sh.y + span * 0.02},
                      {sh.x + span * 0.4 + dx, sh.y + span * 0.1}});
            part(far ? far_c(light(f, 0.3)) : light(f, 0.3), far ? 50 : 51, kFlat);
            rig.capsule({sh.x + dx, sh.y}, 0.6, {sh.x + span * 0.4 + dx, sh.y - span * 0.78}, 0.4);
        }
        rig.pop();
    }

    void shadow_on(double x, double w) {
        shadow_x = x;
        shadow_w = w;
    }
    double shadow_x = 0, shadow_w = 0;
    Affine pose_xf;  // the pose's whole-body motion

    // ---- four legs

    // A leg from the hip to the foot with its knee; a folded leg (asleep) tucks under.
    void leg(Pt hip, double swing, bool far, bool front, double thick, double fold) {
        double lift = swing < 0 ? std::min(1.7, -swing * 0.6) : 0.0;
        Pt f{hip.x + swing, kGround - 1.0 - lift};
        if (fold > 0) f = {hip.x + swing + (front ? -3.2 : -1.5) * fold, kGround - 1.0};
        double bend = front ? -0.4 : 0.9;
        if (fold > 0) bend = front ? -1.0 * fold : 1.6 * fold;
        Pt knee{(hip.x + f.x) / 2 + bend + swing * 0.1, (hip.y + f.y) / 2 + fold * 0.6};
        Rgba c = far ? far_c(main) : main;
        if (g.kind == Kind::Sheep) c = far ? far_c(dark) : light(dark, 0.15);
        part(c, far ? 60 : 61);
        rig.capsule(hip, thick * (front ? 1.0 : 1.2), knee, thick * 0.9);
        rig.capsule(knee, thick * 0.9, f, thick * 0.8);
        Rgba fc = far ? far_c(feet) : feet;
        switch (g.feet) {
            case foot::Hoof:
                part(far ? far_c(dark) : dark, far ? 60 : 61);
                rig.poly({{f.x - thick * 0.9, f.y - 0.6},
                          {f.x + thick * 0.8, f.y - 0.6},
                          {f.x + thick * 0.9, f.y + 1.0},
                          {f.x - thick * 1.0, f.y + 1.0}});
                break;
            case foot::Stub:
                part(fc, far ? 60 : 61);
                rig.ellipse(f.x, f.y + 0.3, thick * 1.05, thick * 0.65);
                break;
            case foot::Claw:
                part(fc, far ? 60 : 61);
                rig.ellipse(f.x - 0.5, f.y + 0.2, thick * 1.25, thick * 0.75);
                if (!far) {
                    part(hex(0xF0ECE0), 61, kFlat);
                    rig.ellipse(f.x - thick * 1.3, f.y + 0.5, 0.45, 0.4);
                    rig.ellipse(f.x - thick * 0.5, f.y + 0.7, 0.45, 0.4);
                }
                break;
            case foot::Web:
                part(fc, far ? 60 : 61);
                rig.poly({{f.x + 0.6, f.y - 0.6},
                          {f.x - thick * 2.0, f.y + 0.4},
                          {f.x - thick * 1.9, f.y + 1.0},
                          {f.x + 0.8, f.y + 1.0}});
                break;
            default: part(fc, far ? 60 : 61); rig.ellipse(f.x - 0.5, f.y + 0.2, thick * 1.25, thick * 0.75);
        }
    }

    void beast() {
        const Kind k = g.kind;
        const double s = ps.stride * (is(k, {Kind::Deer, Kind::Horse, Kind::Moose}) ? 1.25 : 1.0);
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;  // asleep
        const double crouch = fold > 0 ? 0 : ps.crouch;
        double L = 6.0 * g.legs;
        double rx = 7.4 * g.body_w, ry = 4.4 * g.body_h;
        double thick = 1.55 * std::sqrt(g.body_w);
        if (is(k, {Kind::Deer, Kind::Horse, Kind::Goat, Kind::Moose, Kind::Cat, Kind::Fox})) thick *= 0.78;
        if (is(k, {Kind::Bear, Kind::Boar, Kind::Mammoth, Kind::Bison, Kind::Rhino, Kind::Stego, Kind::Bull}))
            thick *= 1.35;
        if (g.stage <= 1 && g.stages > 1) thick *= 0.9;
        double Lh = L * (1 - 0.7 * fold) - crouch * L * 0.35;
        double cx = 17.0, cy = kGround - 0.8 - Lh - ry * 0.35;
        if (fold > 0) cy = kGround - ry * 0.95;
        double r = 4.6 * g.head;
        double nk = g.neck;
        Pt h{cx - rx * 0.8 - r * 0.45 - nk * 1.4, cy - ry * 0.55 - r * 0.2 - nk * 3.4 + ps.head_dy - crouch * 1.2};
        if (nk < 0.15) h = {cx - rx * 0.92 - r * 0.55, cy - ry * 0.25 + ps.head_dy * 0.6};
        if (ps.eat > 0) {
            h.y = h.y + (kGround - r * 0.95 - 1.2 - h.y) * ps.eat;
            h.x -= 1.2 * ps.eat;
        }
        if (fold > 0) h = {cx - rx * 0.95 - r * 0.35, std::max(h.y, kGround - r * 0.98 - 0.5 - ry * 0.5)};
        double hip = cy + ry * 0.3;
        double fx = cx - rx * 0.58, bx = cx + rx * 0.55;
        bool wool = g.back == back::Wool;

        if (k == Kind::Chimera) wing({cx - rx * 0.1, cy - ry * 0.7}, 8.5, true, true);
        leg({fx + 1.3, hip}, 2.6 * s, true, true, thick, fold);
        leg({bx + 1.3, hip}, -2.6 * s, true, false, thick, fold);
        // The tail comes out of the rump, behind the body.
        double tl = 6.0;
        if (is(k, {Kind::Fox})) tl = 8.0;
        if (is(k, {Kind::Cat, Kind::Sabre})) tl = 8.5;
        if (is(k, {Kind::Otter, Kind::Croc, Kind::Gecko, Kind::Weasel})) tl = 9.0;
        tail_on({cx + rx * 0.85, cy - ry * (g.tail == tail::Thick || g.tail == tail::Drag ? 0.0 : 0.3)}, tl,
                g.tail == tail::Thick ? 1.2 : 1.05);
        back_on({cx - rx * 0.45, cy - ry * 0.88}, {cx + rx * 0.6, cy - ry * 0.75}, 3, 2.6);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        if (k == Kind::Otter || k == Kind::Weasel) {
            // The loping arch of the back.
            rig.ellipse(cx + rx * 0.15, cy - ry * 0.25, rx * 0.55, ry * 0.85);
        }
        // The neck or chest up to the head.
        double neck_r = nk > 1.2 ? ry * 0.42 : ry * 0.62;
        rig.capsule({cx - rx * 0.55, cy - ry * 0.1}, neck_r, {h.x + r * 0.3, h.y + r * 0.35}, r * 0.5);
        if (g.back == back::Hump) {
            // A big shoulder hump with its shaggy coat.
            part(shade(accent, 0.1), 2);
            rig.ellipse(cx - rx * 0.3, cy - ry * 0.55, rx * 0.62, ry * 0.95);
            rig.capsule({cx - rx * 0.6, cy - ry * 0.2}, ry * 0.8, {h.x + r * 0.4, h.y + r * 0.5}, r * 0.75);
        }
        if (k == Kind::Mammoth) {
            part(shade(accent, 0.15), 2, kShade | kFlat, body_part);
            for (int i = 0; i < 5; ++i) {
                double x = cx - rx * 0.7 + i * rx * 0.35;
                rig.poly({{x - 1.4, cy}, {x + 1.4, cy}, {x + 0.3, cy + ry + 1.5}});
            }
        }
        body_pattern(cx, cy, rx, ry);
        if (wool) {
            // Wool in puffs around the body.
            Rgba w = mix(light(main, 0.55), hex(0xFFFFFF), 0.35);
            part(w, 3);
            Dice d(g.seed ^ 0x3001);
            for (int i = 0; i < 9; ++i) {
                double a = -kPi + i * kPi / 8.0;
                rig.ellipse(cx + std::cos(a) * rx * 0.85, cy + std::sin(a) * ry * 0.8 - 0.3, 2.5, 2.3);
            }
            rig.ellipse(cx, cy, rx * 0.95, ry * 0.95);
            rig.ellipse(cx - rx * 0.55, cy + ry * 0.45, 2.4, 2.0);
            rig.ellipse(cx + rx * 0.55, cy + ry * 0.45, 2.4, 2.0);
        }
        if (g.back == back::Bands) {
            part(accent, 3);
            rig.ellipse(cx + 0.3, cy - ry * 0.25, rx * 1.02, ry * 1.02);
            part(shade(accent, 0.35), 3, kFlat, int(rig.parts.size() - 1));
            for (int i = -2; i <= 2; ++i)
                rig.capsule({cx + i * rx * 0.3, cy - ry * 1.4}, 0.45, {cx + i * rx * 0.34, cy + ry * 0.8}, 0.45);
        }
        if (g.back != back::Bands && g.back != back::Wool)
            back_on({cx - rx * 0.5, cy - ry * 0.7}, {cx + rx * 0.75, cy - ry * 0.6}, 4, 2.6, true);
        leg({fx, hip}, -2.6 * s, false, true, thick, fold);
        leg({bx, hip}, 2.6 * s, false, false, thick, fold);
        if (k == Kind::Chimera) {
            // Spliced together: a wing, a tentacle and a horn that do not belong.
            wing({cx - rx * 0.05, cy - ry * 0.75}, 9.0, false, true);
        }
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.5, cy - ry * 0.6};
        body_top = cy - ry;
        if (g.kind == Kind::Dog && grow > 0.9 && form != 0) mane(h, r, 0.9, accent);
        animal_head(h, r);
    }

    void body_pattern(double cx, double cy, double rx, double ry) {
        int clip = body_part;
        switch (g.pattern) {
            case mark::Belly:
            case mark::Blaze:
            case mark::Mask:
                part(belly, 2, kShade | kFlat, clip);
                rig.ellipse(cx - rx * 0.1, cy + ry * 0.6, rx * 0.75, ry * 0.55);
                break;
            case mark::Spots: {
                part(g.kind == Kind::Deer ? light(belly, 0.5) : accent, 2, kFlat, clip);
                Dice d(g.seed ^ 0x5107);
                for (int i = 0; i < 5; ++i)
                    rig.ellipse(cx + d.real(-0.6, 0.6) * rx, cy + d.real(-0.7, 0.1) * ry, 1.1, 0.9);
                break;
            }
            case mark::Stripes:
            case mark::Rings:
                part(accent, 2, kFlat, clip);
                for (int i = -1; i <= 2; ++i)
                    rig.poly({{cx + i * rx * 0.4 - 1.0, cy - ry - 1},
                              {cx + i * rx * 0.4 + 0.6, cy - ry - 1},
                              {cx + i * rx * 0.4 + 0.2, cy + ry * 0.2},
                              {cx + i * rx * 0.4 - 0.8, cy + ry * 0.2}});
                break;
            case mark::Saddle:
                part(accent, 2, kShade | kFlat, clip);
                rig.ellipse(cx + rx * 0.1, cy - ry * 0.75, rx * 1.05, ry * 0.6);
                break;
            default: break;
        }
    }

    // A mole: a round body low to the ground, great spade paws thrust out in
    // front, a pointed pink nose and eyes almost hidden in fur.
    void mole() {
        const double s = ps.stride;
        double rx = 8.6 * g.body_w, ry = 6.4 * g.body_h;
        double cx = 18.0, cy = kGround - ry - 0.6 + ps.crouch * 1.0 - std::max(0.0, -ps.dy) * 0.5;
        double r = 4.4 * g.head;
        Pt h{cx - rx * 0.72, cy + ry * 0.1 + ps.head_dy * 0.6};
        if (ps.eat > 0) h = {cx - rx * 0.8, kGround - r - 0.5};
        auto spade = [&](bool far) {
            Rgba c = far ? far_c(light(main, 0.35)) : light(main, 0.35);
            double dig = (far ? -1 : 1) * s * 1.6 + ps.reach * (far ? 1.0 : 2.5) + std::max(0.0, ps.arms) * 1.5;
            Pt sh{cx - rx * 0.5 + (far ? 1.5 : 0), cy + ry * 0.45};
            Pt paw{sh.x - 4.2 - dig, kGround - 2.0 - std::max(0.0, ps.arms) * 4.0};
            part(far ? far_c(main) : main, far ? 60 : 63);
            rig.capsule(sh, 1.8, paw, 1.6);
            part(c, far ? 60 : 63);
            rig.ellipse(paw.x, paw.y, 2.4, 2.0);
            part(hex(0xF0ECE0), far ? 60 : 63);
            for (int i = 0; i < 3; ++i)
                rig.capsule({paw.x - 1.6, paw.y - 1.2 + i * 1.2}, 0.45, {paw.x - 3.4, paw.y - 1.0 + i * 1.4}, 0.35);
        };
        spade(true);
        part(far_c(main), 60);
        rig.ellipse(cx + rx * 0.55 - s, kGround - 1.2, 2.2, 1.3);
        tail_on({cx + rx * 0.9, cy + ry * 0.2}, 3, 0.8);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(shade(main, 0.2), 2, kFlat, body_part);
        for (int i = 0; i < 4; ++i)
            rig.capsule({cx - rx * 0.3 + i * 2.6, cy - ry * 0.8}, 0.35, {cx - rx * 0.2 + i * 2.6, cy - ry * 0.4}, 0.35);
        part(main, 61);
        rig.ellipse(cx + rx * 0.45 + s, kGround - 1.2, 2.4, 1.4);
        back = {cx + rx * 0.2, cy - ry};
        shoulder = {cx - rx * 0.4, cy};
        body_top = cy - ry;
        tilt_head(h, r);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r * 1.1, r * 0.9);
        part(main, 1);
        rig.poly({{h.x - 0.4 * r, h.y - 0.5 * r}, {h.x - 0.4 * r, h.y + 0.6 * r}, {h.x - 1.9 * r, h.y + 0.25 * r}});
        part(hex(0xF090A0), 1);
        rig.ellipse(h.x - 1.95 * r, h.y + 0.2 * r, 0.3 * r + 0.4, 0.32 * r + 0.4);
        horns_on({h.x + 0.4 * r, h.y - 0.1 * r}, r * 1.1);
        face({h.x - 0.2 * r, h.y + 0.1 * r}, r * 0.8, {h.x - 1.35 * r, h.y + 0.5 * r});
        food_at({h.x - 1.4 * r, h.y + 0.5 * r});
        rig.pop();
        spade(false);
    }

    // A hare's build: big haunches, a sitting chest, long ears; walking is a hop.
    void rabbit() {
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        double hr = 4.8 * g.body_h;
        double hop = s * 1.6 + std::max(0.0, -ps.dy) * 0.3;
        Pt haunch{19.5, kGround - hr * 0.92 - hop + ps.crouch * 0.8};
        Pt chest{14.2, haunch.y - 2.2 + ps.crouch * 1.2 + fold * 1.5};
        double r = 4.4 * g.head;
        Pt h{11.6, chest.y - 5.6 + ps.head_dy};
        if (ps.eat > 0) h = {10.0, kGround - r - 1.5};
        if (fold > 0) h = {11.0, kGround - r - 1.2};
        double thick = 1.2 * std::sqrt(g.body_w);
        // Far front leg and far hind foot.
        part(far_c(main), 60);
        rig.capsule({chest.x + 0.8, chest.y + 2.5}, thick, {chest.x - 1.0 - s * 1.8, kGround - 1.0 - hop * 0.4},
                    thick * 0.85);
        part(far_c(feet), 60);
        rig.ellipse(haunch.x - 3.2 + 1.5 + s * 2.5, kGround - 0.9 - hop * 0.3, 3.0, 1.0);
        tail_on({haunch.x + hr * 0.9, haunch.y - 0.5}, 4, 1.2);
        back_on({chest.x, chest.y - 3.5}, {haunch.x + 2, haunch.y - hr}, 4, 2.0);
        body_part = part(main, 2);
        rig.ellipse(haunch.x, haunch.y, hr * 1.02, hr * 0.92);
        rig.ellipse(chest.x, chest.y, 3.6 * g.body_w, 4.3 * g.body_h);
        rig.capsule(chest, 2.6, {h.x + 1, h.y + 2}, 2.0);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(chest.x - 1.4, chest.y + 1.2, 2.0, 3.0);
        back_on({chest.x, chest.y - 3.5}, {haunch.x + 2, haunch.y - hr}, 4, 2.0, true);
        // Near hind foot, long and flat; near front leg.
        part(feet, 61);
        rig.ellipse(haunch.x - 3.2 + s * 2.5, kGround - 0.9 - hop * 0.3, 3.4, 1.1);
        part(shade(main, 0.05), 61);
        rig.ellipse(haunch.x - 1.2, haunch.y + 0.8, hr * 0.55, hr * 0.6);
        part(main, 61);
        rig.capsule({chest.x - 0.4, chest.y + 2.0}, thick,
                    {chest.x - 2.0 + s * 1.8 - ps.reach * 2.5, kGround - 1.2 - hop * 0.4}, thick * 0.85);
        part(feet, 61);
        rig.ellipse(chest.x - 2.4 + s * 1.8 - ps.reach * 2.5, kGround - 0.9 - hop * 0.4, 1.5, 0.9);
        back = {haunch.x, haunch.y - hr};
        shoulder = {chest.x, chest.y - 2};
        body_top = haunch.y - hr;
        animal_head(h, r);
    }

    // A shell over four stubby legs: tortoises, armadillos, turtles.
    void shelled() {
        const Kind k = g.kind;
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        bool roll = k == Kind::Armadillo || k == Kind::Pangolin;
        double rx = 8.4 * g.body_w, ry = (roll ? 6.0 : 5.6) * g.body_h;
        double L = 3.2 * g.legs * (1 - 0.8 * fold);
        double cy = kGround - L - ry * 0.45 + ps.crouch * 0.8, cx = 17.5;
        double thick = 1.5 * std::sqrt(g.body_w);
        double r = (roll ? 3.2 : 3.4) * g.head;
        Pt h{cx - rx - r * 0.3 - (roll ? 0.2 : 1.5), cy + ry * 0.05 + ps.head_dy - (roll ? 0 : 1.2)};
        if (ps.eat > 0) h = {cx - rx - r * 0.6, kGround - r - 1.0};
        if (fold > 0) h = {cx - rx + r * 0.2, kGround - r - 0.6};  // drawn in
        double hip = cy + ry * 0.4;
        auto stubby = [&](double x, double swing, bool far) {
            part(far ? far_c(main) : main, far ? 60 : 61);
            Pt f{x + swing, kGround - 1.0 - (swing < 0 ? 0.8 : 0)};
            rig.capsule({x, hip}, thick * 1.2, f, thick * 1.05);
            part(far ? far_c(feet) : feet, far ? 60 : 61);
            rig.ellipse(f.x - 0.3, f.y + 0.3, thick * 1.2, thick * 0.7);
        };
        stubby(cx - rx * 0.5 + 1.5, 2.0 * s, true);
        stubby(cx + rx * 0.5 + 1.5, -2.0 * s, true);
        tail_on({cx + rx * 0.9, cy + ry * 0.3}, 4, 0.9);
        // The neck and head, under the shell's rim.
        part(main, 1);
        rig.capsule({cx - rx * 0.6, cy + ry * 0.25}, 1.8, {h.x + r * 0.5, h.y + r * 0.3}, r * 0.6);
        animal_head(h, r);
        body_part = part(accent, 2);
        if (roll) {
            rig.ellipse(cx, cy, rx, ry);
            part(shade(accent, 0.35), 2, kFlat, body_part);
            for (int i = -3; i <= 3; ++i)
                rig.capsule({cx + i * rx * 0.24, cy - ry * 1.2}, 0.42, {cx + i * rx * 0.28, cy + ry * 1.2}, 0.42);
            if (grow > 0.9 && form != 0) {
                // A fortress of a shell: battlements on top.
                part(accent, 3);
                for (int i = -1; i <= 1; ++i)
                    rig.poly({{cx + i * 3.2 - 1.1, cy - ry + 1.0},
                              {cx + i * 3.2 + 1.1, cy - ry + 1.0},
                              {cx + i * 3.2 + 1.1, cy - ry - 1.9},
                              {cx + i * 3.2 - 1.1, cy - ry - 1.9}});
            }
        } else {
            // A dome: plates, a rim.
            rig.poly({{cx - rx, cy + ry * 0.35},
                      {cx - rx * 0.85, cy - ry * 0.45},
                      {cx - rx * 0.4, cy - ry},
                      {cx + rx * 0.4, cy - ry},
                      {cx + rx * 0.85, cy - ry * 0.45},
                      {cx + rx, cy + ry * 0.35}});
            rig.ellipse(cx, cy - ry * 0.2, rx * 0.9, ry * 0.85);
            part(shade(accent, 0.3), 2, kFlat, body_part);
            rig.capsule({cx - rx * 0.35, cy - ry * 0.9}, 0.45, {cx - rx * 0.45, cy + ry * 0.3}, 0.45);
            rig.capsule({cx + rx * 0.35, cy - ry * 0.9}, 0.45, {cx + rx * 0.45, cy + ry * 0.3}, 0.45);
            rig.capsule({cx - rx * 0.7, cy - ry * 0.35}, 0.45, {cx + rx * 0.7, cy - ry * 0.35}, 0.45);
            part(shade(main, 0.1), 2);
            rig.poly({{cx - rx - 0.5, cy + ry * 0.25},
                      {cx + rx + 0.5, cy + ry * 0.25},
                      {cx + rx, cy + ry * 0.5},
                      {cx - rx, cy + ry * 0.5}});
        }
        back_on({cx - rx * 0.6, cy - ry * 0.95}, {cx + rx * 0.6, cy - ry * 0.95}, 3, 2.4, true);
        if (g.back == back::Spikes || g.back == back::Crystals || g.back == back::Plates)
            back_on({cx - rx * 0.6, cy - ry * 0.95}, {cx + rx * 0.6, cy - ry * 0.95}, 3, 2.4);
        stubby(cx - rx * 0.5, -2.0 * s, false);
        stubby(cx + rx * 0.5, 2.0 * s, false);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.5, cy};
        body_top = cy - ry;
    }

    // Low and sprawling: elbows out, belly near the ground, a long tail.
    void sprawler() {
        const Kind k = g.kind;
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        bool croc = k == Kind::Croc;
        double rx = 7.2 * g.body_w, ry = 3.2 * g.body_h;
        double lift = (croc ? 2.2 : 2.6) * g.legs * (1 - fold) - ps.crouch * 0.8;
        double cx = 17.0, cy = kGround - 1.2 - lift - ry * 0.5;
        double r = (croc ? 3.8 : 3.9) * g.head;
        Pt h{cx - rx - r * 0.35, cy - ry * 0.45 + ps.head_dy * 0.6 - (croc ? 0 : 1.0)};
        if (ps.eat > 0) h = {h.x - 0.8, kGround - r - 0.6};
        double thick = 1.35 * std::sqrt(g.body_w);
        auto limb = [&](double x, double swing, bool far) {
            part(far ? far_c(main) : main, far ? 60 : 61);
            Pt hip{x, cy + ry * 0.2};
            Pt elbow{x - 0.6 + swing * 0.4, cy - ry * 0.1 - 0.8 * (1 - fold)};
            Pt f{x - 1.0 + swing, kGround - 0.8 - (swing < 0 ? 0.9 : 0)};
            rig.capsule(hip, thick * 1.1, elbow, thick);
            rig.capsule(elbow, thick, f, thick * 0.85);
            part(far ? far_c(feet) : feet, far ? 60 : 61);
            rig.ellipse(f.x - 0.6, f.y + 0.2, thick * 1.4, thick * 0.6);
        };
        limb(cx - rx * 0.5 + 1.2, 2.2 * s, true);
        limb(cx + rx * 0.5 + 1.2, -2.2 * s, true);
        horns_back(h, r);
        tail_on({cx + rx * 0.8, cy}, 10, 1.6);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        rig.capsule({cx - rx * 0.7, cy - ry * 0.2}, ry * 0.8, {h.x + r * 0.4, h.y + r * 0.2}, r * 0.65);
        body_pattern(cx, cy, rx, ry);
        back_on({cx - rx * 0.65, cy - ry * 0.95}, {cx + rx * 0.85, cy - ry * 0.8}, croc ? 5 : 4, croc ? 1.8 : 2.0);
        back_on({cx - rx * 0.5, cy - ry * 0.8}, {cx + rx * 0.8, cy - ry * 0.6}, 4, 2.0, true);
        limb(cx - rx * 0.5, -2.2 * s, false);
        limb(cx + rx * 0.5, 2.2 * s, false);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.5, cy - ry * 0.4};
        body_top = cy - ry;
        // The head: flat and wide, a crest or frill on the finals.
        tilt_head(h, r);
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r * 1.05, r * 0.78);
        Pt mouth = snout_on(h, r);
        horns_on(h, r);
        face(h, r * 0.95, mouth);
        food_at(mouth);
        rig.pop();
    }

    // ---- birds and fliers

    void bird() {
        const bool owl = g.kind == Kind::Owl;
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        double L = (owl ? 3.2 : 4.8) * g.legs * (1 - 0.8 * fold) - ps.crouch * 1.2;
        double rx = (owl ? 6.0 : 5.8) * g.body_w, ry = (owl ? 6.6 : 5.0) * g.body_h;
        double cx = 17.0, cy = kGround - 0.6 - L - ry * 0.82;
        double tilt = owl ? 0.0 : -0.3;
        double r = (owl ? 5.0 : 4.2) * g.head;
        Pt h = owl ? Pt{cx - 1.2, cy - ry * 0.72 - r * 0.35 + ps.head_dy}
                   : Pt{cx - rx * 0.55 - 0.5, cy - ry * 0.8 - r * 0.55 + ps.head_dy};
        if (ps.eat > 0) h = owl ? Pt{cx - 3.0, cy - ry * 0.3 + 1.5} : Pt{cx - rx - 1.0, kGround - r - 2.0};
        bool spread = ps.arms >= 0.5 || ps.reach >= 0.5 || (ps.extras & kBlast);
        double wspan = (owl ? 7.5 : 8.5) * (0.7 + 0.3 * grow) * std::sqrt(g.body_w);
        // Legs: thin, scaled, three toes forward.
        auto bird_leg = [&](double x, double swing, bool far) {
            Rgba c = far ? far_c(horn) : horn;
            part(c, far ? 60 : 61);
            Pt hip{x, cy + ry * 0.6};
            Pt f{x + swing, kGround - 0.8 - (swing < 0 ? 1.2 : 0)};
            rig.capsule(hip, 0.75, {x + swing * 0.5 + 0.4, (hip.y + f.y) / 2}, 0.6);
            rig.capsule({x + swing * 0.5 + 0.4, (hip.y + f.y) / 2}, 0.6, f, 0.55);
            rig.capsule(f, 0.5, {f.x - 2.2, f.y + 0.5}, 0.45);
            rig.capsule(f, 0.45, {f.x + 1.2, f.y + 0.5}, 0.4);
        };
        if (spread) wing({cx + 0.5, cy - ry * 0.35}, wspan, true, false);
        bird_leg(cx - 0.2, 2.4 * s, true);
        // Tail feathers, longer on the later forms.
        part(accent, 30);
        double tl = (owl ? 3.0 : 5.0) + 3.0 * grow;
        for (int i = 0; i < 3; ++i)
            rig.capsule({cx + rx * 0.55, cy + ry * 0.35}, 1.1,
                        {cx + rx * 0.55 + tl, cy + ry * (owl ? 0.7 : 0.45) - 1.8 * ps.tail + (i - 1) * 1.7}, 0.75);
        rig.push(about({cx, cy}, rotate(tilt)));
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.35, cy + ry * 0.25, rx * 0.6, ry * 0.65);
        if (owl) {
            part(shade(belly, 0.15), 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) rig.ellipse(cx - rx * 0.45 + i * 1.6, cy + ry * 0.2 + (i % 2) * 1.5, 0.6, 0.4);
        }
        rig.pop();
        if (!spread) {
            // The folded wing along the side.
            int w = part(accent, 51);
            double droop = std::max(0.0, -ps.arms) * 1.5;
            rig.push(about({cx - 1, cy - ry * 0.3}, rotate(-0.15 + 0.25 * droop)));
            rig.poly({{cx - rx * 0.55, cy - ry * 0.35},
                      {cx + rx * 0.35, cy - ry * 0.5},
                      {cx + rx * 0.95 + 1.5 * grow, cy + ry * 0.35},
                      {cx + rx * 0.2, cy + ry * 0.55},
                      {cx - rx * 0.4, cy + ry * 0.2}});
            part(shade(accent, 0.25), 51, kFlat, w);
            rig.capsule({cx - rx * 0.1, cy + ry * 0.05}, 0.4, {cx + rx * 0.8, cy + ry * 0.35}, 0.4);
            rig.pop();
        }
        bird_leg(cx + 1.8, -2.4 * s, false);
        back = {cx + rx * 0.4, cy - ry * 0.8};
        shoulder = {cx - rx * 0.2, cy - ry * 0.4};
        body_top = cy - ry;
        if (owl) {
            tilt_head(h, r);
            ears_on(h, r, false);
            head_part = part(main, 1);
            rig.ellipse(h.x, h.y, r * 1.05, r * 0.92);
            part(light(belly, 0.25), 1, kFlat, head_part);
            rig.ellipse(h.x - 0.6 * r, h.y + 0.05 * r, 0.52 * r, 0.58 * r);
            rig.ellipse(h.x + 0.15 * r, h.y + 0.05 * r, 0.45 * r, 0.55 * r);
            horns_on(h, r);
            ears_on(h, r, true);
            Pt mouth = snout_on({h.x + 0.35 * r, h.y + 0.25 * r}, r * 0.85);
            face({h.x + 0.1 * r, h.y + 0.1 * r}, r, mouth);
            food_at({h.x - 0.3 * r, h.y + 0.6 * r});
            rig.pop();
        } else {
            animal_head(h, r);
        }
        if (spread) wing({cx - 1.0, cy - ry * 0.4}, wspan, false, false);
    }

    // Seen from the front, hovering: a small body between two wide wings, the
    // head on top (a bat's with its great ears, an old flier's with beak and crest).
    void flyer() {
        const bool ptero = g.kind == Kind::Pterosaur;
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        floating = fold == 0;
        double rx = 3.6 * g.body_w, ry = 4.4 * g.body_h;
        double cx = 16.0, cy = kGround - (fold > 0 ? ry + 1.0 : 11.0 - ps.crouch * 3.0) + ps.dy * 0.6;
        double r = (ptero ? 3.4 : 3.9) * g.head;
        Pt h{cx - 0.8, cy - ry - r * 0.55 + ps.head_dy};
        if (ps.eat > 0) h = {cx - 1.5, cy - ry + 0.5};
        double span = (ptero ? 11.5 : 10.5) * (0.75 + 0.25 * grow) * std::sqrt(g.body_w);
        double flap = fold > 0 ? -1.6 : s * -0.8 + std::max(0.0, ps.arms) * 0.5;
        shadow_on(cx, rx * 1.2);
        bat_wing({cx + rx * 0.6, cy - ry * 0.45}, span, 1, flap);
        bat_wing({cx - rx * 0.6, cy - ry * 0.45}, span, -1, flap);
        if (ptero) {
            part(main, 30);
            rig.capsule({cx + 0.5, cy + ry * 0.6}, 0.8, {cx + 2.5, cy + ry + 4.0 - ps.tail}, 0.4);
        }
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.15, cy + ry * 0.25, rx * 0.6, ry * 0.6);
        part(feet, 61);
        rig.capsule({cx - 1.4, cy + ry * 0.8}, 0.6, {cx - 1.6, cy + ry + 2.0}, 0.5);
        rig.capsule({cx + 1.2, cy + ry * 0.8}, 0.6, {cx + 1.4, cy + ry + 2.0}, 0.5);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.4, cy - ry * 0.4};
        body_top = cy - ry;
        if (ptero) {
            // A long beak and a crest swept back.
            tilt_head(h, r);
            part(accent, 19);
            rig.poly({{h.x - 0.2 * r, h.y - 0.6 * r},
                      {h.x + 0.6 * r, h.y - 0.7 * r},
                      {h.x + (2.0 + 1.0 * grow) * r, h.y - (1.2 + 0.4 * grow) * r}});
            head_part = part(main, 1);
            rig.ellipse(h.x, h.y, r, r * 0.85);
            part(horn, 21);
            rig.poly({{h.x - 0.6 * r, h.y - 0.3 * r}, {h.x - 0.6 * r, h.y + 0.45 * r}, {h.x - 2.5 * r, h.y + 0.3 * r}});
            face(h, r, {h.x - 1.2 * r, h.y + 0.45 * r});
            food_at({h.x - 1.5 * r, h.y});
            rig.pop();
        } else {
            animal_head(h, r);
        }
    }

    // A wing spread out to one side (`side` -1 left, 1 right): three fingers with
    // the skin scalloped between them; `flap` raises it (above 0) or lowers it.
    void bat_wing(Pt sh, double span, int side, double flap) {
        bool far = side > 0;
        Rgba skin = mix(accent, main, 0.35);
        skin = far ? far_c(skin) : skin;
        Rgba bone = far ? far_c(shade(main, 0.15)) : shade(main, 0.1);
        std::vector<Pt> tips;
        for (int i = 0; i < 3; ++i) {
            double a = -0.85 - 0.55 * flap + i * 0.55;  // measured from the horizontal, up is negative
            double len = span * (1.0 - 0.16 * i);
            tips.push_back({sh.x + side * std::cos(a) * len, sh.y + std::sin(a) * len * 0.9});
        }
        Pt root{sh.x + side * 0.5, sh.y + 5.0};
        std::vector<Pt> edge{sh, tips[0]};
        Pt prev = tips[0];
        for (int i = 1; i < 3; ++i) {
            Pt t = tips[size_t(i)];
            edge.push_back({(prev.x + t.x) / 2 + (sh.x - (prev.x + t.x) / 2) * 0.28,
                            (prev.y + t.y) / 2 + (sh.y - (prev.y + t.y) / 2) * 0.28});
            edge.push_back(t);
            prev = t;
        }
        edge.push_back({(prev.x + root.x) / 2 + (sh.x - (prev.x + root.x) / 2) * 0.3,
                        (prev.y + root.y) / 2 + (sh.y - (prev.y + root.y) / 2) * 0.3});
        edge.push_back(root);
        part(skin, far ? 50 : 52);
        rig.poly(edge);
        part(bone, far ? 50 : 52);
        for (const Pt& t : tips) rig.capsule(sh, 0.5, t, 0.28);
        rig.capsule(sh, 0.9, tips[0], 0.45);
        // The thumb's claw at the wing's top.
        rig.ellipse(tips[0].x - side * 0.2, tips[0].y - 0.4, 0.7, 0.7);
    }

    // A feathered wing spread to one side (`side` -1 left, 1 right): a fan of long
    // feathers with rounded tips, light at the edge.
    void feather_wing(Pt sh, double span, int side, double flap, int layer) {
        Rgba f = g.info.family == "Creator" ? mix(light(belly, 0.5), hex(0xF8E8A0), 0.4) : accent;
        if (side > 0) f = shade(f, 0.12);
        part(f, 50 + (side < 0) * 2 + layer);
        for (int i = 0; i < 5; ++i) {
            double a = -0.95 - 0.5 * flap + i * 0.32;
            double len = span * (1.0 - 0.12 * i);
            Pt tip{sh.x + side * std::cos(a) * len, sh.y + std::sin(a) * len * 0.9};
            rig.capsule(sh, 1.2, tip, 1.3);
        }
        part(light(f, 0.4), 50 + (side < 0) * 2 + layer, kFlat);
        double a = -0.95 - 0.5 * flap;
        rig.capsule(sh, 0.6, {sh.x + side * std::cos(a) * span * 0.9, sh.y + std::sin(a) * span * 0.81}, 0.6);
    }

    // ---- small many-legged ones

    void insect() {
        const Kind k = g.kind;
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        if (k == Kind::Moth) return g.variant == 1 ? caterpillar() : moth();
        bool moth = k == Kind::Moth;
        double lift = (1 - fold) * (moth ? 4.0 : k == Kind::Beetle ? 1.6 : 2.8) - ps.crouch * 1.2;
        double kk = 1.0;
        double ax = 21.0, ay = kGround - 4.5 * kk - lift;  // abdomen
        double tx = 14.5, ty = kGround - 5.2 - lift;       // thorax
        double hr = (moth ? 3.3 : k == Kind::Beetle ? 2.6 : 3.0) * g.head;
        Pt h{k == Kind::Beetle ? 10.0 : 9.2, ty - (k == Kind::Beetle ? 0.6 : 2.0) + ps.head_dy};
        if (ps.eat > 0) h = {8.5, kGround - hr - 1.0};
        auto leg6 = [&](double x, double phase, bool far) {
            part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
            double sw = phase * s * 1.8;
            Pt knee{x - 1.0 + sw * 0.5, ty - (k == Kind::Beetle ? 0.0 : 0.8 + 1.6 * (1 - fold))};
            rig.capsule({x, ty + 1.0}, 0.55, knee, 0.5);
            rig.capsule(knee, 0.5, {x - 1.6 + sw, kGround - 0.4}, 0.42);
        };
        for (int i = 0; i < 3; ++i) leg6(tx - 2.5 + i * 3.0 + 0.8, i % 2 ? 1 : -1, true);
        if (moth) {
            // Two pairs of broad wings held up over the back, with eye spots.
            double flap = 0.35 * ps.arms - s * 0.3 + fold * -0.5;
            double span = (6.5 + 3.5 * grow) * std::sqrt(g.body_w);
            for (int far = 1; far >= 0; --far) {
                Rgba wc = far ? far_c(accent) : accent;
                Pt root{tx + 1.0 + far * 1.4, ty - 1.5};
                rig.push(about(root, rotate(-flap * (far ? 0.7 : 1.0))));
                int fw = part(wc, far ? 50 : 51);
                // Forewing up and back, hindwing below it.
                rig.poly({{root.x - 0.5, root.y},
                          {root.x - 2.5, root.y - span * 0.95},
                          {root.x + span * 0.35, root.y - span * 1.25},
                          {root.x + span * 0.8, root.y - span * 0.95},
                          {root.x + span * 0.55, root.y - 0.5}});
                rig.poly({{root.x + 0.5, root.y + 0.5},
                          {root.x + span * 0.8, root.y - span * 0.45},
                          {root.x + span * 0.95, root.y + span * 0.05},
                          {root.x + span * 0.55, root.y + span * 0.35},
                          {root.x + 1.5, root.y + 1.5}});
                if (!far) {
                    part(light(wc, 0.45), 51, kFlat, fw);
                    rig.ellipse(root.x + span * 0.25, root.y - span * 0.8, span * 0.2, span * 0.2);
                    part(glow, 51, kFlat, fw);
                    rig.ellipse(root.x + span * 0.25, root.y - span * 0.8, span * 0.09, span * 0.09);
                    part(shade(wc, 0.35), 51, kFlat, fw);
                    rig.capsule({root.x + span * 0.3, root.y - span * 1.2}, 0.35,
                                {root.x + span * 0.75, root.y - span * 0.9}, 0.35);
                    rig.capsule({root.x + span * 0.6, root.y - span * 0.1}, 0.35,
                                {root.x + span * 0.9, root.y + span * 0.0}, 0.35);
                }
                rig.pop();
            }
        } else if (g.back != back::None || k == Kind::Mite) {
            part(Rgba{220, 240, 255, 150}, 70, kGhost);
            rig.push(about({tx + 1, ty - 2}, rotate(-0.3 - 0.5 * ps.arms)));
            rig.ellipse(tx + 6.5, ty - 4.5, 6.0, 2.4);
            rig.pop();
        }
        body_part = part(main, 2);
        if (k == Kind::Beetle) {
            // The shell (wing cases) is the body: a high dome split down the middle, the
            // first thing a player reads as a beetle.
            double rx = 6.6 * g.body_w, ry = 9.5 * g.body_h;
            Pt c{18.5, kGround - 2.2 - lift};
            int dome = body_part;
            std::vector<Pt> arc;
            for (int i = 0; i <= 16; ++i) {
                double a = kPi + kPi * i / 16.0;
                arc.push_back({c.x + rx * std::cos(a), c.y + 1.0 + ry * std::sin(a)});
            }
            rig.poly(arc);
            part(light(main, 0.4), 2, kFlat, dome);
            rig.ellipse(c.x - rx * 0.35, c.y - ry * 0.7, rx * 0.3, ry * 0.15);
            part(shade(main, 0.45), 2, kFlat, dome);
            rig.capsule({c.x - rx * 0.55, c.y - ry * 0.85}, 0.4, {c.x + rx * 0.7, c.y - 0.3}, 0.4);
            part(accent, 2, kFlat, dome);
            rig.capsule({c.x - rx, c.y - 0.4}, 0.6, {c.x + rx, c.y - 0.4}, 0.6);
            part(shade(main, 0.25), 3);
            rig.ellipse(tx - 1.5, ty + 0.3, 2.8, 2.6);
            back = {c.x, c.y - ry};
            body_top = c.y - ry;
        } else {
            rig.ellipse(ax, ay, 6.0 * g.body_w, 4.2 * g.body_h);
            part(accent, 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) rig.ellipse(ax - 2.2 + i * 2.7, ay, 0.7, 5.5);
            part(shade(main, 0.1), 3);
            rig.ellipse(tx, ty, 3.4, 3.2);
            if (moth) {
                part(light(main, 0.35), 3, kFlat);
                rig.ellipse(tx - 0.5, ty - 1.8, 2.4, 1.4);
            }
            back = {ax, ay - 4.2};
            body_top = ay - 4.2;
        }
        for (int i = 0; i < 3; ++i) leg6(tx - 2.0 + i * 3.0, i % 2 ? -1 : 1, false);
        shoulder = {tx, ty};
        // Feelers, then the head; a beetle's horn grows along its line.
        double perk = ps.ears;
        part(dark, 10);
        bool beetle = k == Kind::Beetle;
        Pt f1 = beetle ? Pt{h.x - hr - 2.6, h.y - hr * 0.9 - 0.8 - perk} : Pt{h.x - 2.6, h.y - hr - 3.8 - perk};
        Pt f2 = beetle ? Pt{h.x - hr - 1.4, h.y - hr * 1.2 - 1.4 - perk} : Pt{h.x + 1.2, h.y - hr - 4.2 - perk};
        rig.capsule({h.x - hr * 0.4, h.y - hr * 0.6}, 0.4, f1, 0.35);
        rig.capsule({h.x + hr * 0.2, h.y - hr * 0.7}, 0.4, f2, 0.35);
        if (beetle) {
            rig.ellipse(f1.x, f1.y, 0.8, 0.8);
            rig.ellipse(f2.x, f2.y, 0.8, 0.8);
        }
        if (moth) {
            for (Pt f : {f1, f2})
                for (int i = 0; i < 3; ++i) {
                    Pt p{f.x + (h.x - f.x) * 0.2 * i, f.y + 0.9 * i};
                    rig.capsule(p, 0.3, {p.x - 1.0, p.y - 0.2}, 0.25);
                }
        } else if (k == Kind::Mite) {
            part(glow, 10, kShade | kOutline);
            rig.ellipse(f1.x, f1.y, 1.1, 1.1);
            rig.ellipse(f2.x, f2.y, 1.1, 1.1);
        }
        tilt_head(h, hr);
        head_part = part(shade(main, 0.05), 1);
        rig.ellipse(h.x, h.y, hr, hr * 0.94);
        if (k == Kind::Beetle && form != 0) {
            double hk = 0.4 + 0.8 * grow;
            part(horn, 20);
            rig.poly({{h.x - 0.2 * hr, h.y - 0.6 * hr},
                      {h.x + 0.5 * hr, h.y - 0.8 * hr},
                      {h.x - 0.9 * hr, h.y - (1.1 + 1.6 * hk) * hr}});
            if (grow > 0.9) {
                part(glow, 21, kShade | kOutline);
                rig.ellipse(h.x - 0.9 * hr, h.y - (1.1 + 1.6 * hk) * hr, 0.9, 0.9);
            }
        }
        face(h, hr, {h.x - 0.7 * hr, h.y + 0.45 * hr});
        food_at({h.x - 0.6 * hr, h.y + 0.5 * hr});
        rig.pop();
    }

    // Seen from the front, hovering: two pairs of broad wings with eye spots, a
    // furry body between them and feathered feelers.
    void moth() {
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        floating = fold == 0;
        double cx = 16.0, cy = kGround - (fold > 0 ? 6.0 : 11.5 - ps.crouch * 3.0) + ps.dy * 0.6;
        double span = (7.2 + 3.0 * grow) * std::sqrt(g.body_w);
        double flap = fold > 0 ? -0.8 : s * -0.55 + std::max(0.0, ps.arms) * 0.45;
        shadow_on(cx, 4.5);
        for (int side : {1, -1}) {
            bool far = side > 0;
            Rgba wc = far ? shade(accent, 0.1) : accent;
            Pt root{cx + side * 0.8, cy - 1.5};
            rig.push(about(root, rotate(-side * flap * 0.55)));
            int w = part(wc, far ? 50 : 51);
            rig.poly({root,
                      {root.x + side * span * 0.3, root.y - span * 0.95},
                      {root.x + side * span * 0.95, root.y - span * 0.9},
                      {root.x + side * span * 1.0, root.y - span * 0.35},
                      {root.x + side * 0.6, root.y + 0.4}});
            rig.poly({{root.x, root.y + 0.8},
                      {root.x + side * span * 0.85, root.y + span * 0.05},
                      {root.x + side * span * 0.65, root.y + span * 0.62},
                      {root.x + side * span * 0.2, root.y + span * 0.55}});
            part(light(wc, 0.45), 51, kFlat, w);
            rig.ellipse(root.x + side * span * 0.62, root.y - span * 0.58, span * 0.2, span * 0.2);
            part(glow, 51, kFlat, w);
            rig.ellipse(root.x + side * span * 0.62, root.y - span * 0.58, span * 0.09, span * 0.09);
            part(shade(wc, 0.35), 51, kFlat, w);
            rig.capsule({root.x + side * span * 0.3, root.y - span * 0.95}, 0.4,
                        {root.x + side * span * 0.95, root.y - span * 0.9}, 0.4);
            rig.ellipse(root.x + side * span * 0.5, root.y + span * 0.35, span * 0.1, span * 0.1);
            rig.pop();
        }
        body_part = part(main, 2);
        rig.capsule({cx, cy - 3.0}, 2.0, {cx, cy + 4.8}, 1.2);
        part(shade(accent, 0.3), 2, kFlat, body_part);
        for (int i = 0; i < 3; ++i) rig.ellipse(cx, cy + 0.5 + i * 1.5, 2.0, 0.4);
        part(light(main, 0.4), 2, kFlat, body_part);
        rig.ellipse(cx - 0.5, cy - 3.0, 1.6, 1.2);
        back = {cx + 2, cy - 3};
        shoulder = {cx - 1.5, cy - 1};
        body_top = cy - 8;
        double hr = 2.9 * g.head;
        Pt h{cx - 0.3, cy - 4.8 + ps.head_dy * 0.5};
        if (ps.eat > 0) h = {cx - 0.5, cy - 3.5};
        part(dark, 10);
        for (int side : {-1, 1}) {
            Pt f{h.x + side * 3.2, h.y - hr - 3.5 - ps.ears};
            rig.capsule({h.x + side * 0.8, h.y - hr * 0.6}, 0.35, f, 0.35);
            for (int i = 0; i < 3; ++i) {
                Pt p{f.x - side * 0.6 * i, f.y + 1.0 * i};
                rig.capsule(p, 0.3, {p.x + side * 1.0, p.y + 0.4}, 0.25);
            }
        }
        head = h;
        head_r = hr;
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, hr, hr * 0.9);
        face({h.x + 0.3 * hr, h.y}, hr, {h.x - 0.35 * hr, h.y + 0.45 * hr});
        food_at({h.x, h.y + 0.5 * hr});
    }

    // A grub: a row of round segments with stubby legs, feelers and glowing spots.
    void caterpillar() {
        const double s = ps.stride;
        double r0 = 3.3 * g.body_h;
        std::vector<Pt> seg;
        for (int i = 0; i < 5; ++i) {
            double hump = (i == 2 ? 1.2 : 0.0) * s + ps.crouch * -0.3;
            seg.push_back({11.5 + i * 3.6 + s * (i == 4 ? -0.8 : 0), kGround - r0 - hump});
        }
        body_part = part(main, 2);
        for (int i = 4; i >= 1; --i) rig.ellipse(seg[size_t(i)].x, seg[size_t(i)].y, r0 * 0.95, r0 * 0.9);
        part(dark, 61);
        for (int i = 1; i < 5; ++i) rig.ellipse(seg[size_t(i)].x - 0.5, kGround - 0.5, 0.8, 0.8);
        part(glow, 3, kShade | kOutline);
        for (int i = 1; i < 5; i += 1) rig.ellipse(seg[size_t(i)].x + 0.3, seg[size_t(i)].y - r0 * 0.45, 0.9, 0.8);
        back = {seg[3].x, seg[3].y - r0};
        shoulder = seg[1];
        body_top = seg[2].y - r0;
        Pt h{seg[0].x - 0.5, seg[0].y - 1.5 + ps.head_dy};
        if (ps.eat > 0) h = {seg[0].x - 1.0, kGround - r0 - 0.5};
        part(dark, 10);
        rig.capsule({h.x, h.y - r0 * 0.7}, 0.4, {h.x - 1.8, h.y - r0 - 2.6 - ps.ears}, 0.35);
        rig.capsule({h.x + 1.2, h.y - r0 * 0.7}, 0.4, {h.x + 1.2, h.y - r0 - 2.8 - ps.ears}, 0.35);
        head = h;
        head_r = r0 * 1.05;
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r0 * 1.05, r0);
        face(h, r0 * 1.05, {h.x - 0.7 * r0, h.y + 0.45 * r0});
        food_at({h.x - 0.6 * r0, h.y + 0.5 * r0});
    }

    // Seen from the front: a round abdomen behind a small head, four long legs a
    // side arched high and planted wide.
    void spider() {
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        double lift = (1 - fold) * 3.0 - ps.crouch * 1.0;
        double arx = 5.2 * g.body_w, ary = 4.4 * g.body_h;
        double cx = 16.0 + s * 0.6;
        Pt ab{cx + 2.0, kGround - ary - 5.0 - lift}, th{cx - 0.5, kGround - 4.2 - lift};
        auto leg8 = [&](int i, int side, bool far) {
            double sw = ((i + (side > 0)) % 2 ? 1 : -1) * s * 1.2;
            double reach = (i == 0 && side < 0) ? ps.reach * 2.5 + std::max(0.0, ps.arms) * 2.0 : 0;
            part(far ? far_c(dark) : light(dark, 0.25), far ? 60 : 61);
            Pt base{th.x + side * 1.2, th.y - 0.5 + i * 0.3};
            Pt knee{th.x + side * (3.0 + i * 1.7 + reach), th.y - 6.5 * (1 - 0.5 * fold) + i * 1.3 - reach};
            Pt f{th.x + side * (5.5 + i * 2.3 + reach) + sw, kGround - 0.4 - reach * 1.4};
            rig.capsule(base, 0.7, knee, 0.6);
            rig.capsule(knee, 0.6, f, 0.4);
            if (g.back == back::Spikes && !far) {
                part(horn, 61);
                rig.poly(
                    {{knee.x - 0.5, knee.y + 0.2}, {knee.x + 0.5, knee.y + 0.2}, {knee.x + side * 0.4, knee.y - 1.6}});
            }
        };
        for (int i = 3; i >= 0; --i) leg8(i, 1, true);
        if (grow > 0.9 && form != 0) {
            // A thread of silk up to where it hangs from.
            part(with_alpha(hex(0xF0F0F8), 200), 3, kFlat);
            rig.capsule({ab.x + 0.5, ab.y - ary * 0.8}, 0.3, {ab.x + 1.0, 0.5}, 0.3);
        }
        body_part = part(main, 2);
        rig.ellipse(ab.x, ab.y, arx, ary);
        part(accent, 2, kFlat, body_part);
        if (g.pattern % 2 == 0) {
            rig.ellipse(ab.x, ab.y - ary * 0.25, arx * 0.3, ary * 0.3);
            rig.poly({{ab.x - 1.6, ab.y + ary * 0.3}, {ab.x + 1.6, ab.y + ary * 0.3}, {ab.x, ab.y + ary * 0.8}});
        } else {
            for (int i = 0; i < 3; ++i)
                rig.capsule({ab.x - arx, ab.y - ary * 0.4 + i * 2.2}, 0.45, {ab.x + arx, ab.y - ary * 0.5 + i * 2.2},
                            0.45);
        }
        for (int i = 3; i >= 0; --i) leg8(i, -1, false);
        back = {ab.x, ab.y - ary};
        shoulder = th;
        body_top = ab.y - ary;
        double hr = 3.4 * g.head;
        Pt h{th.x - 1.0, th.y - 0.2 + ps.head_dy * 0.5};
        if (ps.eat > 0) h = {th.x - 1.0, kGround - hr - 0.6};
        head = h;
        head_r = hr;
        head_part = part(light(main, 0.12), 1);
        rig.ellipse(h.x, h.y, hr * 1.05, hr * 0.9);
        horns_on(h, hr);
        // Extra eyes, always open, and fangs.
        part(hex(0xE04848), 1, kFlat);
        rig.ellipse(h.x - 0.85 * hr, h.y - 0.65 * hr, 0.5, 0.5);
        rig.ellipse(h.x + 0.55 * hr, h.y - 0.7 * hr, 0.5, 0.5);
        rig.ellipse(h.x - 0.2 * hr, h.y - 0.95 * hr, 0.45, 0.45);
        part(hex(0xFFFFFF), 1, kFlat);
        rig.capsule({h.x - 0.6 * hr, h.y + 0.6 * hr}, 0.35, {h.x - 0.7 * hr, h.y + 1.15 * hr}, 0.3);
        rig.capsule({h.x + 0.3 * hr, h.y + 0.6 * hr}, 0.35, {h.x + 0.4 * hr, h.y + 1.15 * hr}, 0.3);
        face({h.x + 0.3 * hr, h.y + 0.1 * hr}, hr, {h.x - 0.35 * hr, h.y + 0.4 * hr});
        food_at({h.x, h.y + 0.5 * hr});
    }

    // Seen from the front, as a crab walks: a wide shell on three legs a side
    // fanned out, a pincer raised on each side, eyes on stalks; the last form
    // is overgrown with coral.
    void crab() {
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        bool warped = g.info.family == "Riftborn";
        double rx = 7.4 * g.body_w, ry = 4.6 * g.body_h;
        double lift = (1 - fold) * 3.2 - ps.crouch * 1.2;
        double cx = 16.0 + s * 0.8, cy = kGround - ry - lift - 0.3;
        Rgba legc = shade(mix(main, accent, 0.3), 0.08);
        auto walk_leg = [&](int i, int side, bool far) {
            double sw = ((i + (side > 0)) % 2 ? 1 : -1) * s * 1.2;
            part(far ? far_c(legc) : legc, far ? 60 : 61);
            Pt hip{cx + side * rx * 0.65, cy + ry * 0.2 + i * 0.6};
            Pt knee{cx + side * (rx + 1.2 + i * 1.1), cy - ry * 0.35 + i * 1.5 - (1 - fold) * 0.6 + sw * 0.3};
            Pt tip{cx + side * (rx + 2.2 + i * 1.6) + sw, kGround - 0.3};
            rig.capsule(hip, 0.9, knee, 0.8);
            rig.capsule(knee, 0.8, tip, 0.3);
        };
        auto claw = [&](int side) {
            bool big_side = side < 0;
            double big = (big_side ? 1.0 : 0.8) * (0.85 + 0.3 * grow) * (warped && big_side ? 1.3 : 1.0);
            double up = std::max(0.0, ps.arms) * 3.0 - std::max(0.0, -ps.arms) * 2.5;
            double reach = big_side ? ps.reach * 2.5 : ps.reach * 0.8;
            Rgba c = big_side ? main : shade(main, 0.08);
            Pt sh{cx + side * rx * 0.75, cy - ry * 0.2};
            Pt el{cx + side * (rx + 1.6 + reach), cy - ry * 0.5 - 1.0 - up * 0.4};
            Pt palm{cx + side * (rx + 1.0 + reach * 1.4), cy - ry - 3.0 * big - up};
            part(c, 63 + big_side);
            rig.capsule(sh, 1.1, el, 1.0);
            rig.capsule(el, 1.0, palm, 1.4 * big);
            rig.ellipse(palm.x, palm.y, 2.4 * big, 2.1 * big);
            // Two fingers opening upward, a notch between them.
            double open = (ps.mouth == MouthStyle::Shout || ps.mouth == MouthStyle::Wide || ps.arms > 0.5) ? 0.4 : 0.1;
            rig.push(about({palm.x, palm.y - big}, rotate(-side * open)));
            rig.poly({{palm.x - side * 0.4, palm.y - 1.2 * big},
                      {palm.x + side * 2.4 * big, palm.y - 1.0 * big},
                      {palm.x + side * 1.6 * big, palm.y - 4.6 * big},
                      {palm.x + side * 0.6 * big, palm.y - 4.4 * big}});
            rig.pop();
            rig.push(about({palm.x, palm.y - big}, rotate(side * open)));
            rig.poly({{palm.x + side * 0.4, palm.y - 1.0 * big},
                      {palm.x - side * 1.9 * big, palm.y - 0.6 * big},
                      {palm.x - side * 1.2 * big, palm.y - 3.8 * big},
                      {palm.x - side * 0.1 * big, palm.y - 3.6 * big}});
            rig.pop();
        };
        for (int i = 0; i < 3; ++i) walk_leg(i, 1, true);
        for (int i = 0; i < 3; ++i) walk_leg(i, -1, false);
        // Eye stalks up from the top of the shell.
        Pt e1{cx - 2.6, cy - ry - 2.6 - ps.ears}, e2{cx + 1.6, cy - ry - 2.6 - ps.ears};
        part(main, 10);
        rig.capsule({e1.x + 0.6, cy - ry * 0.6}, 0.6, e1, 0.55);
        rig.capsule({e2.x - 0.4, cy - ry * 0.6}, 0.6, e2, 0.55);
        part(light(main, 0.5), 10);
        rig.ellipse(e1.x, e1.y, 1.5, 1.5);
        rig.ellipse(e2.x, e2.y, 1.5, 1.5);
        if (warped) {
            part(main, 10);
            rig.capsule({cx + 4.0, cy - ry * 0.6}, 0.5, {cx + 5.0, cy - ry - 4.2}, 0.45);
            part(light(main, 0.5), 10);
            rig.ellipse(cx + 5.0, cy - ry - 4.2, 1.4, 1.3);
            rig.decal(DecalKind::Eye, {cx + 5.0 - 0.6, cy - ry - 4.8}, 0, false);
        }
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        // Spines along the shell's rim.
        for (int side : {-1, 1})
            rig.poly({{cx + side * rx * 0.7, cy - ry * 0.65},
                      {cx + side * rx * 0.95, cy - ry * 0.2},
                      {cx + side * (rx + 1.3), cy - ry * 0.75}});
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx, cy + ry * 0.75, rx * 0.75, ry * 0.4);
        part(light(main, 0.3), 2, kFlat, body_part);
        rig.ellipse(cx - rx * 0.3, cy - ry * 0.55, rx * 0.35, ry * 0.2);
        part(shade(main, 0.25), 2, kFlat, body_part);
        rig.ellipse(cx - rx * 0.35, cy - ry * 0.05, 0.8, 0.6);
        rig.ellipse(cx + rx * 0.35, cy - ry * 0.05, 0.8, 0.6);
        if (grow > 0.9 && form != 0 && !warped) {
            // Coral grown over the shell.
            part(hex(0xF07868), 41);
            rig.capsule({cx + 1.5, cy - ry * 0.8}, 0.8, {cx + 1.0, cy - ry - 3.8}, 0.7);
            rig.capsule({cx + 1.2, cy - ry - 2.0}, 0.6, {cx + 3.6, cy - ry - 3.2}, 0.5);
            rig.capsule({cx + rx * 0.55, cy - ry * 0.6}, 0.7, {cx + rx * 0.6, cy - ry - 2.2}, 0.6);
            part(hex(0xF8D080), 41);
            rig.ellipse(cx - rx * 0.45, cy - ry * 0.85, 1.2, 0.9);
        }
        claw(1);
        claw(-1);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.5, cy};
        body_top = cy - ry;
        head = {cx - 0.5, cy - ry - 1.5};
        head_r = 3.2;
        rig.decal(DecalKind::Eye, {e1.x - 0.9, e1.y - 0.8}, 0, true);
        rig.decal(DecalKind::Eye, {e2.x - 0.9, e2.y - 0.8}, 0, false);
        rig.decal(DecalKind::Mouth, {cx - 1.5, cy + 0.8});
        face_extras({cx - 0.5, cy - ry - 1.5}, 3.2, {cx - 1.5, cy + 0.8});
        food_at({cx + 1.0, cy});
    }

    // The pose's marks that stand round the head (a pose has one at a time), for
    // every face.
    void head_marks(Pt h, double r, Pt mouth_at) {
        if (ps.extras & kSweat) rig.decal(DecalKind::Sweat, {h.x + r * 0.75, h.y - r * 0.6});
        if (ps.extras & kAnger) rig.decal(DecalKind::Anger, {h.x + r * 0.45, h.y - r * 1.05});
        if (ps.extras & kExclaim) rig.decal(DecalKind::Exclaim, {h.x + r * 0.7, h.y - r - 6.5});
        if (ps.extras & kStars) rig.decal(DecalKind::Stars, {h.x - r * 0.6, h.y - r - 2.5});
        if (ps.extras & kSparkle) rig.decal(DecalKind::Sparkle, {h.x - r - 3.5, h.y - r - 1.0});
        if (ps.extras & kBlast) rig.decal(DecalKind::Blast, {mouth_at.x - 3.8, mouth_at.y + 0.5}, 0, false, glow, 2.6);
        if (ps.extras & kZzz) rig.decal(DecalKind::Zzz, {h.x + r * 0.4, h.y - r - 4.5});
    }

    // The pose's marks (sweat, tears, stars...) for plans that place their own eyes:
    // tears and blush by the head's middle rather than under an eye.
    void face_extras(Pt h, double r, Pt mouth_at) {
        if (ps.extras & kTear) rig.decal(DecalKind::Tear, {h.x - r * 0.4, h.y + 0.5});
        if (ps.extras & kBlush) rig.decal(DecalKind::Blush, {h.x - r * 0.3, h.y + 1.0});
        head_marks(h, r, mouth_at);
    }

    void snail() {
        const bool ammonite = g.kind == Kind::Ammonite;
        const double s = ps.stride;
        double stretch = s * 1.5;
        if (ammonite) {
            floating = true;
            double R = 7.2 * g.body_w;
            Pt c{19.5, kGround - 12.0 + ps.dy * 0.5 + ps.crouch * 2.5};
            shadow_on(c.x - 2, 6);
            // Tentacles out of the shell's mouth, reaching forward.
            part(main, 60);
            for (int i = 0; i < 5; ++i) {
                double a = 0.5 + i * 0.28 + std::sin(i * 1.3 + s * 2) * 0.1;
                Pt b{c.x - R * 0.6, c.y + R * 0.2};
                Pt t{b.x - 5.5 * std::cos(a) - ps.reach * 2.5, b.y + 5.5 * std::sin(a) - 1.5};
                rig.capsule(b, 1.0, t, 0.5);
            }
            head = {c.x - R * 0.65, c.y - 0.5};
            head_r = 3.5;
            part(main, 1);
            rig.ellipse(head.x, head.y, 3.5, 3.0);
            body_part = part(accent, 2);
            rig.ellipse(c.x, c.y, R, R);
            part(shade(accent, 0.35), 2, kFlat, body_part);
            for (int i = 0; i < 22; ++i) {
                double a0 = i * 0.42, a1 = (i + 1) * 0.42;
                double q0 = R * (1.0 - i * 0.036), q1 = R * (1.0 - (i + 1) * 0.036);
                rig.capsule({c.x + q0 * std::cos(a0) * 0.8, c.y + q0 * std::sin(a0) * 0.8}, 0.45,
                            {c.x + q1 * std::cos(a1) * 0.8, c.y + q1 * std::sin(a1) * 0.8}, 0.45);
            }
            part(light(accent, 0.3), 2, kFlat, body_part);
            for (int i = 0; i < 6; ++i) {
                double a = -kPi * 0.5 + i * 0.55;
                rig.capsule({c.x + R * 0.55 * std::cos(a), c.y + R * 0.55 * std::sin(a)}, 0.35,
                            {c.x + R * 0.95 * std::cos(a), c.y + R * 0.95 * std::sin(a)}, 0.35);
            }
            back = {c.x, c.y - R};
            shoulder = head;
            body_top = c.y - R;
            face(head, 3.5, {head.x - 1.8, head.y + 1.6});
            return;
        }
        // The foot: a long soft body along the ground, the head raised at the front.
        double fy = kGround - 2.2;
        part(main, 2);
        body_part = int(rig.parts.size() - 1);
        rig.capsule({8.5 - stretch * 0.5, fy - 1.0}, 2.4 * g.body_h, {26.0 + stretch * 0.3, fy + 0.6}, 1.3);
        part(belly, 2, kShade | kFlat, body_part);
        rig.capsule({8.5, fy + 1.2}, 0.9, {25.0, fy + 1.4}, 0.7);
        Pt h{8.2 - stretch * 0.6, fy - 4.2 + ps.head_dy * 0.8 + ps.crouch * 1.6};
        if (ps.eat > 0) h = {7.5, kGround - 3.5};
        double r = 3.1 * g.head;
        rig.capsule({10.5, fy - 0.5}, 2.2, h, r * 0.8);
        // Eye stalks.
        part(main, 10);
        Pt e1{h.x - 1.6, h.y - r - 3.0 - ps.ears}, e2{h.x + 0.8, h.y - r - 3.4 - ps.ears};
        rig.capsule({h.x - 0.8, h.y - r * 0.5}, 0.55, e1, 0.45);
        rig.capsule({h.x + 0.5, h.y - r * 0.5}, 0.55, e2, 0.45);
        rig.ellipse(e1.x, e1.y, 1.1, 1.1);
        rig.ellipse(e2.x, e2.y, 1.1, 1.1);
        head = h;
        head_r = r;
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r, r * 0.9);
        // The shell: a spiral on the back.
        double R = (4.8 + 2.0 * grow) * g.body_w;
        Pt c{19.0 + stretch * 0.4, fy - R * 0.85 - 0.5};
        int sh = part(accent, 40);
        rig.ellipse(c.x, c.y, R, R * 0.95);
        part(shade(accent, 0.35), 40, kFlat, sh);
        for (int i = 0; i < 18; ++i) {
            double a0 = -kPi * 0.5 + i * 0.45, a1 = a0 + 0.45;
            double q0 = R * (0.9 - i * 0.045), q1 = R * (0.9 - (i + 1) * 0.045);
            rig.capsule({c.x + q0 * std::cos(a0), c.y + q0 * std::sin(a0)}, 0.42,
                        {c.x + q1 * std::cos(a1), c.y + q1 * std::sin(a1)}, 0.42);
        }
        part(light(accent, 0.3), 40, kFlat, sh);
        rig.ellipse(c.x - R * 0.35, c.y - R * 0.45, R * 0.25, R * 0.15);
        back_on({c.x - R * 0.6, c.y - R}, {c.x + R * 0.5, c.y - R * 0.9}, 3, 2.5, true);
        back = {c.x, c.y - R};
        shoulder = {h.x + 1, h.y + 1};
        body_top = c.y - R;
        rig.decal(DecalKind::Eye, {e1.x - 0.6, e1.y - 0.6}, 0, true);
        rig.decal(DecalKind::Eye, {e2.x - 0.7, e2.y - 0.7}, 0, false);
        rig.decal(DecalKind::Mouth, {h.x - r * 0.6, h.y + r * 0.3});
        face_extras({h.x, h.y - 1.0}, r, {h.x - r * 0.6, h.y + r * 0.3});
        food_at({h.x - r * 0.6, h.y});
    }

    // ---- long and finned

    void serpent() {
        const bool wyrm = g.kind == Kind::Wyrm;
        double bob = ps.dy * 0.4;
        double base_y = kGround - 7.5 + bob + ps.crouch * 2.5;
        double phase = ps.stride * 1.6;
        double r0 = (wyrm ? 3.2 : 3.0) * g.body_w;
        shadow_on(17, 9);
        std::vector<Pt> spine;
        int n = 10;
        for (int i = 0; i < n; ++i) {
            double t = i / double(n - 1);
            double amp = 2.8 + (g.variant == 1 ? 1.5 : 0);
            spine.push_back(
                {9.5 + 18.0 * t, base_y + amp * std::sin(t * 2.6 * kPi + phase) * t - 2.0 * t * ps.tail + 2.0 * t});
        }
        if (g.tail != tail::None) {
            part(accent, 30);
            Pt e = spine.back();
            rig.poly({{e.x - 1, e.y}, {e.x + 4.0, e.y - 3.5}, {e.x + 3.0, e.y + 2.5}});
        }
        body_part = part(main, 2);
        for (size_t i = 0; i + 1 < spine.size(); ++i) {
            double t0 = i / double(n - 1), t1 = (i + 1) / double(n - 1);
            rig.capsule(spine[i], r0 * (1.0 - 0.6 * t0), spine[i + 1], r0 * (1.0 - 0.6 * t1));
        }
        part(belly, 2, kShade | kFlat, body_part);
        for (size_t i = 0; i + 1 < spine.size(); ++i) {
            double t0 = i / double(n - 1);
            rig.ellipse(spine[i].x, spine[i].y + r0 * (1 - 0.6 * t0) * 0.7, 1.6, r0 * 0.45 * (1 - 0.5 * t0));
        }
        if (g.pattern == mark::Stripes || g.pattern == mark::Rings) {
            part(accent, 2, kFlat, body_part);
            for (size_t i = 1; i + 1 < spine.size(); i += 2) rig.ellipse(spine[i].x, spine[i].y, 0.7, r0 * 1.2);
        }
        // Fins along the back, taller on the later forms; a wyrm has spines.
        if (!wyrm) {
            part(accent, 40);
            for (size_t i = 2; i + 2 < spine.size(); i += 2) {
                double hh = 1.5 + 2.0 * grow;
                Pt p = spine[i];
                double rr = r0 * (1.0 - 0.6 * i / double(n - 1));
                rig.poly({{p.x - 1.4, p.y - rr + 0.5}, {p.x + 1.6, p.y - rr + 0.5}, {p.x + 1.8, p.y - rr - hh}});
            }
        } else {
            back_on({spine[2].x, spine[2].y - r0 * 0.8}, {spine[7].x, spine[7].y - r0 * 0.45}, 5, 2.0, true);
            back_on({spine[2].x, spine[2].y - r0 * 0.8}, {spine[7].x, spine[7].y - r0 * 0.45}, 5, 2.0);
        }
        double r = 4.0 * g.head;
        Pt h{spine[0].x - 1.5, spine[0].y - r * 1.0 + ps.head_dy};
        if (ps.eat > 0) h = {spine[0].x - 2.5, kGround - r - 0.8};
        part(main, 2);
        rig.capsule(spine[0], r0, {h.x + 0.5, h.y + 0.5}, r * 0.6);
        back = {spine[4].x, spine[4].y - r0};
        shoulder = spine[1];
        body_top = h.y;
        if (g.kind == Kind::Eel && form != 0) {
            // Whiskers trailing from the snout.
            part(accent, 24);
            rig.capsule({h.x - r * 0.9, h.y + r * 0.3}, 0.35, {h.x - r * 1.1, h.y + r * 1.4}, 0.3);
        }
        animal_head(h, r);
    }

    void fish() {
        double bob = ps.dy * 0.4 + std::sin(ps.stride * 2.0) * 0.8;
        double rx = 8.6 * g.body_w, ry = 5.4 * g.body_h;
        double cx = 16.5, cy = kGround - 10.5 + bob + ps.crouch * 2.0;
        floating = true;
        shadow_on(cx, rx * 0.8);
        double sway = ps.stride * 0.45 + ps.tail * -0.3;
        bool armoured = g.info.family == "Extinct";
        // Tail fin.
        part(accent, 30);
        rig.push(about({cx + rx * 0.85, cy}, rotate(sway)));
        if (armoured) {
            rig.poly({{cx + rx * 0.7, cy - 1}, {cx + rx + 6.5, cy - 6.0}, {cx + rx + 4.5, cy + 0.5}});
            rig.poly({{cx + rx * 0.7, cy + 1}, {cx + rx + 4.0, cy + 4.0}, {cx + rx + 2.0, cy}});
        } else {
            rig.poly({{cx + rx * 0.7, cy}, {cx + rx + 5.5, cy - 5.0}, {cx + rx + 3.8, cy}, {cx + rx + 5.5, cy + 5.0}});
        }
        rig.pop();
        // Dorsal and belly fins.
        part(accent, 31);
        rig.poly({{cx - rx * 0.3, cy - ry * 0.8},
                  {cx + rx * 0.5, cy - ry * 0.75},
                  {cx + rx * 0.35, cy - ry - 4.2 - ps.ears - 1.5 * grow}});
        rig.poly({{cx + rx * 0.1, cy + ry * 0.8}, {cx + rx * 0.55, cy + ry * 0.7}, {cx + rx * 0.6, cy + ry + 2.5}});
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.15, cy + ry * 0.7, rx * 0.85, ry * 0.5);
        if (g.pattern == mark::Stripes || g.pattern == mark::Spots || g.pattern == mark::Rings) {
            part(accent, 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) rig.ellipse(cx - rx * 0.1 + i * 2.8, cy - ry * 0.2, 0.8, ry);
        }
        if (armoured) {
            // A bony plate over the head.
            part(light(horn, 0.2), 2, kShade, body_part);
            rig.ellipse(cx - rx * 0.6, cy - ry * 0.3, rx * 0.5, ry * 0.8);
            part(shade(horn, 0.3), 2, kFlat, body_part);
            rig.capsule({cx - rx * 0.15, cy - ry}, 0.4, {cx - rx * 0.2, cy + ry * 0.6}, 0.4);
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

    void frog() {
        const double s = ps.stride;
        const bool toad = g.kind == Kind::Toad;
        double hop = s * 1.2;
        double rx = 6.6 * g.body_w, ry = 4.6 * g.body_h;
        double cx = 17.5, cy = kGround - ry - 1.4 - hop + ps.crouch * 1.0;
        double r = 4.4 * g.head;
        Pt h{cx - rx * 0.55, cy - ry * 0.75 + ps.head_dy * 0.6};
        if (ps.eat > 0) h = {cx - rx * 0.7, kGround - r - 0.8};
        // A young one still has its tadpole tail.
        if (grow < 0.01 && g.stages > 1) {
            part(accent, 30);
            rig.capsule({cx + rx * 0.7, cy + 0.5}, 1.4, {cx + rx + 5.0, cy - 1.5 - ps.tail * 1.5}, 0.5);
            rig.poly({{cx + rx + 1.5, cy - 2.2}, {cx + rx + 5.5, cy - 3.5}, {cx + rx + 5.5, cy + 0.5}});
        }
        // Far legs.
        part(far_c(main), 60);
        rig.ellipse(cx + rx * 0.5 + 1.0, cy + ry * 0.45, 3.4, 2.6);
        part(far_c(feet), 60);
        rig.capsule({cx + rx * 0.1 + 1.0 - hop, kGround - 0.8}, 0.8, {cx - rx * 0.2 - hop * 1.5, kGround - 0.6}, 0.7);
        part(far_c(main), 60);
        rig.capsule({cx - rx * 0.4 + 1.2, cy + ry * 0.4}, 1.0, {cx - rx * 0.6 + 1.0 - s * 1.2, kGround - 0.8}, 0.8);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        rig.ellipse(h.x, h.y, r * 1.1, r * 0.85);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.35, cy + ry * 0.55, rx * 0.65, ry * 0.5);
        if (toad || g.pattern == mark::Spots) {
            part(shade(main, 0.25), 2, kFlat, body_part);
            Dice d(g.seed ^ 0xF406);
            for (int i = 0; i < 5; ++i) rig.ellipse(cx + d.real(-0.5, 0.7) * rx, cy + d.real(-0.7, 0.0) * ry, 0.9, 0.7);
        }
        if (g.stage >= 2 && form != 0) {
            // The throat sac.
            part(light(belly, 0.3), 2, kShade, body_part);
            rig.ellipse(h.x - r * 0.2, h.y + r * 0.75, r * 0.55, r * 0.4 + 0.4 * ps.arms);
        }
        // Eye bumps on top of the head.
        part(main, 1);
        Pt b1{h.x - r * 0.55, h.y - r * 0.75}, b2{h.x + r * 0.35, h.y - r * 0.8};
        rig.ellipse(b1.x, b1.y, r * 0.42, r * 0.4);
        rig.ellipse(b2.x, b2.y, r * 0.45, r * 0.42);
        // Near hind leg folded: a big thigh, the foot forward on the ground.
        part(main, 61);
        rig.ellipse(cx + rx * 0.45, cy + ry * 0.4 - hop * 0.3, 3.6, 2.9);
        part(feet, 61);
        rig.capsule({cx + rx * 0.1 + hop * 2.0, kGround - 0.8}, 0.9, {cx - rx * 0.35 + hop, kGround - 0.6}, 0.8);
        rig.ellipse(cx - rx * 0.4 + hop, kGround - 0.6, 1.4, 0.8);
        part(main, 61);
        rig.capsule({cx - rx * 0.45, cy + ry * 0.3}, 1.1,
                    {cx - rx * 0.75 + s * 1.2 - ps.reach * 2, kGround - 0.9 - std::max(0.0, ps.arms) * 3}, 0.9);
        part(feet, 61);
        rig.ellipse(cx - rx * 0.85 + s * 1.2 - ps.reach * 2, kGround - 0.6 - std::max(0.0, ps.arms) * 3, 1.4, 0.7);
        back = {cx + rx * 0.3, cy - ry};
        shoulder = {cx - rx * 0.4, cy};
        body_top = b2.y - r * 0.4;
        head = h;
        head_r = r;
        // A lily pad or a crown on top.
        if (g.horns == horn::Crown) {
            horns_on({h.x, h.y - r * 0.25}, r);
        } else if (g.back == back::Leaves) {
            part(hex(0x58B048), 23);
            rig.poly({{h.x - r * 0.2, h.y - r * 1.05},
                      {h.x - r * 1.2, h.y - r * 1.15},
                      {h.x - r * 0.6, h.y - r * 1.55},
                      {h.x + r * 0.6, h.y - r * 1.6},
                      {h.x + r * 1.1, h.y - r * 1.2}});
            part(hex(0xF0A0C8), 23);
            rig.ellipse(h.x + r * 0.5, h.y - r * 1.6, 1.2, 1.0);
        }
        rig.decal(DecalKind::Eye, {b1.x - 0.6, b1.y - 0.8}, 0, true);
        rig.decal(DecalKind::Eye, {b2.x - 0.9, b2.y - 0.8}, 0, false);
        rig.decal(DecalKind::Mouth, {h.x - r * 0.95, h.y + r * 0.25});
        face_extras(h, r, {h.x - r * 0.95, h.y + r * 0.25});
        food_at({h.x - r * 0.9, h.y});
    }

    // ---- upright folk

    // Two legs, two arms and a body; `lizard` gives the scaled folk their tail and stoop.
    void upright(bool lizard) {
        const double s = ps.stride;
        const double fold = ps.crouch >= 0.99 ? 1.0 : 0.0;
        double L = (lizard ? 5.6 : 6.4) * g.legs * (1 - 0.55 * fold);
        double rx = 4.6 * g.body_w, ry = 5.4 * g.body_h;
        double crouch = ps.crouch * 2.5;
        double hipy = kGround - L + crouch;
        double cx = 16.5, cy = hipy - ry * 0.55;
        double r = (lizard ? 4.2 : 4.8) * g.head;
        Pt h{cx - 0.8 - (lizard ? 1.6 : 0), cy - ry - r * 0.55 + ps.head_dy};
        if (ps.eat > 0) h = {cx - 2.4, cy - ry - r * 0.2 + 1.2};
        double thick = (lizard ? 1.7 : 1.45) * std::sqrt(g.body_w);
        double lean = lizard ? -0.12 : 0;
        Rgba cloth = g.info.family == "Beastkin" ? mix(accent, hex(0xE8E0D0), 0.2) : accent;
        rig.push(about({cx, hipy}, rotate(lean)));
        auto leg2 = [&](double x, double swing, bool far) {
            double lift = swing < 0 ? std::min(1.6, -swing * 0.5) : 0.0;
            Pt f{x + swing, kGround - 1.0 - lift};
            if (fold > 0) f = {x - 2.5, kGround - 1.0};
            Pt knee{x + swing * 0.3 - ps.crouch * 2.0 - fold * 1.5, (hipy + f.y) / 2};
            part(far ? far_c(main) : main, far ? 60 : 61);
            rig.capsule({x, hipy}, thick * 1.1, knee, thick);
            rig.capsule(knee, thick, f, thick * 0.9);
            part(far ? far_c(feet) : feet, far ? 60 : 61);
            rig.ellipse(f.x - 0.7, f.y + 0.2, thick * 1.4, thick * 0.75);
        };
        auto arm = [&](Pt sh, bool far) {
            double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
            double swing = (far ? 1 : -1) * s * 1.6;
            Pt hand{sh.x - 0.8 - 6.0 * reach + swing,
                    sh.y + 4.8 - 9.0 * std::max(0.0, up) * (1 - reach) + 1.0 * std::min(0.0, up)};
            Pt elbow{(sh.x + hand.x) / 2 + 0.8, (sh.y + hand.y) / 2 + (up > 0 ? -0.3 : 0.6)};
            part(far ? far_c(main) : main, far ? 62 : 63);
            rig.capsule(sh, thick * 0.85, elbow, thick * 0.75);
            rig.capsule(elbow, thick * 0.75, hand, thick * 0.75);
            part(far ? far_c(feet) : feet, far ? 62 : 63);
            rig.ellipse(hand.x, hand.y, thick * 0.95, thick * 0.9);
            if (!far)
                hand_pt = hand;
            else
                far_hand = hand;
        };
        Pt sh_near{cx + rx * 0.1, cy - ry * 0.55}, sh_far{cx - rx * 0.7, cy - ry * 0.6};
        gear_back(h, r, {cx, cy}, rx, ry);
        if (g.back == back::Shell) {
            // A shell (or a pangolin's scales) carried on the back.
            int sh = part(accent, 4);
            rig.ellipse(cx + rx * 0.75, cy - ry * 0.1, rx * 0.8, ry * 1.05);
            part(shade(accent, 0.35), 4, kFlat, sh);
            for (int i = -1; i <= 1; ++i)
                rig.capsule({cx + rx * 0.2, cy + i * ry * 0.5}, 0.45, {cx + rx * 1.5, cy + i * ry * 0.5 - 0.5}, 0.45);
        }
        arm(sh_far, true);
        leg2(cx - 1.8, 2.4 * s, true);
        if (lizard) {
            part(main, 30);
            double tl = 9.0;
            rig.capsule({cx + rx * 0.4, cy + ry * 0.45}, 2.2, {cx + tl * 0.6, kGround - 2.0 - ps.tail * 1.2}, 1.3);
            rig.capsule({cx + tl * 0.6, kGround - 2.0 - ps.tail * 1.2}, 1.3, {cx + tl, kGround - 1.0 - ps.tail * 2.5},
                        0.5);
            back_on({cx + rx * 0.4, cy - ry * 0.8}, {cx + rx * 0.9, cy + ry * 0.2}, 4, 1.8);
        } else {
            tail_on({cx + rx * 0.7, cy + ry * 0.45}, 5.0, 0.9);
        }
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.35, cy + ry * 0.1, rx * 0.55, ry * 0.7);
        // Clothes: a tunic with a belt for the beast folk, the lizard folk's by their gear.
        if (!lizard || g.gear != 0) {
            int robe = part(cloth, 2, kShade, body_part);
            rig.ellipse(cx, cy + ry * 0.45, rx * 1.1, ry * 0.7);
            part(shade(cloth, 0.35), 2, kFlat, robe);
            rig.capsule({cx - rx, cy + ry * 0.05}, 0.5, {cx + rx, cy + ry * 0.05}, 0.5);
        }
        leg2(cx + 1.4, -2.4 * s, false);
        rig.pop();
        back = {cx + rx * 0.5, cy - ry * 0.9};
        shoulder = sh_near;
        body_top = cy - ry;
        if (lizard) {
            tilt_head(h, r);
            horns_back(h, r);
            head_part = part(main, 1);
            rig.ellipse(h.x, h.y, r, r * 0.88);
            Pt mouth = snout_on(h, r);
            if (g.horns != horn::Crown) {
                // A crest swept back off the skull, as a lizard's: standing up it
                // would read as a pointed hat.
                part(accent, 19);
                rig.poly({{h.x - 0.2 * r, h.y - 0.8 * r},
                          {h.x + 0.8 * r, h.y - 0.45 * r},
                          {h.x + (1.7 + 0.3 * grow) * r, h.y - (0.7 + 0.2 * grow) * r},
                          {h.x + 0.6 * r, h.y - 1.0 * r}});
            }
            gear_head(h, r);
            face(h, r, mouth);
            food_at(mouth);
            rig.pop();
        } else if (g.head_kind == Kind::Frog || g.head_kind == Kind::Toad) {
            // A frog's head: wide, the eyes on bumps on top.
            tilt_head(h, r);
            head_part = part(main, 1);
            rig.ellipse(h.x, h.y + 0.2 * r, r * 1.15, r * 0.8);
            Pt b1{h.x - r * 0.6, h.y - r * 0.55}, b2{h.x + r * 0.3, h.y - r * 0.6};
            rig.ellipse(b1.x, b1.y, r * 0.42, r * 0.42);
            rig.ellipse(b2.x, b2.y, r * 0.45, r * 0.45);
            part(light(belly, 0.2), 1, kFlat, head_part);
            rig.ellipse(h.x - r * 0.3, h.y + 0.7 * r, r * 0.7, r * 0.25);
            rig.decal(DecalKind::Eye, {b1.x - 0.6, b1.y - 0.8}, 0, true);
            rig.decal(DecalKind::Eye, {b2.x - 0.9, b2.y - 0.8}, 0, false);
            rig.decal(DecalKind::Mouth, {h.x - r * 1.0, h.y + r * 0.35});
            face_extras(h, r, {h.x - r * 1.0, h.y + r * 0.35});
            food_at({h.x - r * 0.9, h.y});
            gear_head(h, r);
            rig.pop();
        } else {
            animal_head(h, r, true);
            rig.push(about(h, rotate(ps.head_tilt)));
            if (g.head_kind == Kind::Sheep) {
                // A cap of wool between the ears.
                part(mix(light(main, 0.55), hex(0xFFFFFF), 0.4), 15);
                for (int i = 0; i < 4; ++i)
                    rig.ellipse(h.x - 0.6 * r + i * 0.45 * r, h.y - 0.8 * r - (i % 2) * 0.3, 0.4 * r, 0.35 * r);
            }
            gear_head(h, r);
            rig.pop();
        }
        rig.push(about({cx, hipy}, rotate(lean)));
        arm(sh_near, false);
        gear_hand(hand_pt);
        rig.pop();
    }
    Pt hand_pt{10, 20}, far_hand{12, 20};

    // What the folk carry: by the gear number their names gave.
    enum Gear : int {
        kNoGear,
        kStaff,
        kShield,
        kHat,
        kHood,
        kFalcon,
        kCape,
        kSpear,
        kPack,
        kGoggles,
        kStraw,
        kSailor,
        kPick,
        kRune,
        kMantle,
        kBand
    };
    void gear_back(Pt h, double r, Pt body, double rx, double ry) {
        (void)h;
        (void)r;
        if (g.gear == kCape || g.gear == kMantle) {
            part(g.gear == kMantle ? hex(0xA02838) : shade(accent, 0.2), 5);
            rig.poly({{body.x - rx * 0.3, body.y - ry * 0.9},
                      {body.x + rx * 0.9, body.y - ry * 0.8},
                      {body.x + rx * 1.8, kGround - 1.5},
                      {body.x - rx * 0.2, kGround - 2.5}});
        }
        if (g.gear == kPack) {
            part(hex(0x9A6A3A), 5);
            rig.poly({{body.x + rx * 0.4, body.y - ry * 0.8},
                      {body.x + rx * 1.6, body.y - ry * 0.7},
                      {body.x + rx * 1.6, body.y + ry * 0.4},
                      {body.x + rx * 0.5, body.y + ry * 0.5}});
            part(hex(0xC89050), 5, kFlat);
            rig.ellipse(body.x + rx * 1.1, body.y - ry * 0.9, rx * 0.6, 1.2);
        }
    }
    void gear_head(Pt h, double r) {
        switch (g.gear) {
            case kHat: {
                part(hex(0x3A2C58), 25);
                rig.poly({{h.x - 1.4 * r, h.y - 0.55 * r},
                          {h.x + 1.3 * r, h.y - 0.6 * r},
                          {h.x + 0.9 * r, h.y - 0.9 * r},
                          {h.x + 0.9 * r, h.y - 2.6 * r},
                          {h.x - 0.9 * r, h.y - 0.95 * r}});
                part(glow, 25, kFlat);
                rig.ellipse(h.x + 0.3 * r, h.y - 1.1 * r, 0.7, 0.6);
                break;
            }
            case kShield: {
                part(hex(0xA8B0BC), 25);
                rig.poly({{h.x - 1.05 * r, h.y - 0.25 * r},
                          {h.x - 0.9 * r, h.y - 0.95 * r},
                          {h.x, h.y - 1.15 * r},
                          {h.x + 0.9 * r, h.y - 0.95 * r},
                          {h.x + 1.05 * r, h.y - 0.1 * r}});
                part(hex(0xD04848), 25);
                rig.capsule({h.x, h.y - 1.1 * r}, 0.7, {h.x + 0.9 * r, h.y - 1.9 * r}, 0.5);
                break;
            }
            case kHood: {
                part(shade(accent, 0.35), 25);
                rig.poly({{h.x - 1.1 * r, h.y - 0.1 * r},
                          {h.x - 0.6 * r, h.y - 1.05 * r},
                          {h.x + 0.6 * r, h.y - 1.1 * r},
                          {h.x + 1.6 * r, h.y - 0.3 * r},
                          {h.x + 1.1 * r, h.y + 0.6 * r}});
                break;
            }
            case kGoggles: {
                part(hex(0x6A4A30), 25, kFlat);
                rig.capsule({h.x - 1.0 * r, h.y - 0.45 * r}, 0.4, {h.x + 1.0 * r, h.y - 0.6 * r}, 0.4);
                part(hex(0xC8E0F0), 25);
                rig.ellipse(h.x - 0.35 * r, h.y - 0.6 * r, 1.3, 1.1);
                break;
            }
            case kStraw: {
                part(hex(0xE8C868), 25);
                rig.ellipse(h.x, h.y - 0.7 * r, 1.55 * r, 0.32 * r);
                rig.ellipse(h.x + 0.1 * r, h.y - 1.0 * r, 0.75 * r, 0.5 * r);
                part(hex(0xC04838), 25, kFlat);
                rig.capsule({h.x - 0.6 * r, h.y - 0.75 * r}, 0.4, {h.x + 0.8 * r, h.y - 0.78 * r}, 0.4);
                break;
            }
            case kSailor: {
                part(hex(0xF4F4F0), 25);
                rig.ellipse(h.x + 0.1 * r, h.y - 0.85 * r, 0.95 * r, 0.45 * r);
                part(hex(0x2848A0), 25);
                rig.capsule({h.x - 0.9 * r, h.y - 0.6 * r}, 0.55, {h.x + 1.0 * r, h.y - 0.62 * r}, 0.55);
                break;
            }
            case kPick: {
                part(hex(0xE8B830), 25);
                rig.ellipse(h.x, h.y - 0.65 * r, 1.1 * r, 0.6 * r);
                part(hex(0xFFF4B0), 25, kShade | kOutline);
                rig.ellipse(h.x - 0.75 * r, h.y - 0.85 * r, 0.9, 0.9);
                break;
            }
            case kMantle:
            case kRune:
                if (grow > 0.9 || g.gear == kMantle) horns_on(h, r * 0.9);
                break;
            case kBand: {
                part(hex(0xD04848), 25, kFlat);
                rig.capsule({h.x - 0.95 * r, h.y - 0.5 * r}, 0.55, {h.x + 0.95 * r, h.y - 0.6 * r}, 0.55);
                rig.capsule({h.x + 0.9 * r, h.y - 0.6 * r}, 0.5, {h.x + 1.8 * r, h.y - 0.2 * r + ps.stride}, 0.4);
                break;
            }
            default: break;
        }
    }
    void gear_hand(Pt hp) {
        switch (g.gear) {
            case kStaff:
            case kRune: {
                haft({hp.x + 0.3, hp.y + 6.0}, {hp.x - 0.4, hp.y - 8.0}, 0.55);
                part(g.gear == kRune ? glow : hex(0x68C048), 64, kShade | kOutline);
                rig.ellipse(hp.x - 0.5, hp.y - 8.8, 1.6, 1.6);
                break;
            }
            case kShield: {
                part(hex(0x9AA4B4), 64);
                rig.poly({{hp.x - 2.8, hp.y - 3.5},
                          {hp.x + 2.2, hp.y - 3.5},
                          {hp.x + 2.2, hp.y + 1.5},
                          {hp.x - 0.3, hp.y + 4.2},
                          {hp.x - 2.8, hp.y + 1.5}});
                part(accent, 64, kFlat, int(rig.parts.size() - 1));
                rig.capsule({hp.x - 0.3, hp.y - 3.0}, 0.6, {hp.x - 0.3, hp.y + 3.4}, 0.6);
                break;
            }
            case kSpear: {
                haft({hp.x + 1.0, hp.y + 5.0}, {hp.x - 1.2, hp.y - 9.0}, 0.45);
                part(hex(0xD8E0E8), 64);
                rig.poly({{hp.x - 2.2, hp.y - 8.5}, {hp.x - 0.2, hp.y - 8.7}, {hp.x - 1.6, hp.y - 12.0}});
                break;
            }
            case kFalcon: {
                part(hex(0x8A6A48), 64);
                rig.ellipse(hp.x - 0.5, hp.y - 2.2, 1.8, 1.6);
                rig.poly({{hp.x + 0.5, hp.y - 3.0}, {hp.x + 3.5, hp.y - 4.0 - ps.arms * 2}, {hp.x + 1.0, hp.y - 1.2}});
                part(hex(0xE8C040), 64);
                rig.poly({{hp.x - 2.0, hp.y - 2.6}, {hp.x - 2.0, hp.y - 1.8}, {hp.x - 3.2, hp.y - 2.1}});
                break;
            }
            case kStraw: {
                haft({hp.x + 0.5, hp.y + 5.0}, {hp.x - 0.4, hp.y - 7.0}, 0.45);
                part(hex(0xA8B0B8), 64);
                rig.poly({{hp.x - 0.4, hp.y - 7.0}, {hp.x - 3.4, hp.y - 6.4}, {hp.x - 0.6, hp.y - 5.6}});
                break;
            }
            case kPick: {
                haft({hp.x + 0.5, hp.y + 1.0}, {hp.x - 0.5, hp.y - 6.5}, 0.45);
                part(hex(0xA8B0B8), 64);
                rig.poly({{hp.x - 4.2, hp.y - 5.0},
                          {hp.x - 0.5, hp.y - 7.2},
                          {hp.x + 3.0, hp.y - 5.2},
                          {hp.x - 0.5, hp.y - 6.2}});
                break;
            }
            case kGoggles: {
                part(hex(0xA8B0B8), 64);
                rig.capsule({hp.x, hp.y}, 0.5, {hp.x - 1.0, hp.y - 4.5}, 0.5);
                rig.ellipse(hp.x - 1.0, hp.y - 5.0, 1.3, 1.0);
                break;
            }
            case kSailor: {
                part(hex(0x7A8898), 64);
                rig.capsule({hp.x, hp.y - 1}, 0.5, {hp.x, hp.y + 4.5}, 0.5);
                rig.capsule({hp.x - 2.0, hp.y + 4.0}, 0.5, {hp.x + 2.0, hp.y + 4.0}, 0.5);
                rig.capsule({hp.x - 1.8, hp.y}, 0.45, {hp.x + 1.8, hp.y}, 0.45);
                break;
            }
            case kPack: {
                part(hex(0xF0D070), 64);
                rig.ellipse(hp.x - 0.5, hp.y - 1.0, 1.6, 1.6);
                break;
            }
            default: break;
        }
    }

    // ---- built and risen things

    void machine() {
        is_robot = true;
        const int v = g.variant;
        const double s = ps.stride;
        double k = 1.0;
        double bw = 5.2 * g.body_w * k, bh = 6.0 * g.body_h * k;
        bool wheels = v == 5, hover = v == 2 || v == 7;
        double L = wheels ? 4.8 : hover ? 6.0 : 5.2 * g.legs;
        double crouch = ps.crouch * 2.0;
        double by1 = kGround - L + crouch, by0 = by1 - 2 * bh;
        double cx = 16.5;
        Rgba metal = main, trim = accent;
        if (hover) {
            floating = true;
            shadow_on(cx, bw);
        }
        auto leg = [&](double x, double sw, bool far) {
            part(far ? shade(trim, 0.25) : trim, far ? 60 : 61);
            rig.poly(
                {{x - 1.1, by1 - 0.5}, {x + 1.1, by1 - 0.5}, {x + 1.1 + sw, kGround - 2}, {x - 1.1 + sw, kGround - 2}});
            part(far ? dark : light(dark, 0.3), far ? 60 : 61);
            rig.poly({{x - 2.2 + sw, kGround - 2.6},
                      {x + 1.8 + sw, kGround - 2.6},
                      {x + 1.8 + sw, kGround - 0.2},
                      {x - 2.2 + sw, kGround - 0.2}});
        };
        // Puppets hang from a bar on strings.
        if (v == 1) {
            part(hex(0x8A6038), 1);
            rig.capsule({cx - 6, 1.5}, 0.6, {cx + 6, 1.5 + ps.stride}, 0.6);
            part(with_alpha(hex(0xF0F0E8), 220), 1, kFlat);
            rig.capsule({cx - 5, 1.5}, 0.22, {cx - 5.5 - ps.reach * 5, by0 + 4}, 0.22);
            rig.capsule({cx + 4.8, 1.5}, 0.22, {cx + 4.0, by0 + 3}, 0.22);
            rig.capsule({cx, 1.5}, 0.22, {cx, by0 - 8}, 0.22);
        }
        if (!wheels && !hover) leg(cx - 2.0, 2.2 * s, true);
        if (wheels) {
            // A coiled spring for a leg.
            part(trim, 60);
            for (int i = 0; i < 4; ++i)
                rig.capsule({cx - 2.2, by1 + i * 1.2 + 0.2 + s * 0.3 * i}, 0.5,
                            {cx + 2.2, by1 + i * 1.2 + 0.8 + s * 0.3 * i}, 0.5);
            part(dark, 60);
            rig.ellipse(cx, kGround - 1.0, 4.0, 1.2);
        }
        if (hover && v == 7) {
            // A pendulum swinging under it.
            part(hex(0xD8B040), 60);
            double sw = s * 2.5 + ps.tail;
            rig.capsule({cx, by1}, 0.5, {cx + sw, kGround - 4.0}, 0.5);
            rig.ellipse(cx + sw, kGround - 3.5, 2.4, 2.4);
        }
        if (hover && v == 2) {
            part(glow, 60, kShade | kOutline);
            rig.poly({{cx - 2.5, by1},
                      {cx + 2.5, by1},
                      {cx + 1.2, by1 + 2.6 + std::fabs(s)},
                      {cx - 1.2, by1 + 2.6 + std::fabs(s)}});
        }
        auto arm = [&](Pt sh, bool far) {
            double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
            Pt hand{sh.x - 1.0 - 6.0 * reach + (far ? 1 : -1) * s, sh.y + 5.0 - 9.0 * std::max(0.0, up) * (1 - reach)};
            part(far ? shade(trim, 0.25) : trim, far ? 62 : 63);
            rig.capsule(sh, 1.0, hand, 0.9);
            part(far ? shade(metal, 0.25) : metal, far ? 62 : 63);
            rig.ellipse(hand.x, hand.y, 1.5, 1.3);
            if (!far) hand_pt = hand;
        };
        Pt sh_far{cx - bw * 0.9, by0 + 2.0}, sh_near{cx + bw * 0.1, by0 + 2.2};
        arm(sh_far, true);
        body_part = part(metal, 2);
        double c = 1.6;
        if (v == 0) {
            // A doll: a bell of a dress.
            rig.poly(
                {{cx - bw * 0.6, by0}, {cx + bw * 0.6, by0}, {cx + bw * 1.25, by1 + 0.5}, {cx - bw * 1.25, by1 + 0.5}});
            part(trim, 2, kFlat, body_part);
            rig.poly({{cx - bw * 1.3, by1 - 1.4},
                      {cx + bw * 1.3, by1 - 1.4},
                      {cx + bw * 1.3, by1 + 0.5},
                      {cx - bw * 1.3, by1 + 0.5}});
            // The winding key on its back.
            part(hex(0xD8B040), 3);
            rig.capsule({cx + bw * 0.7, by0 + 3}, 0.5, {cx + bw * 1.4, by0 + 2.5}, 0.5);
            rig.ellipse(cx + bw * 1.6, by0 + 1.6, 1.1, 1.6);
            rig.ellipse(cx + bw * 1.6, by0 + 3.6, 1.1, 1.4);
        } else if (v == 2 || v == 7) {
            // A clock: the round face is the body.
            rig.ellipse(cx, (by0 + by1) / 2, bw * 1.2, bh * 1.05);
            part(hex(0xF4F0E0), 2, kFlat, body_part);
            rig.ellipse(cx - 0.5, (by0 + by1) / 2, bw * 0.85, bh * 0.75);
            part(hex(0x303038), 2, kFlat, body_part);
            double my = (by0 + by1) / 2;
            rig.capsule({cx - 0.5, my}, 0.4, {cx - 0.5, my - bh * 0.55}, 0.4);
            rig.capsule({cx - 0.5, my}, 0.4, {cx + bw * 0.45, my + 0.5}, 0.4);
            if (v == 2) {
                part(hex(0xD8B040), 3);
                rig.ellipse(cx - bw * 0.8, by0 + 0.5, 1.8, 1.5);
                rig.ellipse(cx + bw * 0.8, by0 + 0.5, 1.8, 1.5);
            }
        } else if (v == 9) {
            // Coils wound round its body, sparking.
            rig.poly({{cx - bw + c, by0},
                      {cx + bw - c, by0},
                      {cx + bw, by0 + c},
                      {cx + bw, by1 - c},
                      {cx + bw - c, by1},
                      {cx - bw + c, by1},
                      {cx - bw, by1 - c},
                      {cx - bw, by0 + c}});
            part(hex(0xD88A40), 2, kFlat, body_part);
            for (int i = 0; i < 4; ++i)
                rig.capsule({cx - bw, by0 + 2 + i * 2.5}, 0.6, {cx + bw, by0 + 1.2 + i * 2.5}, 0.6);
            part(glow, 3, kShade | kOutline);
            rig.poly({{cx + bw * 0.2, by0 - 1},
                      {cx + bw * 0.9, by0 - 4.5},
                      {cx + bw * 0.6, by0 - 2.2},
                      {cx + bw * 1.4, by0 - 3.4},
                      {cx + bw * 0.5, by0 - 0.2}});
        } else {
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
            part(hex(0x8A7460), 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) rig.ellipse(cx - bw * 0.6 + i * bw * 0.6, by0 + 1.2, 0.45, 0.45);
            if (v == 4 || v == 8) {
                // A furnace window in the chest.
                part(hex(0xF89030), 2, kFlat, body_part);
                rig.ellipse(cx - bw * 0.2, by0 + bh * 1.5, bw * 0.4, bh * 0.3);
            }
            if (v == 6) {
                // A rogue's cloak.
                part(shade(hex(0x404050), 0.1), 3);
                rig.poly(
                    {{cx - bw * 0.4, by0 - 0.5}, {cx + bw * 1.1, by0}, {cx + bw * 1.8, by1 + 1}, {cx + bw * 0.2, by1}});
            }
        }
        rig.decal(DecalKind::Light, {cx - bw * 0.5, by0 + bh * 0.45}, 0, false, glow);
        if (!wheels && !hover) leg(cx + 2.0, -2.2 * s, false);
        // Head with its screen face, or a doll's round one.
        double hw = 5.0 * g.head, hh = 4.2 * g.head;
        if (v == 8) hw *= 0.8, hh *= 0.8;
        Pt h{cx - 1.0, by0 - hh - 0.4 + ps.head_dy};
        rig.push(about(h, rotate(ps.head_tilt)));
        if (v == 0 || v == 1) {
            head_part = part(v == 0 ? hex(0xF8E8DC) : hex(0xD8A870), 1);
            rig.ellipse(h.x, h.y + 0.5, hw * 0.9, hh * 1.05);
            if (v == 0) {
                part(trim, 1);
                rig.ellipse(h.x + 0.8, h.y - hh * 0.55, hw * 0.95, hh * 0.6);
                rig.ellipse(h.x + hw * 0.7, h.y + 0.5, hw * 0.35, hh * 0.8);
                part(hex(0xF07890), 1, kFlat);
                rig.ellipse(h.x - hw * 0.3, h.y + hh * 0.5, 0.8, 0.5);
            } else {
                part(shade(hex(0xD8A870), 0.4), 1, kFlat);
                rig.capsule({h.x - hw * 0.6, h.y + hh * 0.45}, 0.3, {h.x - hw * 0.6, h.y + hh * 1.0}, 0.3);
            }
            head = h;
            head_r = hh;
            is_robot = false;
            face({h.x + 0.2, h.y + 0.6}, hh * 1.05, {h.x - hw * 0.4, h.y + hh * 0.5});
            is_robot = true;
        } else {
            part(trim, 20);
            double ant = 3.0 + ps.ears;
            if (v == 3) {
                // A knight's plume.
                part(hex(0xD04848), 20);
                rig.capsule({h.x + 0.5, h.y - hh}, 0.9, {h.x + 3.5, h.y - hh - 2.5 - ps.ears}, 0.6);
                rig.capsule({h.x + 3.5, h.y - hh - 2.5 - ps.ears}, 0.6, {h.x + 5.5, h.y - hh + 0.5}, 0.5);
            } else if (v == 6) {
                part(shade(hex(0x404050), 0.1), 20);
                rig.poly({{h.x - hw - 0.5, h.y + 0.5},
                          {h.x - 0.5, h.y - hh - 2.5},
                          {h.x + hw + 1.5, h.y - hh + 1.0},
                          {h.x + hw + 1.0, h.y + hh}});
            } else if (v == 5) {
                part(hex(0xE8D040), 20);
                rig.poly({{h.x - hw, h.y - hh + 0.5},
                          {h.x - hw * 0.6, h.y - hh - 2.8},
                          {h.x - 0.5, h.y - hh + 0.3},
                          {h.x + 0.5, h.y - hh - 3.0},
                          {h.x + hw * 0.6, h.y - hh + 0.3},
                          {h.x + hw, h.y - hh - 2.6},
                          {h.x + hw, h.y - hh + 0.8}});
            } else {
                rig.capsule({h.x + 1.0, h.y - hh}, 0.45, {h.x + 1.8, h.y - hh - ant}, 0.4);
                part(glow, 20, kShade | kOutline);
                rig.ellipse(h.x + 1.8, h.y - hh - ant, 1.1, 1.1);
            }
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
            if (v == 3) {
                // A visor slit.
                rig.poly({{h.x - hw + 0.8, h.y - 1.2},
                          {h.x + hw * 0.5, h.y - 1.2},
                          {h.x + hw * 0.5, h.y + 1.4},
                          {h.x - hw + 0.8, h.y + 1.4}});
            } else {
                rig.poly({{h.x - hw + 1.0, h.y - hh + 1.3},
                          {h.x + hw * 0.45, h.y - hh + 1.3},
                          {h.x + hw * 0.45, h.y + hh - 1.3},
                          {h.x - hw + 1.0, h.y + hh - 1.3}});
            }
            head = h;
            head_r = hh * 1.1;
            face({h.x + 0.2, h.y + 0.1}, hh * 1.05, {h.x - hw * 0.45, h.y + hh * 0.35});
        }
        rig.pop();
        arm(sh_near, false);
        if (v == 3) {
            // Sword and shield.
            part(hex(0xD8E0E8), 64);
            rig.capsule({hand_pt.x, hand_pt.y}, 0.6, {hand_pt.x - 1.5 - ps.reach * 3, hand_pt.y - 8.0 + ps.reach * 5},
                        0.5);
            part(hex(0xD8B040), 64);
            rig.capsule({hand_pt.x - 1.5, hand_pt.y - 0.3}, 0.5, {hand_pt.x + 1.5, hand_pt.y + 0.3}, 0.5);
        }
        back = {cx + bw * 0.5, by0};
        shoulder = sh_near;
        body_top = by0;
    }

    // Living stone, metal or fire: heavy arms down to the ground, glowing seams.
    void golem() {
        const int v = g.variant;  // 0 stone, 1 metal, 2 kiln, 3 meteor
        const double s = ps.stride;
        double bw = 7.0 * g.body_w, bh = 6.5 * g.body_h;
        double L = 4.0 * g.legs;
        double by1 = kGround - L + ps.crouch * 1.8, by0 = by1 - 2 * bh;
        double cx = 17.0;
        Rgba seam = v == 1 ? hex(0xF8A040) : v == 2 ? hex(0xF8C048) : glow;
        auto leg = [&](double x, double sw, bool far) {
            part(far ? far_c(main) : main, far ? 60 : 61);
            rig.ellipse(x + sw, kGround - L * 0.5, 2.4, L * 0.6);
        };
        auto arm = [&](Pt sh, bool far) {
            double up = ps.arms, reach = far ? ps.reach * 0.4 : ps.reach;
            Pt fist{sh.x - 2.0 - 6.0 * reach + (far ? 1 : -1) * s, sh.y + 8.5 - 12.0 * std::max(0.0, up) * (1 - reach)};
            part(far ? far_c(accent) : accent, far ? 62 : 63);
            rig.capsule(sh, 2.0, fist, 1.8);
            part(far ? far_c(main) : main, far ? 62 : 63);
            rig.ellipse(fist.x, fist.y, 2.6, 2.4);
        };
        leg(cx - 3.0, 1.8 * s, true);
        arm({cx - bw * 0.7, by0 + 3.0}, true);
        body_part = part(main, 2);
        if (v == 2) {
            // A kiln: a dome with a fiery mouth and a chimney.
            rig.ellipse(cx, by1 - bh, bw, bh * 1.05);
            part(shade(main, 0.2), 3);
            rig.poly({{cx + bw * 0.2, by0 - 3.0},
                      {cx + bw * 0.7, by0 - 3.0},
                      {cx + bw * 0.75, by0 + 2},
                      {cx + bw * 0.15, by0 + 2}});
            part(seam, 3, kShade | kOutline);
            rig.poly({{cx + bw * 0.3, by0 - 3.0}, {cx + bw * 0.6, by0 - 3.0}, {cx + bw * 0.45, by0 - 6.0 - ps.tail}});
            part(hex(0x301810), 2, kFlat, body_part);
            rig.ellipse(cx - bw * 0.1, by1 - bh * 0.6, bw * 0.45, bh * 0.45);
            part(seam, 2, kFlat, body_part);
            rig.ellipse(cx - bw * 0.1, by1 - bh * 0.45, bw * 0.32, bh * 0.28);
        } else {
            Dice d(g.seed ^ 0x601E);
            // Boulders heaped into a body.
            rig.ellipse(cx, by1 - bh, bw, bh);
            rig.ellipse(cx + bw * 0.35, by0 + bh * 0.4, bw * 0.7, bh * 0.6);
            rig.ellipse(cx - bw * 0.5, by0 + bh * 0.55, bw * 0.55, bh * 0.55);
            part(seam, 2, kFlat, body_part);
            for (int i = 0; i < 3; ++i) {
                double x = cx + d.real(-0.6, 0.6) * bw, y = by0 + d.real(0.5, 1.6) * bh;
                rig.capsule({x, y}, 0.4, {x + d.real(-2, 2), y + d.real(1.0, 2.5)}, 0.4);
            }
            if (v == 1) {
                part(light(main, 0.3), 2, kFlat, body_part);
                for (int i = 0; i < 4; ++i) rig.ellipse(cx - bw * 0.6 + i * bw * 0.4, by0 + bh * 0.3, 0.5, 0.5);
            }
            if (v == 3) {
                part(shade(main, 0.3), 2, kFlat, body_part);
                rig.ellipse(cx + bw * 0.3, by1 - bh * 0.8, 1.6, 1.3);
                rig.ellipse(cx - bw * 0.3, by1 - bh * 1.3, 1.2, 1.0);
                part(seam, 3, kShade | kOutline);
                rig.poly({{cx + bw * 0.4, by0 + 1},
                          {cx + bw * 1.3, by0 - 2.5},
                          {cx + bw * 1.0, by0 + 0.5},
                          {cx + bw * 1.6, by0 + 0.2},
                          {cx + bw * 0.9, by0 + 3}});
            }
        }
        leg(cx + 3.0, -1.8 * s, false);
        double r = 3.4 * g.head;
        Pt h{cx - bw * 0.35, by0 + 0.2 + ps.head_dy};
        head = h;
        head_r = r;
        head_part = part(v == 2 ? shade(main, 0.1) : light(main, 0.1), 1);
        rig.ellipse(h.x, h.y, r * 1.1, r * 0.9);
        horns_on(h, r);
        face(h, r, {h.x - r * 0.55, h.y + r * 0.45});
        arm({cx - bw * 0.2, by0 + 3.5}, false);
        back = {cx + bw * 0.4, by0};
        shoulder = {cx - bw * 0.2, by0 + 3.5};
        body_top = by0 - 1;
    }

    // A floating shroud: the rift's wraiths, each its name's shape (a wisp's flame
    // tip, a hood, tongues of flame, smoke, a tear, a serpent's tail, a great
    // maw); the later forms grow bigger, with claws and teeth.
    void wraith() {
        const int v = g.variant;  // 0 wisp, 1 hooded, 2 flame, 3 smoke, 4 tear, 5 serpent tail, 6 maw
        floating = true;
        const double s = ps.stride;
        double bob = -3.0 + ps.dy * 0.6;
        double r = 6.4 * g.head * g.body_w * (v == 6 ? 1.12 : 1.0);
        double cx = 15.0, hy = kGround - 13.5 + bob + ps.crouch * 3.0 + ps.head_dy * 0.5;
        shadow_on(cx + 1, 5.0);
        double sway = s * 2.2 - ps.reach * 1.5 + ps.tail * -0.8;
        Pt h{cx, hy};
        double bottom = std::min(kGround - 3.0, hy + r + 4.5);
        bool claws = grow > 0.9 && form != 0;
        Rgba deep = shade(main, 0.15);
        Rgba flame = light(glow, 0.2);
        // The trailing wisp, or a serpent's long tail.
        part(deep, 30);
        Pt tail_end;
        if (v == 5) {
            rig.capsule({h.x + r * 0.3, bottom - 2.0}, 3.0, {h.x + r + 4.5 + sway, bottom}, 2.2);
            rig.capsule({h.x + r + 4.5 + sway, bottom}, 2.2, {h.x + r + 9.0 + sway, bottom - 5.0 - ps.tail * 2}, 1.3);
            rig.capsule({h.x + r + 9.0 + sway, bottom - 5.0 - ps.tail * 2}, 1.3, {h.x + r + 6.0, bottom - 10.5}, 0.5);
            tail_end = {h.x + r + 6.0, bottom - 7.0};
        } else {
            rig.capsule({h.x + r * 0.5, bottom - 2.0}, 2.2, {h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0);
            rig.capsule({h.x + r + 3.0 + sway, bottom - 4.0 - ps.tail * 2}, 1.0,
                        {h.x + r + 4.5 + sway, bottom - 7.5 - ps.tail * 2}, 0.5);
            tail_end = {h.x + r + 2.0, bottom - 3.0};
        }
        // Far arm.
        part(shade(main, 0.2), 62);
        rig.capsule({cx + r * 0.55, hy + r * 0.55}, claws ? 1.5 : 1.1,
                    {cx + r * 0.55 + 2.0, hy + r * 0.95 - 3.0 * ps.arms}, 0.6);
        body_part = part(main, 2);
        double w = r * 1.1;
        switch (v) {
            case 0:  // a wisp: one tongue of flame curling back from the crown
                rig.ellipse(h.x, h.y, r, r);
                part(flame, 3, kShade | kOutline);
                rig.poly({{h.x - r * 0.6, h.y - r * 0.55},
                          {h.x + r * 0.1, h.y - r - 3.5 - s},
                          {h.x + r * 1.3, h.y - r - 5.0 - s},
                          {h.x + r * 0.9, h.y - r * 0.4}});
                part(main, 2);
                break;
            case 2:  // flames: the top flickers into three tongues
                rig.ellipse(h.x, h.y + 1, r, r);
                part(flame, 3, kShade | kOutline);
                rig.poly({{h.x - w * 0.95, h.y - r * 0.4},
                          {h.x - w * 0.75, h.y - r - 5.0 - s},
                          {h.x - 0.4, h.y - r * 0.75},
                          {h.x + w * 0.15, h.y - r - 7.0 + s},
                          {h.x + w * 0.5, h.y - r * 0.7},
                          {h.x + w * 1.0, h.y - r - 4.0},
                          {h.x + w, h.y - r * 0.3}});
                part(main, 2);
                break;
            case 3:  // smoke: billows, wider than it is tall
                rig.ellipse(h.x, h.y, r, r * 0.9);
                rig.ellipse(h.x + r * 0.9, h.y - r * 0.55, r * 0.7, r * 0.65);
                rig.ellipse(h.x - r * 0.8, h.y - r * 0.7, r * 0.6, r * 0.55);
                rig.ellipse(h.x + r * 0.1, h.y - r * 1.05, r * 0.55, r * 0.5);
                rig.ellipse(h.x + r * 1.3, h.y + r * 0.4, r * 0.5, r * 0.5);
                break;
            case 4:  // a tear, pointed at the top, a tear on its cheek
                rig.ellipse(h.x, h.y + 1, r, r);
                rig.poly(
                    {{h.x - w * 0.9, h.y - r * 0.2}, {h.x + w * 0.9, h.y - r * 0.2}, {h.x + w * 0.55, h.y - r - 6.5}});
                part(hex(0x68B8F0), 3, kShade | kOutline);
                rig.ellipse(h.x - r * 0.15, h.y + r * 0.55, 1.0, 1.4);
                rig.poly({{h.x - r * 0.15 - 0.9, h.y + r * 0.5},
                          {h.x - r * 0.15 + 0.9, h.y + r * 0.5},
                          {h.x - r * 0.15, h.y + r * 0.1}});
                part(main, 2);
                break;
            case 6:  // a round maw of a body
                rig.ellipse(h.x, h.y + 0.5, r * 1.1, r * 0.95);
                break;
            default:  // a hood with its tip curling back
                rig.ellipse(h.x, h.y, r, r);
                rig.capsule({h.x + r * 0.2, h.y - r * 0.75}, 2.0, {h.x + r * 1.1, h.y - r * 1.3 - ps.ears}, 1.1);
                rig.capsule({h.x + r * 1.1, h.y - r * 1.3 - ps.ears}, 1.1, {h.x + r * 1.7, h.y - r * 0.85 - ps.ears},
                            0.55);
        }
        // The ragged hem.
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
        if (v == 1) {
            // The hood's opening, dark around the face.
            part(shade(accent, 0.2), 2, kFlat, body_part);
            rig.ellipse(h.x - r * 0.3, h.y + 0.3, r * 0.74, r * 0.74);
            part(shade(main, 0.7), 2, kFlat, body_part);
            rig.ellipse(h.x - r * 0.3, h.y + 0.3, r * 0.6, r * 0.62);
        }
        if (g.pattern >= 3) {
            part(accent, 2, kShade | kFlat, body_part);
            rig.poly({{h.x - w * 1.1, bottom - 3.0},
                      {h.x + w * 1.1, bottom - 2.5},
                      {h.x + w * 1.1, bottom + 2},
                      {h.x - w * 1.1, bottom + 2}});
        }
        if (v == 4 && claws) {
            // A heart glowing in the chest.
            part(glow, 3, kShade | kOutline);
            Pt c{h.x + r * 0.2, h.y + r * 0.9};
            rig.ellipse(c.x - 0.9, c.y - 0.5, 1.1, 1.1);
            rig.ellipse(c.x + 0.9, c.y - 0.5, 1.1, 1.1);
            rig.poly({{c.x - 2.0, c.y - 0.2}, {c.x + 2.0, c.y - 0.2}, {c.x, c.y + 2.2}});
        }
        if (v == 3 && claws) {
            // A husk cracked open, embers inside.
            part(shade(main, 0.45), 3, kFlat, body_part);
            rig.capsule({h.x - r * 0.2, h.y + r * 0.6}, 0.5, {h.x + r * 0.6, bottom - 2}, 0.5);
            part(hex(0xF89030), 3, kFlat, body_part);
            rig.ellipse(h.x + r * 0.3, h.y + r * 1.1, 0.8, 0.8);
        }
        if (v == 0 && claws) {
            // Hex signs glowing on the shroud.
            part(glow, 3, kFlat, body_part);
            rig.ellipse(h.x + r * 0.4, h.y + r * 1.0, 0.9, 0.9);
            rig.ellipse(h.x - r * 0.4, h.y + r * 1.3, 0.7, 0.7);
        }
        part(main, 63);
        Pt sh{cx - r * 0.75, hy + r * 0.5};
        Pt hand{sh.x - 2.5 - 5.0 * ps.reach, sh.y + 2.5 - 6.0 * std::max(0.0, ps.arms)};
        rig.capsule(sh, claws ? 1.6 : 1.2, hand, claws ? 1.0 : 0.6);
        if (claws) {
            part(shade(main, 0.5), 63);
            for (int i = 0; i < 3; ++i) rig.capsule(hand, 0.4, {hand.x - 2.0, hand.y - 1.0 + i * 1.0}, 0.3);
            if (v == 2) {
                // A reaver's blade of an arm.
                part(glow, 64, kShade | kOutline);
                rig.poly({{hand.x, hand.y - 0.5}, {hand.x - 1.0, hand.y + 0.8}, {hand.x - 6.5, hand.y - 5.5}});
            }
        }
        head = h;
        head_r = r;
        Pt mouth{h.x - r * 0.45, h.y + r * 0.5};
        if (v == 6 || (claws && v != 4 && v != 0)) {
            // A maw of teeth, the wider the later the form.
            double m = v == 6 ? 1.0 + grow : grow;
            part(hex(0x200818), 3, kFlat);
            rig.ellipse(h.x - r * 0.35, h.y + r * 0.5, r * 0.35 + m * 1.2, r * 0.22 + m * 0.8);
            part(hex(0xF0E8F0), 3, kFlat);
            for (int i = 0; i < 3 + int(m); ++i)
                rig.poly({{h.x - r * 0.75 + i * 1.2, h.y + r * 0.35},
                          {h.x - r * 0.75 + i * 1.2 + 0.9, h.y + r * 0.35},
                          {h.x - r * 0.75 + i * 1.2 + 0.45, h.y + r * 0.35 + 1.4}});
            mouth = {h.x + 10, h.y + 40};
        }
        face({h.x + 0.2, h.y + 0.3}, r * 0.9, mouth);
        horns_on(h, r * 0.9);
        back = tail_end;
        shoulder = sh;
        body_top = h.y - r;
    }

    // From beyond the sky: floating shapes, each its name's (a comet, a ring, a jelly...).
    void alien() {
        const int v = g.variant;
        const double s = ps.stride;
        floating = true;
        double bob = ps.dy * 0.6 + std::sin(s * 2.2) * 0.7;
        double r = 5.4 * g.head;
        Pt c{16.5, kGround - 14.0 + bob + ps.crouch * 3.0};
        shadow_on(c.x, 5.0);
        Pt h = c;
        double hr = r;
        switch (v) {
            case 1: {  // comet: a fiery head, a tail streaming behind
                part(glow, 30, kShade | kOutline);
                rig.poly({{c.x, c.y - r * 0.9},
                          {c.x + r + 9.0, c.y - r * 1.4 - ps.tail},
                          {c.x + r + 6.0, c.y},
                          {c.x + r + 10.0, c.y + r * 0.8},
                          {c.x, c.y + r * 0.9}});
                part(accent, 30);
                rig.poly({{c.x, c.y - r * 0.5},
                          {c.x + r + 5.0, c.y - r * 0.7},
                          {c.x + r + 3.0, c.y + r * 0.4},
                          {c.x, c.y + r * 0.6}});
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r, r);
                break;
            }
            case 2: {  // nebula: a cloud with stars inside
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r * 1.1, r * 0.85);
                rig.ellipse(c.x + r * 0.9, c.y - r * 0.5, r * 0.65, r * 0.6);
                rig.ellipse(c.x - r * 0.8, c.y + r * 0.5, r * 0.6, r * 0.55);
                rig.ellipse(c.x + r * 0.6, c.y + r * 0.7, r * 0.55, r * 0.5);
                part(hex(0xFFF8D0), 2, kFlat, body_part);
                Dice d(g.seed ^ 0x57A2);
                for (int i = 0; i < 6; ++i)
                    rig.ellipse(c.x + d.real(-1, 1.3) * r, c.y + d.real(-0.8, 1.0) * r, 0.45, 0.45);
                break;
            }
            case 3: {  // drifting jelly: a bell and trailing strands
                part(accent, 60);
                for (int i = 0; i < 5; ++i) {
                    double x = c.x - r * 0.8 + i * r * 0.4;
                    double wv = std::sin(i * 1.9 + s * 2.5) * 1.4;
                    rig.capsule({x, c.y + r * 0.3}, 0.6, {x + wv, c.y + r + 5.0}, 0.4);
                    rig.capsule({x + wv, c.y + r + 5.0}, 0.4, {x - wv * 0.5, kGround - 3.0}, 0.3);
                }
                body_part = part(with_alpha(main, 235), 2);
                rig.ellipse(c.x, c.y, r * 1.15, r * 0.95);
                part(light(main, 0.35), 2, kFlat, body_part);
                rig.ellipse(c.x - r * 0.4, c.y - r * 0.45, r * 0.45, r * 0.3);
                break;
            }
            case 4: {  // a mite from the stars: six legs and lamp feelers
                c.y = kGround - 7.0 + ps.crouch;
                floating = false;
                for (int far = 1; far >= 0; --far)
                    for (int i = 0; i < 3; ++i) {
                        part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
                        double x = c.x - 3.5 + i * 3.5 + far;
                        double sw = ((i + far) % 2 ? 1 : -1) * s * 1.5;
                        rig.capsule({x, c.y + 1}, 0.6, {x - 1.5 + sw * 0.5, c.y - 1.5}, 0.5);
                        rig.capsule({x - 1.5 + sw * 0.5, c.y - 1.5}, 0.5, {x - 2.5 + sw, kGround - 0.4}, 0.4);
                    }
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r * 1.2, r * 0.85);
                part(accent, 2, kFlat, body_part);
                rig.ellipse(c.x + r * 0.3, c.y - r * 0.4, r * 0.5, r * 0.3);
                r *= 0.7;
                h = {c.x - r * 1.3, c.y - 0.5};
                part(main, 1);
                rig.ellipse(h.x, h.y, r, r);
                part(dark, 10);
                rig.capsule({h.x, h.y - r * 0.7}, 0.35, {h.x - 2.5, h.y - r - 4.0 - ps.ears}, 0.35);
                rig.capsule({h.x + 1.2, h.y - r * 0.7}, 0.35, {h.x + 1.8, h.y - r - 4.3 - ps.ears}, 0.35);
                part(glow, 10, kShade | kOutline);
                rig.ellipse(h.x - 2.5, h.y - r - 4.0 - ps.ears, 1.2, 1.2);
                rig.ellipse(h.x + 1.8, h.y - r - 4.3 - ps.ears, 1.2, 1.2);
                hr = r;
                break;
            }
            case 5: {  // a stalker: long thin legs under a crescent head
                c.y = kGround - 17.0 + ps.crouch * 3.0 + bob * 0.3;
                floating = false;
                for (int far = 1; far >= 0; --far) {
                    part(far ? far_c(dark) : light(dark, 0.2), far ? 60 : 61);
                    double sw = (far ? 1 : -1) * s * 3.0;
                    double x = c.x + (far ? 1.5 : -0.5);
                    Pt knee{x - 1.5 + sw * 0.3, c.y + 7.0};
                    rig.capsule({x, c.y + 2}, 0.7, knee, 0.6);
                    rig.capsule(knee, 0.6, {x + 1.0 + sw, kGround - 0.5}, 0.5);
                }
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r * 0.8, r * 0.9);
                part(accent, 3);
                rig.poly({{c.x - r * 0.2, c.y - r * 0.6},
                          {c.x + r * 1.6, c.y - r * 2.0},
                          {c.x + r * 0.6, c.y - r * 0.9},
                          {c.x + r * 1.2, c.y + r * 0.2}});
                break;
            }
            case 6: {  // an orbiter: a planet with a ring
                part(accent, 30);
                rig.push(about(c, rotate(-0.3 + s * 0.15)));
                rig.ellipse(c.x, c.y, r * 2.0, r * 0.55);
                rig.pop();
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r, r);
                part(shade(main, 0.2), 2, kFlat, body_part);
                rig.ellipse(c.x + r * 0.3, c.y + r * 0.35, r * 0.5, r * 0.25);
                part(accent, 4);
                rig.push(about(c, rotate(-0.3 + s * 0.15)));
                rig.poly({{c.x - r * 2.0, c.y},
                          {c.x + r * 2.0, c.y},
                          {c.x + r * 1.8, c.y + r * 0.45},
                          {c.x - r * 1.8, c.y + r * 0.45}});
                rig.pop();
                break;
            }
            case 7: {  // a quasar: a spiky star with a bright core
                body_part = part(main, 2);
                std::vector<Pt> pts;
                for (int i = 0; i < 16; ++i) {
                    double a = i * kPi / 8 + s * 0.2, rr = i % 2 ? r * 0.7 : r * 1.55;
                    pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
                }
                rig.poly(pts);
                rig.ellipse(c.x, c.y, r * 0.85, r * 0.85);
                part(light(glow, 0.4), 2, kFlat, body_part);
                rig.ellipse(c.x + r * 0.2, c.y + r * 0.2, r * 0.3, r * 0.3);
                break;
            }
            case 8: {  // a star strider: a five-pointed star walking on two legs
                c.y = kGround - 14.0 + bob * 0.3 + ps.crouch * 3.0;
                floating = false;
                for (int far = 1; far >= 0; --far) {
                    part(far ? far_c(accent) : accent, far ? 60 : 61);
                    double sw = (far ? 1 : -1) * s * 2.5;
                    rig.capsule({c.x + (far ? 2 : 0), c.y + 3}, 0.9, {c.x + (far ? 2.5 : -0.5) + sw, kGround - 0.8},
                                0.7);
                }
                body_part = part(main, 2);
                std::vector<Pt> pts;
                for (int i = 0; i < 10; ++i) {
                    double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.55 : r * 1.45;
                    pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
                }
                rig.poly(pts);
                break;
            }
            case 9: {  // a void wanderer: a cloak, a lantern of light
                c.y = kGround - 13.0 + bob * 0.3 + ps.crouch * 2.0;
                floating = false;
                body_part = part(main, 2);
                rig.poly({{c.x - r * 0.6, c.y - r * 0.3},
                          {c.x + r * 0.8, c.y - r * 0.4},
                          {c.x + r * 1.5, kGround - 0.5},
                          {c.x - r * 1.1, kGround - 0.5}});
                rig.ellipse(c.x, c.y - r * 0.4, r * 0.85, r * 0.85);
                part(shade(main, 0.6), 2, kFlat, body_part);
                rig.ellipse(c.x - r * 0.25, c.y - r * 0.3, r * 0.55, r * 0.55);
                haft({c.x - r * 1.3, c.y + r * 0.2}, {c.x - r * 1.5 - ps.reach * 3, c.y - r * 1.6}, 0.5);
                part(glow, 64, kShade | kOutline);
                rig.ellipse(c.x - r * 1.5 - ps.reach * 3, c.y - r * 1.8, 1.6, 1.6);
                h = {c.x - r * 0.2, c.y - r * 0.3};
                hr = r * 0.75;
                break;
            }
            case 10: {  // a seeker: one great eye on a finned body
                part(accent, 30);
                rig.poly(
                    {{c.x + r * 0.5, c.y - r * 0.2}, {c.x + r + 4.0, c.y - r - 1.0}, {c.x + r + 3.0, c.y + r * 0.2}});
                rig.poly({{c.x + r * 0.5, c.y + r * 0.2}, {c.x + r + 3.5, c.y + r + 1.0}, {c.x + r + 1.5, c.y}});
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r, r);
                part(hex(0xFFFFFF), 2, kFlat, body_part);
                rig.ellipse(c.x - r * 0.25, c.y - r * 0.05, r * 0.62, r * 0.62);
                part(glow, 2, kFlat, body_part);
                rig.ellipse(c.x - r * 0.4, c.y, r * 0.35, r * 0.35);
                // The pupil is the face's one eye, so it shows the pose's looks.
                cyclops = true;
                h = {c.x - r * 0.35, c.y + 0.2};
                hr = r * 0.6;
                break;
            }
            case 11: {  // aurora: ribbons of light
                for (int i = 0; i < 3; ++i) {
                    part(i == 1 ? accent : i == 0 ? glow : light(main, 0.3), 30 + i);
                    for (int j = 0; j < 6; ++j) {
                        double x0 = c.x + r * 0.3 + j * 1.8, x1 = x0 + 1.8;
                        double y0 = c.y - r + i * 2.5 + std::sin(j * 0.9 + i + s * 2) * 2.0;
                        double y1 = c.y - r + i * 2.5 + std::sin((j + 1) * 0.9 + i + s * 2) * 2.0;
                        rig.capsule({x0, y0}, 1.1 - j * 0.12, {x1, y1}, 1.0 - j * 0.12);
                    }
                }
                body_part = part(main, 2);
                rig.ellipse(c.x, c.y, r * 0.85, r * 0.85);
                break;
            }
            case 12: {  // an eclipse: a dark disc with its corona
                part(glow, 30, kShade | kOutline);
                std::vector<Pt> pts;
                for (int i = 0; i < 20; ++i) {
                    double a = i * kPi / 10 + s * 0.15, rr = i % 2 ? r * 1.15 : r * 1.55;
                    pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
                }
                rig.poly(pts);
                body_part = part(shade(main, 0.35), 2);
                rig.ellipse(c.x, c.y, r, r);
                break;
            }
            default: {  // a sky farer: a big-headed traveller in a scarf
                c.y = kGround - 12.5 + bob * 0.4 + ps.crouch * 2.0;
                for (int far = 1; far >= 0; --far) {
                    part(far ? far_c(main) : main, far ? 60 : 61);
                    double sw = (far ? 1 : -1) * s * 2.0;
                    rig.capsule({c.x + (far ? 1.5 : -0.5), c.y + r * 0.9}, 0.8,
                                {c.x + (far ? 1.5 : -0.5) + sw, kGround - 3.0}, 0.6);
                }
                body_part = part(main, 2);
                rig.ellipse(c.x + 0.5, c.y + r * 0.6, r * 0.6, r * 0.7);
                rig.ellipse(c.x, c.y - r * 0.3, r * 1.05, r * 0.95);
                part(accent, 3);
                rig.capsule({c.x - r * 0.5, c.y + r * 0.3}, 1.0, {c.x + r * 0.8, c.y + r * 0.3}, 1.0);
                rig.capsule({c.x + r * 0.7, c.y + r * 0.3}, 0.9, {c.x + r * 1.8 + s, c.y + r * 0.6 - ps.tail}, 0.6);
                h = {c.x, c.y - r * 0.3};
                break;
            }
        }
        head = h;
        head_r = hr > 0 ? hr : r;
        back = {c.x + r * 0.4, c.y - r};
        shoulder = {c.x - r * 0.6, c.y + r * 0.3};
        body_top = c.y - r;
        if (hr > 0)
            face({h.x + 0.3, h.y + 0.3}, hr * 0.9, {h.x - hr * 0.4, h.y + hr * 0.45});
        else
            face_extras(h, r, {h.x - r * 0.5, h.y + r * 0.5});
    }

    // A walking tree, or a flower standing on its roots.
    void plant() {
        const bool flower = g.kind == Kind::Flower;
        const double s = ps.stride;
        double tw = 4.2 * g.body_w, th = 10.0 * g.body_h;
        double top = kGround - 2.0 - th + ps.crouch * 2.0;
        double cx = 16.5;
        Rgba bark = flower ? hex(0x4C9A3C) : hex(0x7A5A38);
        // Roots for feet.
        part(shade(bark, 0.15), 60);
        for (int i = 0; i < 3; ++i) {
            double x = cx - tw + i * tw;
            double sw = (i % 2 ? 1 : -1) * s * 1.5;
            rig.capsule({x, kGround - 3.0}, 1.2, {x - 2.0 + sw + i, kGround - 0.6}, 0.6);
        }
        body_part = part(bark, 2);
        if (flower) {
            // A stem body with a petal skirt.
            rig.capsule({cx, kGround - 2.0}, 1.8, {cx, top + 4.0}, 1.5);
            part(accent, 3);
            for (int i = 0; i < 6; ++i) {
                double a = kPi * (0.05 + i * 0.18);
                rig.ellipse(cx + std::cos(a) * 4.5, kGround - 8.5 + std::sin(a) * 2.0, 2.6, 3.6);
            }
        } else {
            rig.poly({{cx - tw, kGround - 2.0},
                      {cx + tw, kGround - 2.0},
                      {cx + tw * 0.7, top + 4},
                      {cx - tw * 0.7, top + 4}});
            part(shade(bark, 0.35), 2, kFlat, body_part);
            rig.capsule({cx - tw * 0.2, kGround - 3}, 0.45, {cx - tw * 0.1, top + 6}, 0.45);
            rig.capsule({cx + tw * 0.4, kGround - 5}, 0.45, {cx + tw * 0.35, top + 8}, 0.45);
        }
        // Branch arms.
        part(bark, 63);
        Pt sh{cx - tw * 0.6, top + 7.0};
        Pt hand{sh.x - 4.0 - 4.0 * ps.reach, sh.y + 2.0 - 7.0 * std::max(0.0, ps.arms)};
        rig.capsule(sh, 1.1, hand, 0.6);
        part(hex(0x58B048), 63);
        rig.ellipse(hand.x - 0.5, hand.y - 0.5, 1.6, 1.1);
        // The crown: leaves or petals, the face below it.
        Pt h{cx - 0.5, top + 3.0 + ps.head_dy * 0.5};
        if (flower) {
            part(main, 20);
            for (int i = 0; i < 8; ++i) {
                double a = i * kPi / 4 + 0.2;
                rig.ellipse(h.x + std::cos(a) * 4.6, h.y - 1.0 + std::sin(a) * 4.6, 2.6, 2.6);
            }
            head_part = part(hex(0xF8D860), 1);
            rig.ellipse(h.x, h.y - 1.0, 3.8, 3.6);
            head = {h.x, h.y - 1.0};
            head_r = 3.8;
        } else {
            part(hex(0x3C8A3C), 20);
            Dice d(g.seed ^ 0x7EE);
            rig.ellipse(h.x + 1.0, h.y - 5.0, 8.5, 5.5);
            for (int i = 0; i < 5; ++i) rig.ellipse(h.x - 6 + i * 3.2, h.y - 7.5 + d.real(-1.5, 1.5), 3.2, 3.0);
            part(hex(0x5CAA48), 20, kFlat, int(rig.parts.size() - 1));
            rig.ellipse(h.x - 2, h.y - 8.0, 3.0, 1.6);
            part(accent, 21);
            rig.ellipse(h.x + 4.5, h.y - 6.5, 1.2, 1.2);
            rig.ellipse(h.x - 4.0, h.y - 3.5, 1.1, 1.1);
            head = {h.x - 1.0, h.y + 3.5};
            head_r = 3.5;
        }
        back = {cx + 3, top};
        shoulder = sh;
        body_top = top - 4;
        face({head.x + 0.2, head.y + 0.3}, head_r * 0.9, {head.x - head_r * 0.45, head.y + head_r * 0.5});
    }

    // A floating figure of its element (the primal ones) or of light (the creators).
    void spirit() {
        const int v = g.variant;  // 0 water, 1 ice, 2 thunder, 3 shadow crown, 4 seraph
        const double s = ps.stride;
        floating = true;
        double r = 4.6 * g.head;
        double bob = ps.dy * 0.6 + std::sin(s * 2.0) * 0.6;
        Pt h{15.5, 9.5 + bob + ps.crouch * 3.0 + ps.head_dy * 0.4};
        shadow_on(16, 5);
        double sway = s * 1.5 + ps.tail * -0.6;
        if (v == 4) {
            // Two pairs of wings spread to both sides, feathers of light.
            double flap = s * -0.5 + std::max(0.0, ps.arms) * 0.5;
            for (int side : {1, -1}) {
                feather_wing({h.x + side * 2.0, h.y + r + 2.5}, 10.5, side, flap + 0.25, 0);
                feather_wing({h.x + side * 2.0, h.y + r + 4.5}, 7.5, side, flap - 0.55, 1);
            }
        }
        if (v == 2) {
            // A storm orb: the body a ball of crackling light.
            part(glow, 30, kShade | kOutline);
            std::vector<Pt> bolt;
            for (int i = 0; i < 12; ++i) {
                double a = i * kPi / 6 + s * 0.3, rr = i % 2 ? r * 1.6 : r * 2.5;
                bolt.push_back({h.x + 1 + rr * std::cos(a), h.y + 5 + rr * std::sin(a)});
            }
            rig.poly(bolt);
            body_part = part(main, 2);
            rig.ellipse(h.x + 1, h.y + 5, r * 1.4, r * 1.4);
            h = {h.x + 0.5, h.y + 5};
        } else {
            // A body tapering into its element's tail.
            body_part = part(main, 2);
            double by = h.y + r + 1.0;
            rig.poly({{h.x - r * 0.8, by},
                      {h.x + r * 0.9, by},
                      {h.x + r * 1.3 + sway, kGround - 5.0},
                      {h.x + r * 0.4 + sway * 1.5, kGround - 1.5},
                      {h.x - r * 0.3 + sway, kGround - 4.0},
                      {h.x - r * 1.0, kGround - 2.0}});
            rig.ellipse(h.x, by + 1.5, r * 0.95, r * 0.8);
            part(accent, 2, kFlat, body_part);
            if (v == 0) {
                for (int i = 0; i < 3; ++i)
                    rig.capsule({h.x - r, kGround - 9.0 + i * 2.6}, 0.5,
                                {h.x + r * 1.4, kGround - 10.0 + i * 2.6 + sway * 0.3}, 0.5);
            } else if (v == 1) {
                rig.poly({{h.x - r * 0.5, by}, {h.x + r * 0.5, by}, {h.x, kGround - 4.0}});
            } else {
                rig.ellipse(h.x, kGround - 5.0, r * 1.2, 2.5);
            }
            // Arms.
            part(main, 63);
            Pt sh{h.x - r * 0.6, by + 1.0};
            rig.capsule(sh, 1.1, {sh.x - 3.0 - 4.0 * ps.reach, sh.y + 4.0 - 8.0 * std::max(0.0, ps.arms)}, 0.8);
            shoulder = sh;
        }
        head = h;
        head_r = r;
        if (v != 2) {
            head_part = part(light(main, 0.15), 1);
            rig.ellipse(h.x, h.y, r, r * 0.95);
            // Hair or hood of its element.
            part(accent, 1);
            rig.poly({{h.x - r * 0.9, h.y - r * 0.3},
                      {h.x - r * 0.3, h.y - r * 1.05},
                      {h.x + r * 0.8, h.y - r * 0.9},
                      {h.x + r * 1.6 + sway, h.y + r * 1.4},
                      {h.x + r * 0.7, h.y + r * 0.5}});
        }
        if (v != 4) {
            horns_on({h.x, h.y + (v == 2 ? -r * 0.6 : 0)}, v == 2 ? r * 1.2 : r);
        } else {
            // A halo.
            part(hex(0xF8E070), 26, kShade | kOutline);
            for (int i = 0; i < 12; ++i) {
                double a0 = i * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
                Pt c{h.x + 0.8, h.y - r - 2.2};
                rig.capsule({c.x + 4.0 * std::cos(a0), c.y + 1.2 * std::sin(a0)}, 0.55,
                            {c.x + 4.0 * std::cos(a1), c.y + 1.2 * std::sin(a1)}, 0.55);
            }
        }
        back = {h.x + r * 0.5, h.y + r};
        body_top = h.y - r;
        face(h, r * (v == 2 ? 1.2 : 1.0), {h.x - r * 0.45, h.y + r * 0.45});
    }

    void blob() {
        double ry = 7.0 * g.body_h, rx = 8.6 * g.body_w;
        double squash = 1.0 + ps.stride * 0.12;
        ry /= squash;
        rx *= squash;
        double cy = kGround - ry + ps.crouch * 1.2;
        double cx = 16 + ps.stride * 0.8;
        double s = ps.stride;
        part(shade(accent, 0.15), 60);
        rig.ellipse(cx + rx * 0.45 + s * 0.8, kGround - 0.9, 2.2, 1.4);
        body_part = part(main, 2);
        rig.ellipse(cx, cy, rx, ry);
        rig.poly({{cx - 2.5, cy - ry * 0.8}, {cx + 2.5, cy - ry * 0.8}, {cx + 1.5, cy - ry - 3.0 - ps.ears}});
        part(belly, 2, kShade | kFlat, body_part);
        rig.ellipse(cx - rx * 0.1, cy + ry * 0.7, rx * 0.85, ry * 0.55);
        part(accent, 60);
        rig.ellipse(cx - rx * 0.45 - s * 0.8, kGround - 0.9, 2.2, 1.4);
        part(main, 63);
        double ay = cy + ry * 0.1 - ps.arms * 3.0;
        rig.ellipse(cx - rx * 0.85 - ps.reach * 2.5, ay, 1.6, 1.3);
        back = {cx + rx * 0.3, cy - ry * 0.9};
        shoulder = {cx - rx * 0.6, cy};
        body_top = cy - ry;
        head = {cx - rx * 0.32, cy - ry * 0.05};
        head_r = ry * 0.85;
        Pt mouth{head.x - head_r * 0.45, head.y + head_r * 0.4};
        face(head, head_r, mouth);
        horns_on({cx, cy - ry * 0.25}, ry * 0.75);
    }

    // A great worm rising out of a mound of sand, its round maw ringed with teeth.
    void worm() {
        const double s = ps.stride;
        double r0 = 4.2 * g.body_w;
        double rise = 1.0 - ps.crouch * 0.45;
        Pt base{21.0, kGround - 1.0};
        std::vector<Pt> spine;
        for (int i = 0; i < 7; ++i) {
            double t = i / 6.0;
            spine.push_back({base.x - 9.0 * t - std::sin(t * kPi) * 2.0 + s * t,
                             base.y - (20.0 * rise) * std::sin(t * kPi * 0.55)});
        }
        body_part = part(main, 2);
        for (int i = 0; i + 1 < 7; ++i)
            rig.capsule(spine[size_t(i)], r0 * (1.1 - 0.1 * i), spine[size_t(i + 1)], r0 * (1.0 - 0.1 * i));
        part(shade(main, 0.3), 2, kFlat, body_part);
        for (int i = 1; i < 6; ++i) rig.ellipse(spine[size_t(i)].x, spine[size_t(i)].y, r0 * 0.95, 0.5);
        // The mound.
        part(accent, 3);
        rig.ellipse(base.x, kGround - 0.5, 9.0, 3.2);
        part(light(accent, 0.3), 3, kFlat, int(rig.parts.size() - 1));
        rig.ellipse(base.x - 3.0, kGround - 2.5, 3.0, 1.0);
        Pt h = spine.back();
        head = h;
        head_r = r0;
        head_part = part(main, 1);
        rig.ellipse(h.x, h.y, r0 * 1.05, r0 * 1.0);
        // The maw faces forward.
        part(hex(0x301018), 1, kFlat);
        rig.ellipse(h.x - r0 * 0.45, h.y + r0 * 0.2, r0 * 0.45, r0 * 0.6);
        part(hex(0xF4ECD8), 1, kFlat);
        for (int i = 0; i < 5; ++i) {
            double a = i * kPi * 2 / 5;
            rig.ellipse(h.x - r0 * 0.45 + std::cos(a) * r0 * 0.38, h.y + r0 * 0.2 + std::sin(a) * r0 * 0.5, 0.5, 0.5);
        }
        back = {spine[3].x + 2, spine[3].y - r0};
        shoulder = spine[2];
        body_top = h.y - r0;
        rig.decal(DecalKind::Eye, {h.x + r0 * 0.2, h.y - r0 * 0.6}, 0, false);
        rig.decal(DecalKind::Mouth, {h.x - r0 * 0.2, h.y + r0 * 0.9});
        face_extras(h, r0, {h.x - r0 * 0.45, h.y + r0 * 0.2});
    }

    // ---- family marks that go on top of any plan

    void family_marks() {
        const std::string& fam = g.info.family;
        if (fam == "Creator") {
            if (g.plan != Plan::Spirit) {
                part(hex(0xF8D848), 90, kShade | kOutline);
                Pt c{head.x + 0.5, head.y - head_r - 2.6};
                for (int i = 0; i < 12; ++i) {
                    double a0 = i * 2 * kPi / 12, a1 = (i + 1) * 2 * kPi / 12;
                    rig.capsule({c.x + 4.2 * std::cos(a0), c.y + 1.3 * std::sin(a0)}, 0.55,
                                {c.x + 4.2 * std::cos(a1), c.y + 1.3 * std::sin(a1)}, 0.55);
                }
            }
            rig.decal(DecalKind::Mark, {shoulder.x + 1.5, shoulder.y + 1.5}, 0, false, hex(0xF8E070));
        } else if (fam == "Riftborn") {
            // Rift crystals break out of the back, and a seam of the rift glows.
            part(glow, 91, kShade | kOutline);
            rig.poly({{back.x - 1.4, back.y + 1.2},
                      {back.x + 1.2, back.y + 1.2},
                      {back.x + 2.4, back.y - 4.2},
                      {back.x + 0.4, back.y - 5.4}});
            rig.poly({{back.x + 1.2, back.y + 1.5}, {back.x + 3.2, back.y + 1.5}, {back.x + 4.8, back.y - 2.2}});
            rig.poly({{back.x - 2.8, back.y + 1.6}, {back.x - 1.0, back.y + 1.6}, {back.x - 2.6, back.y - 2.4}});
            if (g.plan != Plan::Wraith)
                rig.decal(DecalKind::Mark, {shoulder.x + 1.0, shoulder.y + 1.0}, 0, false, glow);
            if (has_word(g.info.name, "glitch")) {
                // Blocks of it torn loose and hanging in the air beside it.
                Dice d(g.seed ^ 0x611C);
                for (int i = 0; i < 4; ++i) {
                    part(i % 2 ? glow : main, 93, kShade | kOutline);
                    double x = back.x + d.real(-9, 5), y = back.y - d.real(2.5, 6.5);
                    double w = d.real(1.2, 2.2);
                    rig.poly({{x - w, y - w}, {x + w, y - w}, {x + w, y + w}, {x - w, y + w}});
                }
            }
        } else if (fam == "Otherworld") {
            // A star at the crown, on a thread of light.
            part(glow, 91, kShade | kOutline);
            Pt c{head.x - head_r * 0.1, head.y - head_r - 3.6};
            std::vector<Pt> star;
            for (int i = 0; i < 10; ++i) {
                double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? 0.8 : 2.0;
                star.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
            }
            rig.poly(star);
            part(with_alpha(glow, 200), 91, kFlat);
            rig.capsule({head.x + head_r * 0.1, head.y - head_r * 0.8}, 0.3, {c.x, c.y + 1.6}, 0.3);
        } else if (fam == "Primal") {
            // Motes of its element circling its head.
            part(glow, 92, kShade | kOutline);
            for (int i = 0; i < 3; ++i) {
                double a = -0.4 + i * 2.1 + ps.stride * 0.5;
                Pt p{head.x + (head_r + 3.0) * std::cos(a), head.y + (head_r + 1.5) * std::sin(a) * 0.8};
                rig.ellipse(p.x, p.y, 1.3, 1.3);
            }
        } else if (fam == "Extinct") {
            // Bone: ribs showing along the side.
            part(with_alpha(hex(0xF0E8D0), 230), 92, kFlat, body_part);
            for (int i = 0; i < 3; ++i)
                rig.capsule({shoulder.x + 2.0 + i * 2.6, shoulder.y - 1.5}, 0.45,
                            {shoulder.x + 1.0 + i * 2.6, shoulder.y + 3.5}, 0.45);
        } else if (fam == "Primeval") {
            // Moss and stone grown over its back.
            part(hex(0x5C9A3C), 92);
            rig.ellipse(back.x - 2.5, back.y + 0.2, 2.4, 1.5);
            rig.ellipse(back.x + 1.2, back.y + 0.5, 2.0, 1.3);
            part(hex(0x8A8478), 92);
            rig.ellipse(back.x - 0.8, back.y - 0.6, 1.5, 1.1);
        }
    }

    void build() {
        switch (g.plan) {
            case Plan::Beast:
                if (g.kind == Kind::Rabbit)
                    rabbit();
                else if (is(g.kind, {Kind::Tortoise, Kind::Armadillo, Kind::Turtle}))
                    shelled();
                else if (is(g.kind, {Kind::Gecko, Kind::Croc}))
                    sprawler();
                else if (g.kind == Kind::Mole)
                    mole();
                else
                    beast();
                break;
            case Plan::Bird: bird(); break;
            case Plan::Flyer: flyer(); break;
            case Plan::Insect: insect(); break;
            case Plan::Spider: spider(); break;
            case Plan::Crab: crab(); break;
            case Plan::Snail: snail(); break;
            case Plan::Serpent: serpent(); break;
            case Plan::Fish: fish(); break;
            case Plan::Frog: frog(); break;
            case Plan::Upright: upright(false); break;
            case Plan::Lizardfolk: upright(true); break;
            case Plan::Machine: machine(); break;
            case Plan::Golem: golem(); break;
            case Plan::Wraith: wraith(); break;
            case Plan::Alien: alien(); break;
            case Plan::Plant: plant(); break;
            case Plan::Spirit: spirit(); break;
            case Plan::Blob: blob(); break;
            case Plan::Worm: worm(); break;
        }
        family_marks();
        if (ps.extras & kMotion) rig.decal(DecalKind::Motion, {shoulder.x + 9.0, shoulder.y - 3.0});
        if (floating && shadow_w <= 0) shadow_on(16, 6);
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

}  // namespace

// ---------------------------------------------------------------- genome

namespace {

struct Word {
    const char* word;
    Kind kind;
    int weight;  // 3 names the animal, 2 a telling trait, 1 a hint
};

// Words in the names along a line that say what the creature is. The heaviest
// word found wins, the longest among equals ("shadowlynx" is a lynx, not an owl).
constexpr Word kWords[] = {
    {"fox", Kind::Fox, 3},
    {"fennec", Kind::Fox, 3},
    {"vulp", Kind::Fox, 3},
    {"kit", Kind::Fox, 2},
    {"hound", Kind::Dog, 3},
    {"pup", Kind::Dog, 3},
    {"dog", Kind::Dog, 3},
    {"wolf", Kind::Dog, 3},
    {"cat", Kind::Cat, 3},
    {"mew", Kind::Cat, 3},
    {"lynx", Kind::Cat, 3},
    {"panther", Kind::Cat, 3},
    {"tabb", Kind::Cat, 3},
    {"fel", Kind::Cat, 2},
    {"hop", Kind::Rabbit, 3},
    {"bunny", Kind::Rabbit, 3},
    {"hare", Kind::Rabbit, 3},
    {"lapin", Kind::Rabbit, 3},
    {"burrow", Kind::Rabbit, 2},
    {"stag", Kind::Deer, 3},
    {"deer", Kind::Deer, 3},
    {"fawn", Kind::Deer, 3},
    {"antler", Kind::Deer, 3},
    {"cerv", Kind::Deer, 3},
    {"ram", Kind::Sheep, 3},
    {"fleece", Kind::Sheep, 3},
    {"sheep", Kind::Sheep, 3},
    {"lamb", Kind::Sheep, 3},
    {"ovin", Kind::Sheep, 3},
    {"fluff", Kind::Sheep, 2},
    {"pig", Kind::Boar, 3},
    {"boar", Kind::Boar, 3},
    {"hog", Kind::Boar, 3},
    {"tusk", Kind::Boar, 3},
    {"truff", Kind::Boar, 3},
    {"porc", Kind::Boar, 3},
    {"otter", Kind::Otter, 3},
    {"lutr", Kind::Otter, 3},
    {"badger", Kind::Badger, 3},
    {"badge", Kind::Badger, 3},
    {"mell", Kind::Badger, 2},
    {"roll", Kind::Armadillo, 2},
    {"scute", Kind::Armadillo, 3},
    {"armadillo", Kind::Armadillo, 3},
    {"tort", Kind::Tortoise, 3},
    {"testu", Kind::Turtle, 3},
    {"turtle", Kind::Turtle, 3},
    {"shell", Kind::Tortoise, 1},
    {"gecko", Kind::Gecko, 3},
    {"lizard", Kind::Gecko, 3},
    {"newt", Kind::Gecko, 3},
    {"scald", Kind::Gecko, 1},
    {"sizzl", Kind::Gecko, 1},
    {"urs", Kind::Bear, 3},
    {"bear", Kind::Bear, 3},
    {"mouse", Kind::Mouse, 3},
    {"mur", Kind::Mouse, 3},
    {"oldhorn", Kind::Rhino, 4},
    {"rhino", Kind::Rhino, 3},
    {"croc", Kind::Croc, 3},
    {"maw", Kind::Croc, 1},
    {"mole", Kind::Mole, 3},
    {"barrow", Kind::Mole, 2},
    {"hoof", Kind::Bison, 3},
    {"bison", Kind::Bison, 3},
    {"glaci", Kind::Mammoth, 2},
    {"mammoth", Kind::Mammoth, 3},
    {"shale", Kind::Stego, 1},
    {"tarpit", Kind::Sabre, 3},
    {"sabre", Kind::Sabre, 3},
    {"mire", Kind::Moose, 2},
    {"moose", Kind::Moose, 3},
    {"bonecrest", Kind::Crestback, 4},
    {"splice", Kind::Chimera, 3},
    {"equ", Kind::Horse, 3},
    {"horse", Kind::Horse, 3},
    {"steed", Kind::Horse, 3},
    {"capr", Kind::Goat, 3},
    {"goat", Kind::Goat, 3},
    {"taur", Kind::Bull, 3},
    {"bull", Kind::Bull, 3},
    {"mustel", Kind::Weasel, 3},
    {"weasel", Kind::Weasel, 3},
    {"pang", Kind::Pangolin, 3},
    {"bird", Kind::Bird, 3},
    {"peep", Kind::Bird, 3},
    {"gust", Kind::Bird, 2},
    {"wing", Kind::Bird, 1},
    {"crest", Kind::Bird, 1},
    {"hawk", Kind::Bird, 3},
    {"falcon", Kind::Bird, 3},
    {"eagle", Kind::Bird, 3},
    {"finch", Kind::Bird, 3},
    {"herald", Kind::Bird, 2},
    {"gale", Kind::Bird, 1},
    {"owl", Kind::Owl, 3},
    {"hoot", Kind::Owl, 3},
    {"strig", Kind::Owl, 3},
    {"crow", Kind::Crow, 3},
    {"corv", Kind::Crow, 3},
    {"raven", Kind::Crow, 3},
    {"bat", Kind::Bat, 3},
    {"flit", Kind::Bat, 2},
    {"umbra", Kind::Bat, 1},
    {"beetle", Kind::Beetle, 3},
    {"scarab", Kind::Beetle, 3},
    {"carapace", Kind::Beetle, 2},
    {"mite", Kind::Beetle, 2},
    {"moth", Kind::Moth, 3},
    {"grub", Kind::Moth, 2},
    {"web", Kind::Spider, 3},
    {"weaver", Kind::Spider, 3},
    {"spinner", Kind::Spider, 3},
    {"spider", Kind::Spider, 3},
    {"crab", Kind::Crab, 3},
    {"claw", Kind::Crab, 2},
    {"snip", Kind::Crab, 2},
    {"snail", Kind::Snail, 3},
    {"spiral", Kind::Snail, 2},
    {"slim", Kind::Snail, 1},
    {"eel", Kind::Eel, 3},
    {"wiggl", Kind::Eel, 2},
    {"coil", Kind::Eel, 2},
    {"wyrm", Kind::Wyrm, 3},
    {"serpent", Kind::Wyrm, 3},
    {"twist", Kind::Wyrm, 2},
    {"fish", Kind::Fish, 3},
    {"fin", Kind::Fish, 2},
    {"koi", Kind::Fish, 3},
    {"frog", Kind::Frog, 3},
    {"croak", Kind::Frog, 3},
    {"tad", Kind::Frog, 2},
    {"ranid", Kind::Frog, 3},
    {"toad", Kind::Toad, 3},
    {"bufo", Kind::Toad, 3},
    {"golem", Kind::Golem, 3},
    {"boulder", Kind::Golem, 3},
    {"forge", Kind::Golem, 3},
    {"kiln", Kind::Golem, 3},
    {"tree", Kind::Tree, 3},
    {"root", Kind::Tree, 1},
    {"oak", Kind::Tree, 2},
    {"petal", Kind::Flower, 3},
    {"bloom", Kind::Flower, 3},
    {"slime", Kind::Blob, 3},
    {"blob", Kind::Blob, 3},
    {"goo", Kind::Blob, 3},
    {"nub", Kind::Blob, 1},
    {"leviathan", Kind::Worm, 3},
    {"worm", Kind::Worm, 3},
};

struct Found {
    Kind kind = Kind::Blob;
    int weight = 0;
    size_t len = 0;
};

Found find_kind(const std::vector<std::string>& names, const std::string& own) {
    Found best;
    auto look = [&](const std::string& name, int bonus) {
        std::string n = lower(name);
        for (const auto& w : kWords) {
            size_t len = std::char_traits<char>::length(w.word);
            if (n.find(w.word) == std::string::npos) continue;
            int weight = w.weight * 2 + bonus;
            if (weight > best.weight || (weight == best.weight && len > best.len)) best = {w.kind, weight, len};
        }
    };
    look(own, 1);  // its own name counts a little more among equals
    for (const auto& n : names) look(n, 0);
    return best;
}

// Which of a plan's own looks a name picks: the first listed word found.
int pick(const std::string& name, std::initializer_list<std::pair<const char*, int>> words, int fallback) {
    std::string n = lower(name);
    for (const auto& [w, v] : words)
        if (n.find(w) != std::string::npos) return v;
    return fallback;
}

std::string joined(const std::vector<std::string>& names, const std::string& own) {
    std::string all = own;
    for (const auto& n : names) all += " " + n;
    return lower(all);
}

// Proportions and parts of a kind.
void shape_kind(Genome& g, Kind k) {
    auto set = [&](int ears, int snout, int tail, int horns, int feet) {
        g.ears = ears, g.snout = snout, g.tail = tail, g.horns = horns, g.feet = feet;
    };
    g.plan = Plan::Beast;
    switch (k) {
        case Kind::Fox:
            set(ear::Big, snout::Pointed, tail::Bushy, horn::None, foot::Paw);
            g.legs *= 1.0, g.body_w *= 0.95, g.body_h *= 0.9, g.neck = 0.45;
            g.pattern = mark::Belly;
            break;
        case Kind::Dog:
            set(ear::Pointed, snout::Muzzle, tail::Tipped, horn::None, foot::Paw);
            g.neck = 0.45;
            break;
        case Kind::Cat:
            set(ear::Pointed, snout::Small, tail::Whip, horn::None, foot::Paw);
            g.body_h *= 0.85, g.body_w *= 1.02, g.legs *= 1.05, g.neck = 0.35, g.head *= 0.95;
            break;
        case Kind::Rabbit: set(ear::Long, snout::Small, tail::Pom, horn::None, foot::Paw); break;
        case Kind::Deer:
            set(ear::Side, snout::Long, tail::Stub, horn::Antlers, foot::Hoof);
            g.legs *= 1.4, g.neck = 1.6, g.body_h *= 0.85, g.body_w *= 0.9, g.head *= 0.8;
            break;
        case Kind::Sheep:
            set(ear::Side, snout::Long, tail::None, horn::Ram, foot::Hoof);
            g.back = back::Wool, g.legs *= 0.8, g.neck = 0.3, g.head *= 0.85, g.body_h *= 1.05;
            break;
        case Kind::Boar:
            set(ear::Pointed, snout::Disc, tail::Curly, horn::Tusks, foot::Hoof);
            g.back = back::Bristles, g.legs *= 0.72, g.neck = 0.0, g.body_h *= 1.15, g.head *= 1.05;
            break;
        case Kind::Otter:
            set(ear::Round, snout::Muzzle, tail::Thick, horn::None, foot::Web);
            g.legs *= 0.7, g.body_w *= 1.12, g.body_h *= 0.95, g.neck = 0.4, g.head *= 1.08, g.tail_len = 0.8;
            g.pattern = mark::Belly;
            break;
        case Kind::Badger:
            set(ear::Small, snout::Pointed, tail::Stub, horn::None, foot::Claw);
            g.legs *= 0.6, g.body_w *= 1.15, g.body_h *= 0.95, g.neck = 0.1;
            g.pattern = mark::Blaze;
            break;
        case Kind::Armadillo:
            set(ear::Small, snout::Pointed, tail::Tipped, horn::None, foot::Claw);
            g.back = back::Bands;
            break;
        case Kind::Tortoise:
        case Kind::Turtle:
            set(ear::None, snout::None, tail::Stub, horn::None, foot::Stub);
            g.back = back::None;
            break;
        case Kind::Gecko:
            set(ear::None, snout::None, tail::Drag, horn::None, foot::Paw);
            g.eyes = 1;
            break;
        case Kind::Bear:
            set(ear::Round, snout::Muzzle, tail::Stub, horn::None, foot::Claw);
            g.legs *= 0.8, g.body_h *= 1.15, g.body_w *= 1.05, g.neck = 0.2, g.head *= 1.05;
            break;
        case Kind::Mouse:
            set(ear::Round, snout::Small, tail::Whip, horn::None, foot::Paw);
            g.legs *= 0.6, g.body_h *= 1.05;
            break;
        case Kind::Rhino:
            set(ear::Small, snout::Muzzle, tail::Stub, horn::Nose, foot::Stub);
            g.legs *= 0.85, g.body_w *= 1.15, g.body_h *= 1.2, g.neck = 0.1, g.head *= 1.1;
            break;
        case Kind::Croc:
            set(ear::None, snout::Jaws, tail::Drag, horn::None, foot::Claw);
            g.back = back::Plates, g.body_w *= 1.1;
            break;
        case Kind::Mole:
            set(ear::None, snout::Pointed, tail::Stub, horn::Crown, foot::Claw);
            g.legs *= 0.55, g.body_h *= 1.3, g.body_w *= 1.05, g.neck = 0.0, g.head *= 0.95;
            break;
        case Kind::Bison:
            set(ear::Small, snout::Muzzle, tail::Tipped, horn::Bull, foot::Hoof);
            g.back = back::Hump, g.legs *= 0.9, g.body_w *= 1.1, g.body_h *= 1.1, g.neck = 0.0, g.head *= 0.95;
            break;
        case Kind::Mammoth:
            set(ear::Floppy, snout::Trunk, tail::Tipped, horn::Tusks, foot::Stub);
            g.back = back::Hump, g.legs *= 1.0, g.body_w *= 1.1, g.body_h *= 1.2, g.neck = 0.1, g.head *= 1.1;
            break;
        case Kind::Stego:
            set(ear::None, snout::Muzzle, tail::Spiked, horn::None, foot::Stub);
            g.back = back::Plates, g.legs *= 0.75, g.body_w *= 1.1, g.body_h *= 1.1, g.neck = 0.05, g.head *= 0.7;
            break;
        case Kind::Sabre:
            set(ear::Small, snout::Small, tail::Stub, horn::Tusks, foot::Claw);
            g.legs *= 0.95, g.body_h *= 1.0, g.neck = 0.3;
            break;
        case Kind::Moose:
            set(ear::Side, snout::Long, tail::Stub, horn::Branches, foot::Hoof);
            g.back = back::Moss, g.legs *= 1.35, g.neck = 0.9, g.body_h *= 1.05;
            break;
        case Kind::Crestback:
            set(ear::None, snout::Beak, tail::Drag, horn::Frill, foot::Stub);
            g.back = back::Spikes, g.legs *= 0.85, g.body_w *= 1.05, g.neck = 0.6;
            break;
        case Kind::Chimera:
            set(ear::Pointed, snout::Jaws, tail::Flame, horn::Single, foot::Claw);
            g.neck = 0.35;
            break;
        case Kind::Horse:
            set(ear::Pointed, snout::Long, tail::Bushy, horn::None, foot::Hoof);
            g.legs *= 1.3, g.neck = 1.4;
            break;
        case Kind::Goat:
            set(ear::Side, snout::Long, tail::Stub, horn::Pair, foot::Hoof);
            g.legs *= 1.1, g.neck = 0.8;
            break;
        case Kind::Bull:
            set(ear::Side, snout::Muzzle, tail::Tipped, horn::Bull, foot::Hoof);
            g.body_h *= 1.1, g.neck = 0.2;
            break;
        case Kind::Weasel:
            set(ear::Small, snout::Pointed, tail::Thick, horn::None, foot::Paw);
            g.legs *= 0.6, g.body_w *= 1.25, g.body_h *= 0.75;
            break;
        case Kind::Pangolin:
            set(ear::None, snout::Pointed, tail::Thick, horn::None, foot::Claw);
            g.back = back::Bands;
            break;
        case Kind::Bird:
            g.plan = Plan::Bird;
            set(ear::None, snout::Beak, tail::None, horn::Crest, foot::Paw);
            break;
        case Kind::Owl:
            g.plan = Plan::Bird;
            set(ear::Tuft, snout::Hook, tail::None, horn::None, foot::Paw);
            g.eyes = 1;
            break;
        case Kind::Crow:
            g.plan = Plan::Bird;
            set(ear::None, snout::Beak, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Bat:
            g.plan = Plan::Flyer;
            set(ear::Bat, snout::Small, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Pterosaur: g.plan = Plan::Flyer; break;
        case Kind::Beetle:
        case Kind::Mite:
        case Kind::Moth:
            g.plan = Plan::Insect;
            set(ear::None, snout::None, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Spider:
            g.plan = Plan::Spider;
            set(ear::None, snout::None, tail::None, horn::None, foot::Paw);
            break;
        case Kind::Crab: g.plan = Plan::Crab; break;
        case Kind::Snail:
        case Kind::Ammonite:
            g.plan = Plan::Snail;
            g.back = back::None;
            break;
        case Kind::Eel:
            g.plan = Plan::Serpent;
            set(ear::Fin, snout::Small, tail::Fin, horn::None, foot::Paw);
            break;
        case Kind::Wyrm:
            g.plan = Plan::Serpent;
            set(ear::Pointed, snout::Muzzle, tail::Fin, horn::Pair, foot::Paw);
            g.back = back::Spikes;
            break;
        case Kind::Fish:
            g.plan = Plan::Fish;
            g.tail = tail::Fin;
            break;
        case Kind::Frog:
        case Kind::Toad:
            g.plan = Plan::Frog;
            set(ear::None, snout::Wide, tail::None, horn::None, foot::Web);
            break;
        case Kind::Lox:
            g.plan = Plan::Lizardfolk;
            set(ear::None, snout::Muzzle, tail::Drag, horn::None, foot::Claw);
            break;
        case Kind::Machine: g.plan = Plan::Machine; break;
        case Kind::Golem: g.plan = Plan::Golem; break;
        case Kind::Wraith: g.plan = Plan::Wraith; break;
        case Kind::Alien: g.plan = Plan::Alien; break;
        case Kind::Tree:
        case Kind::Flower: g.plan = Plan::Plant; break;
        case Kind::Elemental:
        case Kind::Seraph: g.plan = Plan::Spirit; break;
        case Kind::Blob: g.plan = Plan::Blob; break;
        case Kind::Worm: g.plan = Plan::Worm; break;
    }
}

}  // namespace

Genome make_genome(const SpeciesInfo& s) {
    Genome g;
    g.info = s;
    const std::string& race = s.race;
    const std::string& fam = s.family;
    std::vector<std::string> names = s.line_names;
    if (names.empty()) names.push_back(s.name);
    // Traits shared along an evolution line, then the species' own.
    g.line_seed = hash_text(fam + "/" + names.front(), uint64_t(s.line) * 7919 + 17);
    Dice line(g.line_seed);
    Dice own(hash_text(s.name, uint64_t(s.id) * 104729 + 3));
    g.seed = own.next();
    g.stages = std::clamp(s.stages, 1, 8);
    g.stage = std::clamp(s.stage, 1, g.stages);
    const std::string all = joined(names, s.name);
    const std::string me = lower(s.name);

    // Small differences of build along the line, then what the kind asks for.
    g.body_w = line.real(0.93, 1.07);
    g.body_h = line.real(0.93, 1.07);
    g.head = line.real(0.94, 1.06);
    g.legs = line.real(0.92, 1.08);
    g.pattern = line.chance(0.5) ? mark::Belly : line.range(0, 7);
    g.eyes = line.range(0, 2) == 2 ? 3 : 0;
    g.tail_len = line.real(0.9, 1.1);

    Found found = find_kind(names, s.name);
    Kind kind = found.weight > 0 ? found.kind : Kind::Blob;
    // The family decides what a name leaves open, and keeps its own plans.
    if (race == "Robots") {
        kind = Kind::Machine;
    } else if (race == "Lox") {
        kind = Kind::Lox;
    } else if (fam == "Beastkin") {
        g.head_kind = found.weight > 0 ? found.kind : Kind::Dog;
        kind = g.head_kind;
    } else if (fam == "Riftborn") {
        if (!is(kind, {Kind::Crab, Kind::Dog, Kind::Wyrm, Kind::Chimera}) || race == "Wraiths" || g.stages > 1)
            kind = Kind::Wraith;
        if (has_word(me, "beast")) kind = Kind::Chimera;
    } else if (fam == "Otherworld") {
        kind = has_word(me, "meteor") ? Kind::Golem : Kind::Alien;
    } else if (fam == "Primal") {
        kind = Kind::Elemental;
        if (has_word(me, "kiln") || has_word(me, "boulder") || has_word(me, "forge")) kind = Kind::Golem;
        if (has_word(me, "petal") || has_word(me, "bloom")) kind = Kind::Flower;
        if (has_word(me, "gale") || has_word(me, "herald")) kind = Kind::Bird;
    } else if (fam == "Creator") {
        kind = Kind::Seraph;
    } else if (fam == "Extinct") {
        if (is(kind, {Kind::Bird, Kind::Bat})) kind = Kind::Pterosaur;
        if (is(kind, {Kind::Snail, Kind::Tortoise})) kind = Kind::Ammonite;
        if (found.weight == 0) kind = Kind::Stego;
    } else if (found.weight == 0) {
        kind = race == "Lessers" ? Kind::Blob : race == "Mythicals" ? Kind::Wyrm : Kind::Dog;
    }
    if (fam == "Primeval" && found.weight == 0) kind = Kind::Bison;
    g.kind = kind;
    shape_kind(g, kind);

    // The plans' own choices.
    if (g.plan == Plan::Upright || fam == "Beastkin") {
        g.plan = Plan::Upright;
        g.legs = line.real(0.95, 1.05);
        if (g.tail == tail::Thick || g.tail == tail::Drag) g.tail = tail::Tipped;
        if (g.head_kind == Kind::Bird || g.head_kind == Kind::Crow || g.head_kind == Kind::Owl) g.tail = tail::Fan;
        if (g.head_kind == Kind::Frog || g.head_kind == Kind::Toad) g.snout = snout::Muzzle;
        if (g.head_kind == Kind::Turtle || g.head_kind == Kind::Pangolin) g.back = back::Shell;
        if (g.head_kind == Kind::Rabbit) g.tail = tail::Pom;
        if (g.head_kind == Kind::Sheep) g.back = back::None;
        if (g.head_kind == Kind::Cat && has_word(me, "horn")) g.horns = horn::Pair;
    }
    if (g.plan == Plan::Lizardfolk) {
        g.gear = pick(me, {{"sage", 1},    {"bulwark", 2},  {"guard", 2},   {"witch", 3},  {"hex", 4},
                           {"falcon", 5},  {"strider", 6},  {"warden", 7},  {"monger", 8}, {"tinker", 9},
                           {"farmer", 10}, {"sailor", 11},  {"miner", 12},  {"rune", 13},  {"glyph", 13},
                           {"sigil", 13},  {"skylord", 14}, {"runner", 15}, {"nib", 4},    {"pip", 15}},
                      0);
        if (g.gear == 13 && g.stage >= 3) g.horns = horn::Crown;
    }
    if (g.plan == Plan::Machine)
        g.variant = pick(me,
                         {{"puppet", 1},
                          {"doll", 0},
                          {"chime", 2},
                          {"clock", 2},
                          {"knight", 3},
                          {"golem", 4},
                          {"jack", 5},
                          {"rogue", 6},
                          {"pendul", 7},
                          {"colossi", 8},
                          {"coil", 9}},
                         4);
    if (g.plan == Plan::Wraith)
        g.variant = pick(all,
                         {{"sorrow", 4},
                          {"grieve", 4},
                          {"flicker", 2},
                          {"reaver", 2},
                          {"murk", 3},
                          {"husk", 3},
                          {"fade", 5},
                          {"wyrm", 5},
                          {"gloam", 6},
                          {"maw", 6},
                          {"wisp", 0},
                          {"hex", 0},
                          {"hollow", 1}},
                         1);
    if (g.plan == Plan::Alien)
        g.variant = pick(me,
                         {{"comet", 1},
                          {"nebul", 2},
                          {"drift", 3},
                          {"mite", 4},
                          {"stalker", 5},
                          {"orbit", 6},
                          {"quasar", 7},
                          {"strider", 8},
                          {"wander", 9},
                          {"seeker", 10},
                          {"aurora", 11},
                          {"eclips", 12}},
                         0);
    if (g.plan == Plan::Golem) g.variant = pick(me, {{"forge", 1}, {"kiln", 2}, {"meteor", 3}}, 0);
    if (g.plan == Plan::Spirit)
        g.variant = kind == Kind::Seraph ? 4 : pick(me, {{"frost", 1}, {"volt", 2}, {"gloam", 3}}, 0);
    if (kind == Kind::Moth && g.stage == 1 && g.stages > 1 && has_word(me, "grub")) g.variant = 1;
    if (g.plan == Plan::Serpent && has_word(me, "twist")) g.variant = 1;

    // Growth along the line: the last forms get their crowns, manes and extra tails.
    bool last = g.stages > 1 && g.stage == g.stages;
    bool middle = g.stages > 2 && g.stage > 1 && g.stage < g.stages;
    switch (kind) {
        case Kind::Fox:
            if (last) g.tail = tail::Fan;
            break;
        case Kind::Dog:
            if (g.stage == 1 && g.stages > 1) g.ears = ear::Floppy;
            break;
        case Kind::Cat:
            if (g.stage >= 2 || g.stages == 1) g.ears = ear::Lynx;
            if (last) g.body_w *= 1.1, g.ears = ear::Pointed, g.pattern = mark::Stripes;
            break;
        case Kind::Rabbit:
            if (last) g.horns = horn::Branches, g.back = back::Leaves;
            break;
        case Kind::Deer:
            if (g.stage == 1 && g.stages > 1) g.pattern = mark::Spots;
            break;
        case Kind::Otter:
            if (last) g.back = back::Crest;
            break;
        case Kind::Badger:
            if (last) g.back = back::Plates, g.horns = horn::Crown;
            break;
        case Kind::Tortoise:
            if (middle) g.back = back::Spikes;
            if (last) g.back = back::Peaks;
            break;
        case Kind::Armadillo:
            if (last) g.tail = tail::Spiked;
            break;
        case Kind::Gecko:
            if (middle) g.back = back::Spikes;
            if (last) g.horns = horn::Frill, g.back = back::Spikes;
            break;
        case Kind::Boar:
            if (last) g.back = back::Crystals;
            break;
        case Kind::Bird:
            if (g.stage == 1 && g.stages > 1) g.horns = horn::None;
            break;
        case Kind::Owl:
            if (last) g.horns = horn::Crest;
            break;
        case Kind::Frog:
            if (last)
                g.horns = horn::Crown;
            else
                g.back = back::Leaves;
            break;
        case Kind::Snail:
            if (last) g.back = back::Leaves;
            break;
        case Kind::Spider:
            if (g.stage >= 2) g.back = back::Spikes;
            if (last) g.horns = horn::Crown;
            break;
        case Kind::Eel:
            if (last) g.horns = horn::Pair;
            break;
        default: break;
    }
    if (fam == "Primeval") {
        if (g.plan == Plan::Beast && g.back == back::None) g.back = back::Moss;
    }
    if (fam == "Primal" && g.plan != Plan::Golem && g.horns == horn::None) g.horns = horn::Crown;
    if (fam == "Riftborn" && g.plan == Plan::Beast) g.back = back::Crystals;

    TypeLook t1 = type_look(s.type1);
    bool has2 = !s.type2.empty() && s.type2 != "-" && s.type2 != s.type1 && lower(s.type2) != "none";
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
    if (g.plan == Plan::Golem && g.variant == 0) g.main = mix(g.main, hex(0x9A9080), 0.5);
    if (kind == Kind::Badger) {
        // Grizzled grey, with the white stripe down the face.
        g.main = mix(g.main, hex(0x505058), 0.55);
        g.belly = hex(0xF0ECE4);
    }

    double sz = 1.0;
    if (s.max_size > s.min_size && s.size > 0)
        sz = 0.92 + 0.16 * double(s.size - s.min_size) / double(s.max_size - s.min_size);
    double stage_k = g.stages > 1 ? 0.74 + 0.26 * double(g.stage - 1) / double(g.stages - 1) : 1.0;
    g.size = std::clamp(sz * stage_k * (s.boss ? 1.06 : 1.0), 0.66, 1.14);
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
    double k = 1.04 * g.size;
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
    b.horn_scale = ((dim >= 2 && gender == 1) || (dim <= -2 && gender == 0)) ? 0.6 : 1.0;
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
        bool upright = g.plan == Plan::Upright || g.plan == Plan::Lizardfolk || g.plan == Plan::Bird ||
                       g.plan == Plan::Machine || g.plan == Plan::Plant;
        if (upright)
            body = fit * translate(-1, 0) * about({16, kGround - 5.5 * k}, rotate(-kPi / 2)) *
                   about({16, kGround}, scaling(k, k));
        else if (g.plan == Plan::Blob || g.plan == Plan::Wraith || g.plan == Plan::Alien || g.plan == Plan::Spirit ||
                 g.plan == Plan::Golem || g.plan == Plan::Worm || g.plan == Plan::Snail)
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
        b2.horn_scale = b.horn_scale;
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
    if (g.plan == Plan::Machine && g.variant != 0 && g.variant != 1) {
        look.eye = light(g.glow, 0.3);
        look.mouth = g.glow;
        look.white = hex(0xFFFFFF);
    }
    if (g.plan == Plan::Wraith || g.info.family == "Riftborn") look.white = g.glow;
    if (form == 3 && g.plan != Plan::Machine) look.eye = hex(0x8C1020);
    if (form >= 4 || g.info.family == "Creator") {
        look.glow_outline = true;
        look.outline_glow = form >= 4 ? shade(g.glow, 0.25) : hex(0x8A6010);
    }
    return Posed{std::move(b.rig), look, ps, g.eyes};
}

// The scale and shift that make a creature's standing figure fill its frame as
// its stage asks (a first form smaller, a last form or a lone one the whole
// frame), centred on the frame's middle; every pose of it uses the same.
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
    double grown = g.stages > 1 ? double(g.stage - 1) / double(g.stages - 1) : 1.0;
    double target = 0.8 + 0.2 * grown;
    if (form <= 0) target *= 0.82;
    if (form == 2 || form == 3) target = std::min(1.0, target * 1.05);
    double k = target * std::min(28.5 / (x1 - x0), 27.0 / std::max(1.0, kGround - y0));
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
