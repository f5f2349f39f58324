#include "engine/png.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using nubra::engine::Image;
using nubra::engine::png_decode;
using nubra::engine::png_encode;
using nubra::engine::Rgba;

namespace {

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

uint32_t adler32(const std::vector<uint8_t>& d) {
    uint32_t a = 1, b = 0;
    for (uint8_t v : d) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void be32(std::vector<uint8_t>& o, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) o.push_back(uint8_t(v >> s));
}

void chunk(std::vector<uint8_t>& png, const std::string& type, const std::vector<uint8_t>& data) {
    be32(png, uint32_t(data.size()));
    size_t at = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    be32(png, crc32(png.data() + at, data.size() + 4));
}

// A zlib stream holding `raw` in stored blocks of at most `block` bytes.
std::vector<uint8_t> stored_zlib(const std::vector<uint8_t>& raw, size_t block = 65535) {
    std::vector<uint8_t> z{0x78, 0x01};
    size_t at = 0;
    do {
        size_t n = std::min(block, raw.size() - at);
        bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    be32(z, adler32(raw));
    return z;
}

struct Parts {
    uint32_t w = 0, h = 0;
    uint8_t depth = 8, ctype = 6, interlace = 0;
    std::vector<uint8_t> plte, trns;
    std::vector<uint8_t> zdata;
};

std::vector<uint8_t> build_png(const Parts& p) {
    std::vector<uint8_t> png{137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<uint8_t> ihdr;
    be32(ihdr, p.w);
    be32(ihdr, p.h);
    ihdr.insert(ihdr.end(), {p.depth, p.ctype, 0, 0, p.interlace});
    chunk(png, "IHDR", ihdr);
    if (!p.plte.empty()) chunk(png, "PLTE", p.plte);
    if (!p.trns.empty()) chunk(png, "tRNS", p.trns);
    // Split the data over two chunks, as writers may.
    size_t half = p.zdata.size() / 2;
    chunk(png, "IDAT", std::vector<uint8_t>(p.zdata.begin(), p.zdata.begin() + long(half)));
    chunk(png, "IDAT", std::vector<uint8_t>(p.zdata.begin() + long(half), p.zdata.end()));
    chunk(png, "IEND", {});
    return png;
}

Image test_picture(int w, int h, uint32_t seed) {
    Image img(w, h);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // Mostly smooth areas with some noise, like drawn art.
            uint8_t n = uint8_t(s >> 24);
            img.at(x, y) = Rgba{uint8_t(x * 7 + (n & 3)), uint8_t(y * 5), uint8_t((x ^ y) & 0xF0),
                                uint8_t((x / 8 + y / 8) % 3 == 0 ? 0 : (n > 200 ? n : 255))};
        }
    return img;
}

}  // namespace

TEST(Png, RoundTripsPicturesOfManyShapes) {
    struct Case {
        int w, h;
        uint32_t seed;
    };
    for (Case c : {Case{1, 1, 1}, Case{3, 2, 2}, Case{1, 300, 3}, Case{777, 1, 4}, Case{64, 64, 5}, Case{220, 240, 6},
                   Case{512, 64, 7}}) {
        Image img = test_picture(c.w, c.h, c.seed);
        std::vector<uint8_t> bytes = png_encode(img);
        std::string err;
        auto back = png_decode(bytes, &err);
        ASSERT_TRUE(back) << c.w << "x" << c.h << ": " << err;
        EXPECT_EQ(*back, img) << c.w << "x" << c.h;
    }
}

TEST(Png, RoundTripsUniformAndNoisyPicturesAndCompressesTheUniformOne) {
    Image clear(400, 300, Rgba{0, 0, 0, 0});
    std::vector<uint8_t> bytes = png_encode(clear);
    EXPECT_LT(bytes.size(), 2000u);  // long runs become matches
    auto back = png_decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, clear);

    Image noise(97, 61);
    uint32_t s = 12345;
    for (auto& p : noise.px) {
        s = s * 747796405u + 2891336453u;
        p = Rgba{uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s)};
    }
    auto noisy = png_decode(png_encode(noise));
    ASSERT_TRUE(noisy);
    EXPECT_EQ(*noisy, noise);
}

