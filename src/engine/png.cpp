// PNG reading and writing through libspng. The reader checks every chunk and the
// picture's size before it allocates, so a damaged or hostile file gives an error
// message, never a crash.
#include "engine/png.hpp"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace nubra::engine {

// png_decode lets libspng write straight into Image::px and png_encode lets it read from there, so
// a pixel must be exactly four bytes; padding would shift each pixel after the first.
static_assert(sizeof(Rgba) == 4, "pictures are handed to the codec as packed RGBA bytes");

namespace {

// Limits that keep a hostile header from asking for absurd memory.
constexpr uint32_t kMaxSide = 16384;
// Checked apart from the sides, since two sides that each pass could still multiply to 2^28
// pixels. A picture 16384 wide may be at most 2048 high.
constexpr uint64_t kMaxPixels = uint64_t(1) << 25;  // 32 Mpx, 128 MB as RGBA
// 256 MB; bounds the file read into memory and also the chunk and chunk cache sizes given to
// libspng.
constexpr size_t kMaxFileBytes = size_t(1) << 28;

// Lets a Ctx release its context on each early return of the readers and the writer.
struct CtxFree {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using Ctx = std::unique_ptr<spng_ctx, CtxFree>;

// Returns false so that a caller can store the message and leave in one statement; `error` may be
// null.
bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

// The picture's colours in order of first appearance, or nothing when there are
// more than 256 of them.
std::optional<std::vector<Rgba>> small_palette(const Image& img) {
    // At most 256 of the 1024 slots are ever filled, so a probe is sure to meet a free slot and
    // end. The size must stay a power of two for the wrapping mask below.
    constexpr size_t kSlots = 1024;  // open addressing, well over 256 entries
    std::array<uint32_t, kSlots> keys{};
    // Kept beside the keys because 0 is a real key, that of fully transparent black, and so cannot
    // mark a free slot.
    std::array<bool, kSlots> used{};
    std::vector<Rgba> colours;
    for (const Rgba& p : img.px) {
        uint32_t k = uint32_t(p.r) | uint32_t(p.g) << 8 | uint32_t(p.b) << 16 | uint32_t(p.a) << 24;
        // The product wraps at 32 bits and its top 10 bits pick the slot, 0 to 1023; the shift by
        // 22 therefore goes with kSlots. Key 1 gives 2654435761 >> 22 = 632.
        size_t h = (k * 2654435761u) >> 22;
        while (used[h] && keys[h] != k) h = (h + 1) & (kSlots - 1);
        if (used[h]) continue;
        // Tested before the insertion, so exactly 256 colours still pass and the 257th distinct
        // one gives up. Each position then fits in one byte.
        if (colours.size() == 256) return std::nullopt;
        used[h] = true;
        keys[h] = k;
        colours.push_back(p);
    }
    return colours;
}

// Each pixel's index into `palette`.
std::vector<uint8_t> indices(const Image& img, const std::vector<Rgba>& palette) {
    auto key = [](const Rgba& c) {
        return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
    };
    // Colour key and palette position, sorted by key for the binary search below. The cast to a
    // byte loses nothing as long as the palette has at most 256 entries, which small_palette
    // ensures.
    std::vector<std::pair<uint32_t, uint8_t>> sorted;
    for (size_t i = 0; i < palette.size(); ++i) sorted.push_back({key(palette[i]), uint8_t(i)});
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint8_t> out;
    out.reserve(img.px.size());
    uint32_t last_key = 0;
    uint8_t last_index = 0;
    bool have_last = false;
    for (const Rgba& p : img.px) {
        uint32_t k = key(p);
        // Neighbouring pixels often share a colour, so a run costs one search. The flag is needed
        // for the first pixel, whose key may be 0 like the initial last_key.
        if (!have_last || k != last_key) {
            last_key = k;
            // Index 0 is the lowest possible, so the search lands on the first pair with key k.
            // The result is used without a test for the end: the palette must hold each colour of
            // `img`, as the one small_palette made from the same picture does.
            last_index = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(k, uint8_t(0)))->second;
            have_last = true;
        }
        out.push_back(last_index);
    }
    return out;
}

// Big-endian, as PNG stores its numbers: 00 00 01 02 gives 258. The bytes are widened before the
// shift, or one of 0x80 and up would be shifted into the sign bit of an int.
uint32_t read_be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Whether the end marker is there whole. The library stops reading at its name, so a
// file cut inside the marker's checksum would pass; what follows the marker is let be.
bool has_whole_end(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint8_t, 8> kEnd{'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The callers come here after libspng has read the picture through, so at least the 8
    // signature bytes are there; with fewer, the subtraction in the loop condition would wrap
    // round.
    size_t pos = 8;  // past the signature
    while (bytes.size() - pos >= 12) {
        uint32_t len = read_be32(bytes.data() + pos);
        // Offset 4 skips the length, so the eight bytes compared are the chunk's name and its
        // checksum.
        if (len == 0 && std::equal(kEnd.begin(), kEnd.end(), bytes.begin() + long(pos + 4))) return true;
        // Compared by subtraction so that a huge length cannot overflow; the loop condition has
        // already shown that 12 bytes remain. Past this line `pos` stays within the data.
        if (len > bytes.size() - pos - 12) return false;
        // A chunk is a 4-byte length, a 4-byte name, the data and a 4-byte checksum. A header
        // chunk of 13 data bytes thus moves `pos` from 8 to 33.
        pos += size_t(len) + 12;
    }
    return false;
}

// A reader on `bytes` under the game's limits, its header read: the reason it
// cannot be read, or nothing.
std::string open_reader(std::span<const uint8_t> bytes, Ctx& ctx, spng_ihdr& ihdr) {
    if (bytes.empty()) return "empty file";
    if (bytes.size() > kMaxFileBytes) return "file too large";
    ctx.reset(spng_ctx_new(0));
    if (!ctx) return "out of memory";
    // The limits and the checksum rule have to be in place before the header is read below, as
    // reading it already applies them.
    spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
    spng_set_chunk_limits(ctx.get(), kMaxFileBytes, kMaxFileBytes);
    // The first action is for critical chunks, the second for ancillary ones: a bad checksum in
    // either ends the read instead of the chunk being dropped.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    // libspng reads from this memory as it goes and takes no copy, so `bytes` must outlive the use
    // of `ctx`.
    if (int e = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) return spng_strerror(e);
    if (int e = spng_get_ihdr(ctx.get(), &ihdr)) return spng_strerror(e);
    // Widened first, so the product is taken in 64 bits. Callers allocate their pictures after
    // this test.
    if (uint64_t(ihdr.width) * ihdr.height > kMaxPixels) return "picture size out of range";
    return {};
}

}  // namespace

// Indexed pictures are unpacked here pixel by pixel; the other colour types are converted to RGBA
// by libspng directly into the result. Both ways then read the rest of the file, so damage after
// the pixels refuses the picture too.
std::optional<Image> png_decode(std::span<const uint8_t> bytes, std::string* error) {
    auto bad = [&](const std::string& msg) -> std::optional<Image> {
        if (error) *error = msg;
        return std::nullopt;
    };
    Ctx ctx;
    spng_ihdr ihdr{};
    if (std::string e = open_reader(bytes, ctx, ihdr); !e.empty()) return bad(e);
    // open_reader has held both sides to kMaxSide, so the casts to int keep their values.
    Image img(int(ihdr.width), int(ihdr.height));
    size_t size = 0;
    if (ihdr.color_type == SPNG_COLOR_TYPE_INDEXED) {
        // The indices as they stand, looked up here: the library would draw an index
        // past the palette in black, and such a file is damaged.
        if (int e = spng_decoded_image_size(ctx.get(), SPNG_FMT_PNG, &size)) return bad(spng_strerror(e));
        std::vector<uint8_t> raw(size);
        if (int e = spng_decode_image(ctx.get(), raw.data(), size, SPNG_FMT_PNG, 0)) return bad(spng_strerror(e));
        spng_plte plte{};
        if (int e = spng_get_plte(ctx.get(), &plte)) return bad(spng_strerror(e));
        spng_trns trns{};
        // A palette without transparency data is normal, so a failure here means no alpha entries
        // and each colour comes out opaque.
        if (spng_get_trns(ctx.get(), &trns) != 0) trns.n_type3_entries = 0;
        const unsigned depth = ihdr.bit_depth, mask = (1u << depth) - 1;
        // Each row starts on a fresh byte, so it may end in unused bits: 5 pixels of 2 bits take
        // 10 bits and hence 2 bytes.
        const size_t w = ihdr.width, rowbytes = size / ihdr.height;
        // Makes sure a row really holds w indices before the loop reads them from `raw`.
        if (rowbytes * 8 < w * depth) return bad("unexpected picture size");
        for (size_t y = 0; y < ihdr.height; ++y) {
            const uint8_t* row = raw.data() + y * rowbytes;
            for (size_t x = 0; x < w; ++x) {
                size_t bit = x * depth;
                // The leftmost pixel sits in the highest bits of its byte. With depth 2, pixel 5
                // starts at bit 10: byte 1, shifted right by 8 - 2 - 2 = 4, masked with 3. At
                // depth 8 the shift is 0 and the byte is the index.
                unsigned i = (row[bit / 8] >> (8 - depth - bit % 8)) & mask;
                if (i >= plte.n_entries) return bad("palette index out of range");
                const spng_plte_entry& c = plte.entries[i];
                img.px[y * w + x] =
                    Rgba{c.red, c.green, c.blue, i < trns.n_type3_entries ? trns.type3_alpha[i] : uint8_t(255)};
            }
        }
    } else {
        if (int e = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) return bad(spng_strerror(e));
        // The sizes must agree before libspng writes into the pixel memory itself.
        if (size != img.px.size() * sizeof(Rgba)) return bad("unexpected picture size");
        // The flag turns a colour marked transparent in the file into alpha 0; without it such
        // pixels would come out opaque.
        if (int e = spng_decode_image(ctx.get(), img.px.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
            return bad(spng_strerror(e));
    }
    // The chunks after the picture, up to the end marker: a file cut short is damaged.
    if (int e = spng_decode_chunks(ctx.get())) return bad(spng_strerror(e));
    if (!has_whole_end(bytes)) return bad("file ends inside its end marker");
    return img;
}

std::optional<Image> png_decode_cell(std::span<const uint8_t> bytes, Rect cell, std::string* error) {
    auto bad = [&](const std::string& msg) -> std::optional<Image> {
        if (error) *error = msg;
        return std::nullopt;
    };
    Ctx ctx;
    spng_ihdr ihdr{};
    if (std::string e = open_reader(bytes, ctx, ihdr); !e.empty()) return bad(e);
    // The signs are tested first, then the sums are taken in 64 bits, so a large offset plus a
    // large size cannot wrap into range. An empty cell is refused as well.
    if (cell.x < 0 || cell.y < 0 || cell.w <= 0 || cell.h <= 0 || uint64_t(cell.x) + uint64_t(cell.w) > ihdr.width ||
        uint64_t(cell.y) + uint64_t(cell.h) > ihdr.height)
        return bad("part outside the picture");
    if (ihdr.interlace_method != SPNG_INTERLACE_NONE) {
        // Rows of an interlaced file come in passes: read it whole and cut.
        auto whole = png_decode(bytes, error);
        if (!whole) return std::nullopt;
        Image part(cell.w, cell.h);
        for (int y = 0; y < cell.h; ++y)
            std::copy_n(&whole->px[size_t(cell.y + y) * size_t(whole->w) + size_t(cell.x)], cell.w,
                        &part.px[size_t(y) * size_t(cell.w)]);
        return part;
    }
    const bool indexed = ihdr.color_type == SPNG_COLOR_TYPE_INDEXED;
    const int fmt = indexed ? SPNG_FMT_PNG : SPNG_FMT_RGBA8;
    size_t size = 0;
    if (int e = spng_decoded_image_size(ctx.get(), fmt, &size)) return bad(spng_strerror(e));
    const size_t w = ihdr.width, rowbytes = size / ihdr.height;
    // Progressive decoding hands out one row per call, so a single row buffer is enough.
    const int flags = SPNG_DECODE_PROGRESSIVE | (indexed ? 0 : SPNG_DECODE_TRNS);
    // With no buffer given this just starts the decoding; the rows are fetched in the loop below.
    if (int e = spng_decode_image(ctx.get(), nullptr, 0, fmt, flags)) return bad(spng_strerror(e));
    spng_plte plte{};
    spng_trns trns{};
    const unsigned depth = ihdr.bit_depth, mask = (1u << depth) - 1;
    if (indexed) {
        // As png_decode: the indices looked up here, one past the palette refused.
        if (int e = spng_get_plte(ctx.get(), &plte)) return bad(spng_strerror(e));
        if (spng_get_trns(ctx.get(), &trns) != 0) trns.n_type3_entries = 0;
        if (rowbytes * 8 < w * depth) return bad("unexpected picture size");
    } else if (rowbytes != w * sizeof(Rgba)) {
        return bad("unexpected picture size");
    }
    Image part(cell.w, cell.h);
    std::vector<uint8_t> row(rowbytes);
    int e = 0;
    do {
        spng_row_info info{};
        // Asked before the row is decoded, as it tells which row comes next.
        if ((e = spng_get_row_info(ctx.get(), &info))) break;
        e = spng_decode_row(ctx.get(), row.data(), row.size());
        // SPNG_EOI arrives together with a valid last row, so that row is still handled below
        // before the loop condition ends the loop.
        if (e != 0 && e != SPNG_EOI) break;  // the last row comes with the end of the picture
        const int y = int(info.row_num);
        // Rows outside the cell are decoded all the same: the stream has to be read in order, and
        // their faults must refuse the file too.
        const bool kept = y >= cell.y && y < cell.y + cell.h;
        Rgba* out = kept ? &part.px[size_t(y - cell.y) * size_t(cell.w)] : nullptr;
        if (indexed) {
            for (size_t x = 0; x < w; ++x) {
                size_t bit = x * depth;
                unsigned i = (row[bit / 8] >> (8 - depth - bit % 8)) & mask;
                // Comes before the cropping test, so a bad index outside the cell also refuses the
                // picture, as in png_decode.
                if (i >= plte.n_entries) return bad("palette index out of range");
                if (!kept || x < size_t(cell.x) || x >= size_t(cell.x + cell.w)) continue;
                const spng_plte_entry& c = plte.entries[i];
                out[x - size_t(cell.x)] =
                    Rgba{c.red, c.green, c.blue, i < trns.n_type3_entries ? trns.type3_alpha[i] : uint8_t(255)};
            }
        } else if (kept) {
            std::memcpy(out, row.data() + size_t(cell.x) * sizeof(Rgba), size_t(cell.w) * sizeof(Rgba));
        }
    } while (e == 0);
    // A complete picture leaves the loop with SPNG_EOI; another code means that it broke off
    // early.
    if (e != SPNG_EOI) return bad(spng_strerror(e));
    if (int e2 = spng_decode_chunks(ctx.get())) return bad(spng_strerror(e2));
    if (!has_whole_end(bytes)) return bad("file ends inside its end marker");
    return part;
}

// An empty result stands for any failure, which is how png_save reads it.
std::vector<uint8_t> png_encode(const Image& img) {
    if (img.empty() || img.px.size() != size_t(img.w) * size_t(img.h)) return {};
    Ctx ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return {};
    // Has to be set before encoding: libspng then collects the output in its own buffer, fetched
    // at the end.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(img.w);
    ihdr.height = uint32_t(img.h);
    ihdr.bit_depth = 8;

    int e = 0;
    // Drawn art rarely has more than 256 colours: then an indexed picture, a
    // quarter of the data, decodes to exactly the same pixels.
    if (auto palette = small_palette(img)) {
        ihdr.color_type = SPNG_COLOR_TYPE_INDEXED;
        spng_plte plte{};
        spng_trns trns{};
        plte.n_entries = uint32_t(palette->size());
        for (size_t i = 0; i < palette->size(); ++i) {
            const Rgba& c = (*palette)[i];
            plte.entries[i] = spng_plte_entry{c.r, c.g, c.b, 255};
            trns.type3_alpha[i] = c.a;
            // Entries past the count are read as opaque, so the list can stop at the last colour
            // that is not. Alphas 255, 0, 255, 128, 255 give a count of 4.
            if (c.a != 255) trns.n_type3_entries = uint32_t(i + 1);
        }
        std::vector<uint8_t> index = indices(img, *palette);
        // The header goes first because libspng checks the palette and alphas against it.
        spng_set_ihdr(ctx.get(), &ihdr);
        spng_set_plte(ctx.get(), &plte);
        if (trns.n_type3_entries) spng_set_trns(ctx.get(), &trns);
        spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);  // indices compress best as they are
        // At depth 8 an index takes one byte, so `index` already has the file's layout. Finalizing
        // writes the end marker, without which the buffer would not be a complete file.
        e = spng_encode_image(ctx.get(), index.data(), index.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    } else {
        ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        spng_set_ihdr(ctx.get(), &ihdr);
        e = spng_encode_image(ctx.get(), img.px.data(), img.px.size() * sizeof(Rgba), SPNG_FMT_PNG,
                              SPNG_ENCODE_FINALIZE);
    }
    if (e) return {};
    size_t len = 0;
    // The buffer now belongs to the caller and came from malloc, hence std::free on both ways out.
    void* buf = spng_get_png_buffer(ctx.get(), &len, &e);
    if (!buf || e) {
        std::free(buf);
        return {};
    }
    std::vector<uint8_t> out(static_cast<uint8_t*>(buf), static_cast<uint8_t*>(buf) + len);
    std::free(buf);
    return out;
}

namespace {

std::optional<std::vector<uint8_t>> read_file(const std::string& path, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    // A failed tellg gives -1 and is caught here too, before the size is used for an allocation.
    if (size < 0 || uint64_t(size) > kMaxFileBytes) {
        if (error) *error = path + ": file too large";
        return std::nullopt;
    }
    f.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file passes as an empty vector, and open_reader then reports it.
    if (size > 0 && !f.read(reinterpret_cast<char*>(bytes.data()), size)) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<Image> png_load(const std::string& path, std::string* error) {
    auto bytes = read_file(path, error);
    if (!bytes) return std::nullopt;
    // Collected apart so that the path can be put in front; read_file's own messages already name
    // it.
    std::string err;
    auto img = png_decode(*bytes, &err);
    if (!img && error) *error = path + ": " + err;
    return img;
}

std::optional<Image> png_load_cell(const std::string& path, Rect cell, std::string* error) {
    auto bytes = read_file(path, error);
    if (!bytes) return std::nullopt;
    std::string err;
    auto img = png_decode_cell(*bytes, cell, &err);
    if (!img && error) *error = path + ": " + err;
    return img;
}

std::optional<std::pair<int, int>> png_size(const std::string& path) {
    // The signature, then the header chunk: its length, "IHDR", width, height.
    static constexpr uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::ifstream f(path, std::ios::binary);
    uint8_t head[24];
    // 24 bytes are the 16 fixed ones plus width and height; a shorter file fails the read and
    // gives nothing.
    if (!f || !f.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (!std::equal(std::begin(kStart), std::end(kStart), head)) return std::nullopt;
    auto word = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    const uint32_t w = word(16), h = word(20);
    // The same limits as open_reader, applied without a libspng context. They also keep both casts
    // to int in range.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || uint64_t(w) * h > kMaxPixels) return std::nullopt;
    return std::pair{int(w), int(h)};
}

bool png_save(const std::string& path, const Image& img, std::string* error) {
    // Encoded before the file is opened, so a picture that cannot be encoded leaves an existing
    // file as it was; opening truncates it.
    std::vector<uint8_t> bytes = png_encode(img);
    if (bytes.empty()) return fail(error, path + ": empty picture");
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return fail(error, "cannot write " + path);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) return fail(error, "cannot write " + path);
    return true;
}

}  // namespace nubra::engine