TEST(Png, PicturesOfUpTo256ColoursAndMoreBothRoundTrip) {
    // 256 colours fit a palette, 257 do not: both sides of the boundary, with
    // see-through colours among them.
    for (int colours : {1, 2, 255, 256, 257, 300}) {
        Image img(40, 30);
        for (int i = 0; i < img.w * img.h; ++i) {
            int c = (i * 7) % colours;
            img.px[size_t(i)] = Rgba{uint8_t(c), uint8_t(c * 3), uint8_t(c >> 1), uint8_t(c % 5 == 0 ? c : 255)};
        }
        auto back = png_decode(png_encode(img));
        ASSERT_TRUE(back) << colours;
        EXPECT_EQ(*back, img) << colours;
    }
}

TEST(Png, EncodingIsDeterministic) {
    Image img = test_picture(90, 70, 9);
    EXPECT_EQ(png_encode(img), png_encode(img));
}

TEST(Png, EmptyPictureEncodesToNothing) { EXPECT_TRUE(png_encode(Image()).empty()); }

TEST(Png, DecodesHandMadeStoredBlockPicturesOfEveryColourType) {
    // 2 x 2 pictures, filter 0, one case per colour type.
    struct Case {
        const char* name;
        uint8_t ctype;
        std::vector<uint8_t> rows, plte, trns;
        std::vector<Rgba> want;
    };
    std::vector<Case> cases = {
        {"grey",
         0,
         {0, 0, 255, 0, 128, 7},
         {},
         {},
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {128, 128, 128, 255}, {7, 7, 7, 255}}},
        {"grey key",
         0,
         {0, 0, 255, 0, 128, 7},
         {},
         {0, 7},
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {128, 128, 128, 255}, {7, 7, 7, 0}}},
        {"rgb",
         2,
         {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12},
         {},
         {},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}},
        {"palette",
         3,
         {0, 0, 1, 0, 2, 1},
         {10, 20, 30, 40, 50, 60, 70, 80, 90},
         {0, 128},
         {{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90, 255}, {40, 50, 60, 128}}},
        {"grey alpha",
         4,
         {0, 9, 1, 8, 2, 0, 7, 3, 6, 4},
         {},
         {},
         {{9, 9, 9, 1}, {8, 8, 8, 2}, {7, 7, 7, 3}, {6, 6, 6, 4}}},
        {"rgba",
         6,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16},
         {},
         {},
         {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},
    };
    for (const auto& c : cases) {
        Parts p;
        p.w = 2;
        p.h = 2;
        p.ctype = c.ctype;
        p.plte = c.plte;
        p.trns = c.trns;
        p.zdata = stored_zlib(c.rows, 5);  // several stored blocks
        std::string err;
        auto img = png_decode(build_png(p), &err);
        ASSERT_TRUE(img) << c.name << ": " << err;
        EXPECT_EQ(img->px, c.want) << c.name;
    }
}

TEST(Png, UndoesEveryRowFilter) {
    // One RGB picture 2 wide, 5 rows, each row stored with another filter; the
    // filtered bytes are worked out here by hand from the wanted pixels.
    // Wanted rows (r,g,b per pixel):
    //   y0: (10,20,30) (40,50,60)      filter 0
    //   y1: (11,22,33) (44,55,66)      filter 1 (sub)
    //   y2: (12,24,36) (48,60,72)      filter 2 (up)
    //   y3: (13,26,39) (52,65,78)      filter 3 (average)
    //   y4: (14,28,42) (56,70,84)      filter 4 (paeth)
    std::vector<uint8_t> rows = {
        0,
        10,
        20,
        30,
        40,
        50,
        60,
        1,
        11,
        22,
        33,
        44 - 11,
        55 - 22,
        66 - 33,
        2,
        12 - 11,
        24 - 22,
        36 - 33,
        48 - 44,
        60 - 55,
        72 - 66,
        // average: left + up >> 1, left 0 at the first pixel
        3,
        13 - 12 / 2,
        26 - 24 / 2,
        39 - 36 / 2,
        52 - (13 + 48) / 2,
        65 - (26 + 60) / 2,
        78 - (39 + 72) / 2,
        // paeth: first pixel predicts up (left and upper-left are 0); second pixel:
        // a=left(13/26/39)+.. worked per channel below
        4,
        14 - 13,
        28 - 26,
        42 - 39,
        0,
        0,
        0,
    };
    // Second pixel of the paeth row: a = this row's left, b = up, c = up-left.
    auto paeth = [](int a, int b, int c) {
        int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
    };
    int want2[3] = {56, 70, 84}, left[3] = {14, 28, 42}, up[3] = {52, 65, 78}, ul[3] = {13, 26, 39};
    for (int ch = 0; ch < 3; ++ch)
        rows[rows.size() - 3 + size_t(ch)] = uint8_t(want2[ch] - paeth(left[ch], up[ch], ul[ch]));
    Parts p;
    p.w = 2;
    p.h = 5;
    p.ctype = 2;
    p.zdata = stored_zlib(rows);
    std::string err;
    auto img = png_decode(build_png(p), &err);
    ASSERT_TRUE(img) << err;
    for (int y = 0; y < 5; ++y) {
        int k = 10 + y;
        EXPECT_EQ(img->at(0, y), (Rgba{uint8_t(k), uint8_t(2 * k), uint8_t(3 * k), 255})) << "row " << y;
        EXPECT_EQ(img->at(1, y), (Rgba{uint8_t(4 * k), uint8_t(5 * k), uint8_t(6 * k), 255})) << "row " << y;
    }
}

TEST(Png, InflatesFixedAndDynamicHuffmanStreamsFromAnotherWriter) {
    // A grey 71 x 10 picture that another deflate writer packed into one dynamic
    // Huffman block, and a 1 x 1 one packed with fixed codes.
    const char* hex =
        "78daadd2310ec030080340cffcd298ffbfa1904695bca2660921c1ba21603255a5de789698455676c1ec5e4d31ede8e3"
        "34e69a8ca9a4bc73e0098ad037d841d1efd4096730dea0ba833cd7a403b01638006b8103b01638006b8103b01638006b"
        "8103b0163800fce7233e270b00bc";
    Parts dyn;
    dyn.w = 71;
    dyn.h = 10;
    dyn.ctype = 0;
    for (const char* c = hex; c[0] && c[1]; c += 2)
        dyn.zdata.push_back(uint8_t(std::stoi(std::string(c, 2), nullptr, 16)));
    std::string err;
    auto img = png_decode(build_png(dyn), &err);
    ASSERT_TRUE(img) << err;
    const char* alpha = "aaaaaaaabbbbccd\n";
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 71; ++x) {
            int i = y * 71 + x;
            uint8_t v = uint8_t(alpha[(i * i * 7 + i * 3 + (i >> 3)) % 16]);
            ASSERT_EQ(img->at(x, y), (Rgba{v, v, v, 255})) << x << "," << y;
        }

    Parts fixed;
    fixed.w = 1;
    fixed.h = 1;
    fixed.ctype = 0;
    fixed.zdata = {0x78, 0x9c, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81};  // {0, 128}
    img = png_decode(build_png(fixed), &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->at(0, 0), (Rgba{128, 128, 128, 255}));
}

TEST(Png, RejectsDamagedFilesWithAMessage) {
    Image img = test_picture(16, 9, 3);
    std::vector<uint8_t> good = png_encode(img);
    ASSERT_TRUE(png_decode(good));

    auto expect_error = [](const std::vector<uint8_t>& bytes, const char* what) {
        std::string err;
        EXPECT_FALSE(png_decode(bytes, &err)) << what;
        EXPECT_FALSE(err.empty()) << what;
    };
    expect_error({}, "empty");
    expect_error({1, 2, 3}, "not a png");

    // Every cut of the file fails cleanly.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(png_decode(std::vector<uint8_t>(good.begin(), good.begin() + long(n)))) << "cut at " << n;

    // Every single flipped bit fails cleanly (the checksums catch them) or decodes.
    for (size_t i = 0; i < good.size(); ++i) {
        auto bytes = good;
        bytes[i] ^= uint8_t(1u << (i % 8));
        (void)png_decode(bytes);
    }

    auto with_header = [](uint32_t w, uint32_t h, uint8_t depth, uint8_t ctype, uint8_t interlace) {
        Parts p;
        p.w = w;
        p.h = h;
        p.depth = depth;
        p.ctype = ctype;
        p.interlace = interlace;
        p.zdata = stored_zlib({0, 0, 0, 0, 0});
        return build_png(p);
    };
    expect_error(with_header(0, 1, 8, 6, 0), "zero width");
    expect_error(with_header(100000, 100000, 8, 6, 0), "huge");
    expect_error(with_header(1, 1, 8, 5, 0), "colour type 5");
    expect_error(with_header(1, 1, 3, 6, 0), "depth 3");
    expect_error(with_header(1, 1, 8, 6, 2), "interlace method 2");

    Parts p;
    p.w = 1;
    p.h = 1;
    p.ctype = 6;
    p.zdata = stored_zlib({5, 1, 2, 3, 4});
    expect_error(build_png(p), "filter 5");
    p.zdata = stored_zlib({0, 1, 2});
    expect_error(build_png(p), "short data");
    p.zdata = stored_zlib({0, 1, 2, 3, 4});
    p.zdata.back() ^= 1;
    expect_error(build_png(p), "adler");

    Parts pal;
    pal.w = 1;
    pal.h = 1;
    pal.ctype = 3;
    pal.plte = {1, 2, 3};
    pal.zdata = stored_zlib({0, 1});
    expect_error(build_png(pal), "palette index");
    pal.plte.clear();
    expect_error(build_png(pal), "no palette");

    // A distance reaching before the start of the data: fixed block with a
    // match as its first code.
    Parts far;
    far.w = 1;
    far.h = 1;
    far.ctype = 0;
    // bits: final 1, type 01, then length code 257 (0000001) and distance 0 (00000)
    far.zdata = {0x78, 0x01, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    expect_error(build_png(far), "distance");
}

TEST(Png, ReadsInterlacedPicturesAndLetsDataPastTheLastRowBe) {
    // 2 x 2 RGBA in seven passes: (0,0) in the first, (1,0) in the sixth, the
    // second row in the seventh; the passes between hold no pixel.
    Parts p;
    p.w = 2;
    p.h = 2;
    p.interlace = 1;
    p.zdata = stored_zlib({0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16});
    std::string err;
    auto img = png_decode(build_png(p), &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->px, (std::vector<Rgba>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}));

    // Bytes after the last row change nothing that was read: the picture is whole
    // and every checksum holds, so it is read as other readers read it.
    Parts extra;
    extra.w = 1;
    extra.h = 1;
    extra.zdata = stored_zlib({0, 1, 2, 3, 4, 5, 6, 7});
    img = png_decode(build_png(extra), &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->at(0, 0), (Rgba{1, 2, 3, 4}));
}

TEST(Png, GarbageCompressedDataWithValidChunkChecksumsNeverCrashes) {
    uint32_t s = 99;
    for (int round = 0; round < 300; ++round) {
        Parts p;
        p.w = 1 + uint32_t(round % 17);
        p.h = 1 + uint32_t(round % 5);
        p.ctype = uint8_t(round % 2 ? 6 : 2);
        p.zdata = {0x78, 0x01};
        size_t n = 4 + size_t(round % 60);
        for (size_t i = 0; i < n; ++i) {
            s = s * 1103515245u + 12345u;
            p.zdata.push_back(uint8_t(s >> 16));
        }
        std::string err;
        auto img = png_decode(build_png(p), &err);
        if (!img) {
            EXPECT_FALSE(err.empty());
        }
    }
}

TEST(Png, SavesAndLoadsFiles) {
    std::string path = ::testing::TempDir() + "nubra_png_test.png";
    Image img = test_picture(20, 10, 4);
    std::string err;
    ASSERT_TRUE(nubra::engine::png_save(path, img, &err)) << err;
    auto back = nubra::engine::png_load(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(*back, img);
    EXPECT_FALSE(nubra::engine::png_load(path + ".missing", &err));
    EXPECT_NE(err.find("missing"), std::string::npos);
}

namespace {

using nubra::engine::png_decode_cell;
using nubra::engine::Rect;

Image cut(const Image& img, Rect r) {
    Image part(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) part.at(x, y) = img.at(r.x + x, r.y + y);
    return part;
}

// A part read row by row is the whole picture's part, pixel for pixel, whatever
// the file's kind: many colours, a palette (of eight bits or fewer a pixel), a
// see-through key, or rows in interlaced passes.
TEST(Png, APartReadRowByRowIsThatPartOfTheWhole) {
    Image few(37, 11);  // a palette of 6
    for (int i = 0; i < few.w * few.h; ++i) few.px[size_t(i)] = Rgba{uint8_t(i % 6 * 40), 9, 9, 255};
    std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
        {"many colours", png_encode(test_picture(37, 11, 5))},
        {"palette", png_encode(few)},
    };
    {
        Parts p;  // 4 x 2 of two bits a pixel, the second entry half see-through
        p.w = 4;
        p.h = 2;
        p.depth = 2;
        p.ctype = 3;
        p.plte = {10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 3};
        p.trns = {255, 128};
        p.zdata = stored_zlib({0, 0b00011011, 0, 0b11100100});
        files.emplace_back("two-bit palette", build_png(p));
        Parts lace;
        lace.w = 2;
        lace.h = 2;
        lace.interlace = 1;
        lace.zdata = stored_zlib({0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16});
        files.emplace_back("interlaced", build_png(lace));
    }
    for (const auto& [name, bytes] : files) {
        const auto whole = png_decode(bytes);
        ASSERT_TRUE(whole) << name;
        const int w = whole->w, h = whole->h;
        for (Rect r : {Rect{0, 0, w, h}, Rect{0, 0, 1, 1}, Rect{w - 1, h - 1, 1, 1}, Rect{w / 2, 0, w - w / 2, h},
                       Rect{1, h / 2, w / 2, h - h / 2}}) {
            std::string err;
            auto part = png_decode_cell(bytes, r, &err);
            ASSERT_TRUE(part) << name << " " << r.x << "," << r.y << " " << r.w << "x" << r.h << ": " << err;
            EXPECT_EQ(*part, cut(*whole, r)) << name << " " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
        for (Rect r : {Rect{-1, 0, 1, 1}, Rect{0, 0, w + 1, 1}, Rect{0, h, 1, 1}, Rect{0, 0, 0, 1}}) {
            std::string err;
            EXPECT_FALSE(png_decode_cell(bytes, r, &err)) << name;
            EXPECT_FALSE(err.empty()) << name;
        }
    }
}

// A damaged file is refused for a part as for the whole, even when the fault lies
// in rows outside the part.
TEST(Png, APartOfADamagedFileIsRefusedAsTheWholeIs) {
    const std::vector<uint8_t> good = png_encode(test_picture(16, 9, 3));
    const Rect top{0, 0, 4, 2};
    ASSERT_TRUE(png_decode_cell(good, top));
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(png_decode_cell(std::vector<uint8_t>(good.begin(), good.begin() + long(n)), top)) << n;
    for (size_t i = 0; i < good.size(); ++i) {
        auto bytes = good;
        bytes[i] ^= uint8_t(1u << (i % 8));
        EXPECT_EQ(bool(png_decode_cell(bytes, top)), bool(png_decode(bytes))) << "bit flipped in byte " << i;
    }
    Parts pal;  // the second row's index is past the palette
    pal.w = 1;
    pal.h = 2;
    pal.ctype = 3;
    pal.plte = {1, 2, 3};
    pal.zdata = stored_zlib({0, 0, 0, 1});
    std::string err;
    EXPECT_FALSE(png_decode_cell(build_png(pal), Rect{0, 0, 1, 1}, &err));
    EXPECT_EQ(err, "palette index out of range");
}

}  // namespace
