// PNG reading and writing with our own zlib stream: a full inflate (stored, fixed
// and dynamic blocks) for reading, and an LZ77 + Huffman deflate for writing.
// Every length and index read from a file is checked before it is used, so a
// damaged or hostile file gives an error message, never a crash.
#include "engine/png.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace nubra::engine {

namespace {

// Limits that keep a hostile header from asking for absurd memory.
constexpr uint32_t kMaxSide = 16384;
constexpr uint64_t kMaxPixels = uint64_t(1) << 25;  // 32 Mpx, 128 MB as RGBA
constexpr size_t kMaxFileBytes = size_t(1) << 28;

constexpr std::array<uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};

bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

// ---------------------------------------------------------------- checksums

const std::array<uint32_t, 256>& crc_table() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

uint32_t crc32_update(uint32_t crc, const uint8_t* p, size_t n) {
    const auto& t = crc_table();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const uint8_t* p, size_t n) {
    uint32_t a = 1, b = 0;
    while (n > 0) {
        size_t run = std::min<size_t>(n, 5552);  // largest run without overflow
        n -= run;
        for (size_t i = 0; i < run; ++i) {
            a += p[i];
            b += a;
        }
        p += run;
        a %= 65521;
        b %= 65521;
    }
    return (b << 16) | a;
}

uint32_t read_be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// ---------------------------------------------------------------- inflate

constexpr std::array<uint16_t, 29> kLenBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLenExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                             33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::array<uint8_t, 19> kCodeLenOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

class BitReader {
public:
    BitReader(const uint8_t* p, size_t n) : p_(p), n_(n) {}

    // Next `k` bits (k <= 24), least significant first; sets the overrun flag and
    // gives 0 when the data ends.
    uint32_t bits(int k) {
        if (!fill(k)) {
            overrun_ = true;
            return 0;
        }
        uint32_t v = uint32_t(buf_ & ((uint64_t(1) << k) - 1));
        buf_ >>= k;
        cnt_ -= k;
        return v;
    }
    // Up to `k` bits without taking them; missing bits read as 0.
    uint32_t peek(int k) {
        fill(k);
        return uint32_t(buf_ & ((uint64_t(1) << k) - 1));
    }
    int available_bits() {
        fill(32);
        return cnt_;
    }
    void drop(int k) {
        buf_ >>= k;
        cnt_ -= k;
    }
    void align_to_byte() { drop(cnt_ % 8); }
    // Whole bytes after alignment: first from the bit buffer, then the data.
    bool bytes(uint8_t* dst, size_t n) {
        while (n > 0 && cnt_ >= 8) {
            *dst++ = uint8_t(buf_ & 0xFF);
            drop(8);
            --n;
        }
        if (n > n_ - pos_) return false;
        std::memcpy(dst, p_ + pos_, n);
        pos_ += n;
        return true;
    }
    bool overrun() const { return overrun_; }

private:
    bool fill(int k) {
        while (cnt_ < k) {
            if (pos_ >= n_) return false;
            buf_ |= uint64_t(p_[pos_++]) << cnt_;
            cnt_ += 8;
        }
        return true;
    }

    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
    uint64_t buf_ = 0;
    int cnt_ = 0;
    bool overrun_ = false;
};

// Canonical Huffman decoder: a direct table for codes up to kFastBits, and the
// canonical walk for longer codes.
class HuffmanDecoder {
public:
    static constexpr int kFastBits = 9;

    // False when the lengths over-subscribe the code space. Incomplete codes are
    // accepted (a single distance code is legal); an unused pattern decodes as an error.
    bool build(const uint8_t* lengths, int n) {
        counts_.fill(0);
        for (int i = 0; i < n; ++i) counts_[lengths[i]]++;
        counts_[0] = 0;
        int left = 1;
        for (int len = 1; len <= 15; ++len) {
            left <<= 1;
            left -= counts_[len];
            if (left < 0) return false;
        }
        std::array<uint16_t, 16> offs{};
        for (int len = 1; len < 15; ++len) offs[len + 1] = uint16_t(offs[len] + counts_[len]);
        for (int i = 0; i < n; ++i)
            if (lengths[i] != 0) symbols_[offs[lengths[i]]++] = uint16_t(i);
        // Fast table: for each code of length <= kFastBits, fill every entry whose
        // low bits (the code reversed) match.
        fast_.fill(0);
        int code = 0, index = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int k = 0; k < counts_[len]; ++k) {
                int rev = 0;
                for (int b = 0; b < len; ++b) rev |= ((code >> b) & 1) << (len - 1 - b);
                for (int fill = rev; fill < (1 << kFastBits); fill += (1 << len))
                    fast_[size_t(fill)] = uint16_t((symbols_[size_t(index)] << 4) | len);
                ++code;
                ++index;
            }
            code <<= 1;
        }
        return true;
    }

    // The next symbol, or -1 on a code that is not in the table or on missing data.
    int decode(BitReader& br) const {
        int avail = br.available_bits();
        uint32_t look = br.peek(15);  // missing bits read as 0 and are caught by `avail`
        uint16_t e = fast_[look & ((1u << kFastBits) - 1)];
        if (e != 0) {
            int len = e & 15;
            if (len > avail) return -1;
            br.drop(len);
            return e >> 4;
        }
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= 15; ++len) {
            code |= int((look >> (len - 1)) & 1);
            int count = counts_[size_t(len)];
            if (code - first < count) {
                if (len > avail) return -1;
                br.drop(len);
                return symbols_[size_t(index + (code - first))];
            }
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<uint16_t, 16> counts_{};
    std::array<uint16_t, 320> symbols_{};
    std::array<uint16_t, 1 << kFastBits> fast_{};
};

// Inflates a raw deflate stream; the output may not grow beyond `max_out`.
bool inflate_raw(BitReader& br, std::vector<uint8_t>& out, size_t max_out, std::string* error) {
    HuffmanDecoder lit, dist;
    bool last = false;
    while (!last) {
        last = br.bits(1) != 0;
        uint32_t type = br.bits(2);
        if (br.overrun()) return fail(error, "compressed data ends early");
        if (type == 0) {
            br.align_to_byte();
            uint8_t hdr[4];
            if (!br.bytes(hdr, 4)) return fail(error, "compressed data ends early");
            uint16_t len = uint16_t(hdr[0] | (hdr[1] << 8));
            uint16_t nlen = uint16_t(hdr[2] | (hdr[3] << 8));
            if (uint16_t(~nlen) != len) return fail(error, "stored block length is damaged");
            if (out.size() + len > max_out) return fail(error, "image data longer than the picture");
            size_t at = out.size();
            out.resize(at + len);
            if (!br.bytes(out.data() + at, len)) return fail(error, "compressed data ends early");
            continue;
        }
        if (type == 3) return fail(error, "invalid compressed block type");
        if (type == 1) {
            std::array<uint8_t, 288> l{};
            for (int i = 0; i < 144; ++i) l[size_t(i)] = 8;
            for (int i = 144; i < 256; ++i) l[size_t(i)] = 9;
            for (int i = 256; i < 280; ++i) l[size_t(i)] = 7;
            for (int i = 280; i < 288; ++i) l[size_t(i)] = 8;
            lit.build(l.data(), 288);
            std::array<uint8_t, 30> d{};
            d.fill(5);
            dist.build(d.data(), 30);
        } else {
            int hlit = int(br.bits(5)) + 257;
            int hdist = int(br.bits(5)) + 1;
            int hclen = int(br.bits(4)) + 4;
            if (br.overrun()) return fail(error, "compressed data ends early");
            if (hlit > 286 || hdist > 30) return fail(error, "bad code counts in a compressed block");
            std::array<uint8_t, 19> cl{};
            for (int i = 0; i < hclen; ++i) cl[kCodeLenOrder[size_t(i)]] = uint8_t(br.bits(3));
            if (br.overrun()) return fail(error, "compressed data ends early");
            HuffmanDecoder clh;
            if (!clh.build(cl.data(), 19)) return fail(error, "bad code length code");
            std::array<uint8_t, 320> lens{};
            int n = 0;
            while (n < hlit + hdist) {
                int sym = clh.decode(br);
                if (sym < 0) return fail(error, "bad code length in a compressed block");
                if (sym < 16) {
                    lens[size_t(n++)] = uint8_t(sym);
                    continue;
                }
                int rep = 0;
                uint8_t val = 0;
                if (sym == 16) {
                    if (n == 0) return fail(error, "repeat with no previous length");
                    val = lens[size_t(n - 1)];
                    rep = 3 + int(br.bits(2));
                } else if (sym == 17) {
                    rep = 3 + int(br.bits(3));
                } else {
                    rep = 11 + int(br.bits(7));
                }
                if (br.overrun()) return fail(error, "compressed data ends early");
                if (n + rep > hlit + hdist) return fail(error, "code lengths overflow");
                while (rep-- > 0) lens[size_t(n++)] = val;
            }
            if (lens[256] == 0) return fail(error, "block without an end code");
            if (!lit.build(lens.data(), hlit)) return fail(error, "bad literal code");
            if (!dist.build(lens.data() + hlit, hdist)) return fail(error, "bad distance code");
        }
        for (;;) {
            int sym = lit.decode(br);
            if (sym < 0) return fail(error, "bad code in compressed data");
            if (sym < 256) {
                if (out.size() >= max_out) return fail(error, "image data longer than the picture");
                out.push_back(uint8_t(sym));
                continue;
            }
            if (sym == 256) break;
            sym -= 257;
            if (sym >= 29) return fail(error, "bad length code");
            size_t len = kLenBase[size_t(sym)] + br.bits(kLenExtra[size_t(sym)]);
            int ds = dist.decode(br);
            if (ds < 0 || ds >= 30) return fail(error, "bad distance code in compressed data");
            size_t d = kDistBase[size_t(ds)] + br.bits(kDistExtra[size_t(ds)]);
            if (br.overrun()) return fail(error, "compressed data ends early");
            if (d > out.size()) return fail(error, "distance reaches before the start");
            if (out.size() + len > max_out) return fail(error, "image data longer than the picture");
            size_t from = out.size() - d;
            for (size_t i = 0; i < len; ++i) out.push_back(out[from + i]);
        }
    }
    return true;
}

bool zlib_inflate(const uint8_t* p, size_t n, std::vector<uint8_t>& out, size_t max_out, std::string* error) {
    if (n < 6) return fail(error, "compressed data too short");
    uint8_t cmf = p[0], flg = p[1];
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7) return fail(error, "not a deflate stream");
    if (((uint32_t(cmf) << 8) | flg) % 31 != 0) return fail(error, "damaged compressed stream header");
    if (flg & 0x20) return fail(error, "compressed stream asks for a preset dictionary");
    BitReader br(p + 2, n - 2);
    if (!inflate_raw(br, out, max_out, error)) return false;
    br.align_to_byte();
    uint8_t tail[4];
    if (!br.bytes(tail, 4)) return fail(error, "compressed stream has no checksum");
    if (read_be32(tail) != adler32(out.data(), out.size())) return fail(error, "compressed data checksum mismatch");
    return true;
}

// ---------------------------------------------------------------- deflate

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // `v` holds `n` bits (n <= 32), least significant first.
    void put(uint32_t v, int n) {
        buf_ |= uint64_t(v) << cnt_;
        cnt_ += n;
        while (cnt_ >= 8) {
            out_.push_back(uint8_t(buf_));
            buf_ >>= 8;
            cnt_ -= 8;
        }
    }
    // Huffman codes go out most significant bit first.
    void put_code(uint32_t code, int len) {
        uint32_t rev = 0;
        for (int i = 0; i < len; ++i) rev |= ((code >> i) & 1) << (len - 1 - i);
        put(rev, len);
    }
    void flush_byte() {
        if (cnt_ > 0) put(0, 8 - cnt_);
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t buf_ = 0;
    int cnt_ = 0;
};

// A literal (len == 0) or a match of `len` bytes at distance `dist`.
struct Token {
    uint16_t len;
    uint16_t lit_or_dist;
};

int length_code(int len) {  // 3..258 -> 0..28
    int c = 0;
    while (c < 28 && kLenBase[size_t(c + 1)] <= len) ++c;
    return c;
}

int dist_code(int d) {  // 1..32768 -> 0..29
    int c = 0;
    while (c < 29 && kDistBase[size_t(c + 1)] <= d) ++c;
    return c;
}

// Code lengths limited to `limit` bits for the given symbol frequencies.
std::vector<uint8_t> huffman_lengths(const std::vector<uint32_t>& freq, int limit) {
    size_t n = freq.size();
    std::vector<uint8_t> lens(n, 0);
    struct Node {
        uint64_t w;
        int left, right, sym;
    };
    std::vector<Node> nodes;
    std::vector<int> live;
    for (size_t i = 0; i < n; ++i)
        if (freq[i] > 0) {
            nodes.push_back({freq[i], -1, -1, int(i)});
            live.push_back(int(nodes.size() - 1));
        }
    if (live.empty()) return lens;
    if (live.size() == 1) {
        lens[size_t(nodes[size_t(live[0])].sym)] = 1;
        return lens;
    }
    // Ties broken by node index so the result does not depend on the sort.
    auto heavier = [&](int a, int b) {
        if (nodes[size_t(a)].w != nodes[size_t(b)].w) return nodes[size_t(a)].w > nodes[size_t(b)].w;
        return a > b;
    };
    std::make_heap(live.begin(), live.end(), heavier);
    while (live.size() > 1) {
        std::pop_heap(live.begin(), live.end(), heavier);
        int a = live.back();
        live.pop_back();
        std::pop_heap(live.begin(), live.end(), heavier);
        int b = live.back();
        live.pop_back();
        nodes.push_back({nodes[size_t(a)].w + nodes[size_t(b)].w, a, b, -1});
        live.push_back(int(nodes.size() - 1));
        std::push_heap(live.begin(), live.end(), heavier);
    }
    // Depths by walking the tree from the root.
    std::vector<std::pair<int, int>> stack{{live[0], 0}};
    while (!stack.empty()) {
        auto [i, depth] = stack.back();
        stack.pop_back();
        const Node& nd = nodes[size_t(i)];
        if (nd.sym >= 0) {
            lens[size_t(nd.sym)] = uint8_t(std::min(depth, 255));
        } else {
            stack.push_back({nd.left, depth + 1});
            stack.push_back({nd.right, depth + 1});
        }
    }
    // Clamp to the limit, then lengthen the longest codes still below it until
    // the code space is no longer over-subscribed.
    uint64_t kraft = 0;
    const uint64_t full = uint64_t(1) << limit;
    for (auto& l : lens)
        if (l > 0) {
            if (l > limit) l = uint8_t(limit);
            kraft += uint64_t(1) << (limit - l);
        }
    while (kraft > full) {
        int best = -1;
        for (size_t i = 0; i < n; ++i)
            if (lens[i] > 0 && lens[i] < limit && (best < 0 || lens[i] > lens[size_t(best)])) best = int(i);
        if (best < 0) break;  // cannot happen for limit >= log2(symbols)
        kraft -= uint64_t(1) << (limit - lens[size_t(best)] - 1);
        lens[size_t(best)]++;
    }
    // Readers reject incomplete codes, so give back any code space left over by
    // shortening the longest codes.
    while (kraft < full) {
        int best = -1;
        for (size_t i = 0; i < n; ++i)
            if (lens[i] > 1 && kraft + (uint64_t(1) << (limit - lens[i])) <= full &&
                (best < 0 || lens[i] > lens[size_t(best)]))
                best = int(i);
        if (best < 0) break;
        kraft += uint64_t(1) << (limit - lens[size_t(best)]);
        lens[size_t(best)]--;
    }
    return lens;
}

std::vector<uint32_t> canonical_codes(const std::vector<uint8_t>& lens) {
    std::array<uint32_t, 16> count{}, next{};
    for (auto l : lens) count[l]++;
    count[0] = 0;
    uint32_t code = 0;
    for (int b = 1; b < 16; ++b) {
        code = (code + count[size_t(b - 1)]) << 1;
        next[size_t(b)] = code;
    }
    std::vector<uint32_t> codes(lens.size(), 0);
    for (size_t i = 0; i < lens.size(); ++i)
        if (lens[i] != 0) codes[i] = next[lens[i]]++;
    return codes;
}

// LZ77 over the whole input with hash chains and one step of lazy matching.
std::vector<Token> lz77(const uint8_t* data, size_t n) {
    constexpr size_t kWindow = 32768;
    constexpr int kHashBits = 15;
    constexpr int kMaxChain = 48;
    constexpr size_t kNice = 128;
    std::vector<int32_t> head(size_t(1) << kHashBits, -1);
    std::vector<int32_t> prev(kWindow, -1);
    std::vector<Token> tokens;
    tokens.reserve(n / 2 + 16);
    auto hash_at = [&](size_t i) {
        uint32_t h = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        return (h * 2654435761u) >> (32 - kHashBits);
    };
    auto insert = [&](size_t i) {
        if (i + 2 >= n) return;
        uint32_t h = hash_at(i);
        prev[i % kWindow] = head[h];
        head[h] = int32_t(i);
    };
    auto longest = [&](size_t i, size_t& best_dist) {
        size_t best = 0;
        if (i + 2 >= n) return best;
        size_t maxlen = std::min<size_t>(258, n - i);
        int32_t cand = head[hash_at(i)];
        int chain = kMaxChain;
        while (cand >= 0 && chain-- > 0) {
            size_t c = size_t(cand);
            if (i - c > kWindow - 1) break;
            if (data[c + best] == data[i + best]) {
                size_t l = 0;
                // Eight bytes at a time while both runs have them.
                while (l + 8 <= maxlen) {
                    uint64_t a, b;
                    std::memcpy(&a, data + c + l, 8);
                    std::memcpy(&b, data + i + l, 8);
                    if (a != b) break;
                    l += 8;
                }
                while (l < maxlen && data[c + l] == data[i + l]) ++l;
                if (l > best) {
                    best = l;
                    best_dist = i - c;
                    if (l >= kNice || l == maxlen) break;
                }
            }
            int32_t p = prev[c % kWindow];
            if (p >= cand) break;  // the slot was reused by a newer position
            cand = p;
        }
        return best >= 3 ? best : 0;
    };
    size_t i = 0;
    while (i < n) {
        size_t dist = 0;
        size_t len = longest(i, dist);
        insert(i);
        if (len > 0 && len < 32 && i + 1 < n) {
            // Lazy step: when a longer match starts one byte on, this byte goes out
            // as a literal and the next round takes that match.
            size_t dist2 = 0;
            if (longest(i + 1, dist2) > len) {
                tokens.push_back({0, data[i]});
                ++i;
                continue;
            }
        }
        if (len > 0) {
            tokens.push_back({uint16_t(len), uint16_t(dist)});
            // Long matches are runs: hashing every byte of them buys nothing.
            if (len <= 32) {
                for (size_t k = 1; k < len; ++k) insert(i + k);
            } else {
                for (size_t k = 1; k < 4; ++k) insert(i + k);
                for (size_t k = len - 3; k < len; ++k) insert(i + k);
            }
            i += len;
        } else {
            tokens.push_back({0, data[i]});
            ++i;
        }
    }
    return tokens;
}

void write_block(BitWriter& bw, const Token* t, size_t count, bool last) {
    std::vector<uint32_t> lf(286, 0), df(30, 0);
    for (size_t i = 0; i < count; ++i) {
        if (t[i].len == 0) {
            lf[t[i].lit_or_dist]++;
        } else {
            lf[size_t(257 + length_code(t[i].len))]++;
            df[size_t(dist_code(t[i].lit_or_dist))]++;
        }
    }
    lf[256] = 1;
    std::vector<uint8_t> ll = huffman_lengths(lf, 15);
    std::vector<uint8_t> dl = huffman_lengths(df, 15);
    // At least one distance code, as some readers insist on it.
    if (std::all_of(dl.begin(), dl.end(), [](uint8_t l) { return l == 0; })) dl[0] = 1;
    int hlit = 286;
    while (hlit > 257 && ll[size_t(hlit - 1)] == 0) --hlit;
    int hdist = 30;
    while (hdist > 1 && dl[size_t(hdist - 1)] == 0) --hdist;

    // Run-length code the two length lists together.
    std::vector<uint8_t> all(ll.begin(), ll.begin() + hlit);
    all.insert(all.end(), dl.begin(), dl.begin() + hdist);
    struct Rle {
        uint8_t sym, extra;
    };
    std::vector<Rle> rle;
    for (size_t i = 0; i < all.size();) {
        size_t run = 1;
        while (i + run < all.size() && all[i + run] == all[i]) ++run;
        uint8_t v = all[i];
        size_t left = run;
        if (v == 0) {
            while (left >= 11) {
                size_t r = std::min<size_t>(left, 138);
                rle.push_back({18, uint8_t(r - 11)});
                left -= r;
            }
            if (left >= 3) {
                rle.push_back({17, uint8_t(left - 3)});
                left = 0;
            }
        } else {
            rle.push_back({v, 0});
            --left;
            while (left >= 3) {
                size_t r = std::min<size_t>(left, 6);
                rle.push_back({16, uint8_t(r - 3)});
                left -= r;
            }
        }
        while (left-- > 0) rle.push_back({v, 0});
        i += run;
    }
    std::vector<uint32_t> cf(19, 0);
    for (auto& r : rle) cf[r.sym]++;
    std::vector<uint8_t> cll = huffman_lengths(cf, 7);
    int hclen = 19;
    while (hclen > 4 && cll[kCodeLenOrder[size_t(hclen - 1)]] == 0) --hclen;

    // Size of the dynamic block against the fixed one; the cheaper goes out.
    auto fixed_len = [](int sym) { return sym < 144 ? 8 : sym < 256 ? 9 : sym < 280 ? 7 : 8; };
    uint64_t dyn_bits = 5 + 5 + 4 + 3 * uint64_t(hclen), fix_bits = 0;
    for (auto& r : rle) dyn_bits += cll[r.sym] + (r.sym == 16 ? 2 : r.sym == 17 ? 3 : r.sym == 18 ? 7 : 0);
    for (size_t s = 0; s < 286; ++s) {
        dyn_bits += uint64_t(lf[s]) * ll[s];
        fix_bits += uint64_t(lf[s]) * uint64_t(fixed_len(int(s)));
        if (s >= 257) {
            uint64_t extra = uint64_t(lf[s]) * kLenExtra[s - 257];
            dyn_bits += extra;
            fix_bits += extra;
        }
    }
    for (size_t s = 0; s < 30; ++s) {
        dyn_bits += uint64_t(df[s]) * (dl[s] + kDistExtra[s]);
        fix_bits += uint64_t(df[s]) * (5 + kDistExtra[s]);
    }
    bool use_fixed = fix_bits <= dyn_bits;

    bw.put(last ? 1 : 0, 1);
    std::vector<uint8_t> fl, fd;
    if (use_fixed) {
        bw.put(1, 2);
        fl.resize(288);
        for (int s = 0; s < 288; ++s) fl[size_t(s)] = uint8_t(fixed_len(s));
        fd.assign(30, 5);
    } else {
        bw.put(2, 2);
        bw.put(uint32_t(hlit - 257), 5);
        bw.put(uint32_t(hdist - 1), 5);
        bw.put(uint32_t(hclen - 4), 4);
        for (int i = 0; i < hclen; ++i) bw.put(cll[kCodeLenOrder[size_t(i)]], 3);
        std::vector<uint32_t> cc = canonical_codes(cll);
        for (auto& r : rle) {
            bw.put_code(cc[r.sym], cll[r.sym]);
            if (r.sym == 16) bw.put(r.extra, 2);
            if (r.sym == 17) bw.put(r.extra, 3);
            if (r.sym == 18) bw.put(r.extra, 7);
        }
        fl = ll;
        fd = dl;
    }
    std::vector<uint32_t> lc = canonical_codes(fl), dc = canonical_codes(fd);
    for (size_t i = 0; i < count; ++i) {
        if (t[i].len == 0) {
            bw.put_code(lc[t[i].lit_or_dist], fl[t[i].lit_or_dist]);
        } else {
            int c = length_code(t[i].len);
            bw.put_code(lc[size_t(257 + c)], fl[size_t(257 + c)]);
            bw.put(uint32_t(t[i].len - kLenBase[size_t(c)]), kLenExtra[size_t(c)]);
            int d = dist_code(t[i].lit_or_dist);
            bw.put_code(dc[size_t(d)], fd[size_t(d)]);
            bw.put(uint32_t(t[i].lit_or_dist - kDistBase[size_t(d)]), kDistExtra[size_t(d)]);
        }
    }
    bw.put_code(lc[256], fl[256]);
}

std::vector<uint8_t> zlib_deflate(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out{0x78, 0xDA};
    std::vector<Token> tokens = lz77(data.data(), data.size());
    BitWriter bw(out);
    constexpr size_t kBlockTokens = 1 << 15;
    if (tokens.empty()) {
        write_block(bw, nullptr, 0, true);
    } else {
        for (size_t at = 0; at < tokens.size(); at += kBlockTokens) {
            size_t count = std::min(kBlockTokens, tokens.size() - at);
            write_block(bw, tokens.data() + at, count, at + count == tokens.size());
        }
    }
    bw.flush_byte();
    put_be32(out, adler32(data.data(), data.size()));
    return out;
}

// ---------------------------------------------------------------- filters

uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    if (pb <= pc) return uint8_t(b);
    return uint8_t(c);
}

// Undoes the row filters in place; `bpp` is bytes per complete pixel (at least 1).
bool unfilter(std::vector<uint8_t>& raw, size_t rows, size_t rowbytes, size_t bpp, std::string* error) {
    std::vector<uint8_t> zero(rowbytes, 0);
    for (size_t y = 0; y < rows; ++y) {
        uint8_t* line = raw.data() + y * (rowbytes + 1);
        uint8_t ft = line[0];
        uint8_t* cur = line + 1;
        const uint8_t* up = y == 0 ? zero.data() : raw.data() + (y - 1) * (rowbytes + 1) + 1;
        switch (ft) {
            case 0: break;
            case 1:
                for (size_t i = bpp; i < rowbytes; ++i) cur[i] = uint8_t(cur[i] + cur[i - bpp]);
                break;
            case 2:
                for (size_t i = 0; i < rowbytes; ++i) cur[i] = uint8_t(cur[i] + up[i]);
                break;
            case 3:
                for (size_t i = 0; i < rowbytes; ++i) {
                    int left = i >= bpp ? cur[i - bpp] : 0;
                    cur[i] = uint8_t(cur[i] + ((left + up[i]) >> 1));
                }
                break;
            case 4:
                for (size_t i = 0; i < rowbytes; ++i) {
                    int left = i >= bpp ? cur[i - bpp] : 0;
                    int ul = i >= bpp ? up[i - bpp] : 0;
                    cur[i] = uint8_t(cur[i] + paeth(left, up[i], ul));
                }
                break;
            default: return fail(error, "unknown row filter " + std::to_string(ft));
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- decode

std::optional<Image> png_decode(std::span<const uint8_t> bytes, std::string* error) {
    auto bad = [&](const std::string& msg) -> std::optional<Image> {
        if (error) *error = msg;
        return std::nullopt;
    };
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return bad("not a PNG file");
    size_t pos = kSignature.size();
    uint32_t w = 0, h = 0;
    int depth = 0, ctype = -1;
    bool have_header = false, have_end = false;
    std::array<Rgba, 256> palette{};
    size_t palette_size = 0;
    bool have_key = false;
    std::array<uint16_t, 3> key{};  // transparent grey or RGB sample values
    std::vector<uint8_t> idat;
    bool idat_done = false, in_idat = false;

    while (pos < bytes.size()) {
        if (bytes.size() - pos < 12) return bad("chunk cut short");
        uint32_t len = read_be32(bytes.data() + pos);
        if (len > 0x7FFFFFFFu || len > bytes.size() - pos - 12) return bad("chunk length beyond the file");
        const uint8_t* type = bytes.data() + pos + 4;
        const uint8_t* data = type + 4;
        uint32_t crc = read_be32(data + len);
        if (crc32_update(0, type, size_t(len) + 4) != crc) return bad("chunk checksum mismatch");
        std::string name(reinterpret_cast<const char*>(type), 4);
        pos += size_t(len) + 12;
        bool is_idat = name == "IDAT";
        if (in_idat && !is_idat) idat_done = true;
        in_idat = is_idat;

        if (!have_header) {
            if (name != "IHDR" || len != 13) return bad("missing picture header");
            w = read_be32(data);
            h = read_be32(data + 4);
            depth = data[8];
            ctype = data[9];
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || uint64_t(w) * h > kMaxPixels)
                return bad("picture size out of range");
            if (data[10] != 0 || data[11] != 0) return bad("unknown compression or filter method");
            if (data[12] != 0) return bad("interlaced pictures are not supported");
            bool ok = false;
            switch (ctype) {
                case 0: ok = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16; break;
                case 3: ok = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
                case 2:
                case 4:
                case 6: ok = depth == 8 || depth == 16; break;
                default: ok = false;
            }
            if (!ok) return bad("unsupported colour type or bit depth");
            have_header = true;
            continue;
        }
        if (name == "IHDR") return bad("second picture header");
        if (name == "PLTE") {
            if (len % 3 != 0 || len / 3 > 256 || len == 0) return bad("bad palette");
            palette_size = len / 3;
            for (size_t i = 0; i < palette_size; ++i)
                palette[i] = Rgba{data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
        } else if (name == "tRNS") {
            if (ctype == 3) {
                if (len > palette_size) return bad("transparency longer than the palette");
                for (size_t i = 0; i < len; ++i) palette[i].a = data[i];
            } else if (ctype == 0) {
                if (len != 2) return bad("bad transparency");
                key[0] = uint16_t((data[0] << 8) | data[1]);
                have_key = true;
            } else if (ctype == 2) {
                if (len != 6) return bad("bad transparency");
                for (int i = 0; i < 3; ++i) key[size_t(i)] = uint16_t((data[2 * i] << 8) | data[2 * i + 1]);
                have_key = true;
            }
        } else if (is_idat) {
            if (idat_done) return bad("picture data split by other chunks");
            if (idat.size() + len > kMaxFileBytes) return bad("picture data too large");
            idat.insert(idat.end(), data, data + len);
        } else if (name == "IEND") {
            have_end = true;
            break;
        } else if ((type[0] & 0x20) == 0) {
            return bad("unknown critical chunk " + name);
        }
    }
    if (!have_header) return bad("missing picture header");
    if (!have_end) return bad("file ends before its end marker");
    if (idat.empty()) return bad("no picture data");
    if (ctype == 3 && palette_size == 0) return bad("palette picture without a palette");

    int channels = ctype == 0 ? 1 : ctype == 2 ? 3 : ctype == 3 ? 1 : ctype == 4 ? 2 : 4;
    size_t bits_per_pixel = size_t(channels) * size_t(depth);
    size_t rowbytes = (size_t(w) * bits_per_pixel + 7) / 8;
    size_t bpp = std::max<size_t>(1, bits_per_pixel / 8);
    size_t expected = size_t(h) * (rowbytes + 1);
    std::vector<uint8_t> raw;
    raw.reserve(expected);
    std::string zerr;
    if (!zlib_inflate(idat.data(), idat.size(), raw, expected, &zerr)) return bad(zerr);
    if (raw.size() != expected) return bad("picture data shorter than the picture");
    if (!unfilter(raw, h, rowbytes, bpp, &zerr)) return bad(zerr);

    Image img(static_cast<int>(w), static_cast<int>(h));
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + y * (rowbytes + 1) + 1;
        for (size_t x = 0; x < w; ++x) {
            Rgba& px = img.px[y * w + x];
            auto sample = [&](size_t index) -> uint16_t {  // the index-th sample of the row
                if (depth == 16) return uint16_t((row[2 * index] << 8) | row[2 * index + 1]);
                if (depth == 8) return row[index];
                size_t bit = index * size_t(depth);
                int shift = 8 - depth - int(bit % 8);
                return uint16_t((row[bit / 8] >> shift) & ((1 << depth) - 1));
            };
            auto to8 = [&](uint16_t v) -> uint8_t {
                if (depth == 16) return uint8_t(v >> 8);
                if (depth == 8) return uint8_t(v);
                return uint8_t(v * 255 / ((1 << depth) - 1));
            };
            switch (ctype) {
                case 0: {
                    uint16_t g = sample(x);
                    uint8_t v = to8(g);
                    px = Rgba{v, v, v, uint8_t(have_key && g == key[0] ? 0 : 255)};
                    break;
                }
                case 2: {
                    uint16_t r = sample(3 * x), g = sample(3 * x + 1), b = sample(3 * x + 2);
                    bool clear = have_key && r == key[0] && g == key[1] && b == key[2];
                    px = Rgba{to8(r), to8(g), to8(b), uint8_t(clear ? 0 : 255)};
                    break;
                }
                case 3: {
                    uint16_t i = sample(x);
                    if (i >= palette_size) return bad("palette index out of range");
                    px = palette[i];
                    break;
                }
                case 4: {
                    uint8_t v = to8(sample(2 * x));
                    px = Rgba{v, v, v, to8(sample(2 * x + 1))};
                    break;
                }
                default:
                    px = Rgba{to8(sample(4 * x)), to8(sample(4 * x + 1)), to8(sample(4 * x + 2)),
                              to8(sample(4 * x + 3))};
            }
        }
    }
    return img;
}

// ---------------------------------------------------------------- encode

namespace {

// The picture's colours in order of first appearance, or nothing when there are
// more than 256 of them.
std::optional<std::vector<Rgba>> small_palette(const Image& img) {
    constexpr size_t kSlots = 1024;  // open addressing, well over 256 entries
    std::array<uint32_t, kSlots> keys{};
    std::array<bool, kSlots> used{};
    std::vector<Rgba> colours;
    for (const Rgba& p : img.px) {
        uint32_t k = uint32_t(p.r) | uint32_t(p.g) << 8 | uint32_t(p.b) << 16 | uint32_t(p.a) << 24;
        size_t h = (k * 2654435761u) >> 22;
        while (used[h] && keys[h] != k) h = (h + 1) & (kSlots - 1);
        if (used[h]) continue;
        if (colours.size() == 256) return std::nullopt;
        used[h] = true;
        keys[h] = k;
        colours.push_back(p);
    }
    return colours;
}

std::vector<uint8_t> png_file(uint32_t w, uint32_t h, uint8_t ctype, const std::vector<Rgba>* palette,
                              const std::vector<uint8_t>& filtered) {
    std::vector<uint8_t> z = zlib_deflate(filtered);
    std::vector<uint8_t> out(kSignature.begin(), kSignature.end());
    auto chunk = [&](const char* name, const uint8_t* data, size_t len) {
        put_be32(out, uint32_t(len));
        size_t at = out.size();
        out.insert(out.end(), name, name + 4);
        if (len > 0) out.insert(out.end(), data, data + len);
        put_be32(out, crc32_update(0, out.data() + at, len + 4));
    };
    std::vector<uint8_t> ihdr;
    put_be32(ihdr, w);
    put_be32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, ctype, 0, 0, 0});
    chunk("IHDR", ihdr.data(), ihdr.size());
    if (palette) {
        std::vector<uint8_t> plte, trns;
        for (const Rgba& c : *palette) plte.insert(plte.end(), {c.r, c.g, c.b});
        size_t last_clear = 0;
        for (size_t i = 0; i < palette->size(); ++i)
            if ((*palette)[i].a != 255) last_clear = i + 1;
        for (size_t i = 0; i < last_clear; ++i) trns.push_back((*palette)[i].a);
        chunk("PLTE", plte.data(), plte.size());
        if (!trns.empty()) chunk("tRNS", trns.data(), trns.size());
    }
    constexpr size_t kIdatMax = size_t(1) << 20;
    for (size_t at = 0; at < z.size(); at += kIdatMax) chunk("IDAT", z.data() + at, std::min(kIdatMax, z.size() - at));
    chunk("IEND", nullptr, 0);
    return out;
}

}  // namespace

std::vector<uint8_t> png_encode(const Image& img) {
    if (img.empty() || img.px.size() != size_t(img.w) * size_t(img.h)) return {};
    const size_t w = size_t(img.w), h = size_t(img.h);

    // Drawn art rarely has more than 256 colours: then an indexed picture, a
    // quarter of the data, decodes to exactly the same pixels.
    if (auto palette = small_palette(img)) {
        std::vector<uint8_t> filtered;
        filtered.reserve(h * (w + 1));
        // Index lookup through a sorted copy: deterministic and quick enough.
        std::vector<std::pair<uint32_t, uint8_t>> sorted;
        for (size_t i = 0; i < palette->size(); ++i) {
            const Rgba& c = (*palette)[i];
            sorted.push_back(
                {uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24, uint8_t(i)});
        }
        std::sort(sorted.begin(), sorted.end());
        uint32_t last_key = 0;
        uint8_t last_index = 0;
        bool have_last = false;
        for (size_t y = 0; y < h; ++y) {
            filtered.push_back(0);  // palette rows compress best unfiltered
            for (size_t x = 0; x < w; ++x) {
                const Rgba& p = img.px[y * w + x];
                uint32_t k = uint32_t(p.r) | uint32_t(p.g) << 8 | uint32_t(p.b) << 16 | uint32_t(p.a) << 24;
                if (!have_last || k != last_key) {
                    auto it = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(k, uint8_t(0)));
                    last_key = k;
                    last_index = it->second;
                    have_last = true;
                }
                filtered.push_back(last_index);
            }
        }
        return png_file(uint32_t(w), uint32_t(h), 3, &*palette, filtered);
    }

    const size_t rowbytes = w * 4;
    // Each row takes the filter whose output has the smallest sum of magnitudes.
    std::vector<uint8_t> filtered;
    filtered.reserve(h * (rowbytes + 1));
    std::vector<uint8_t> prev(rowbytes, 0), cur(rowbytes), trial(rowbytes), best(rowbytes);
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            const Rgba& p = img.px[y * w + x];
            cur[4 * x] = p.r;
            cur[4 * x + 1] = p.g;
            cur[4 * x + 2] = p.b;
            cur[4 * x + 3] = p.a;
        }
        // Filters in order of cost; a trial stops as soon as it cannot win.
        uint64_t best_score = UINT64_MAX;
        uint8_t best_type = 0;
        for (uint8_t ft = 0; ft <= 4 && best_score > 0; ++ft) {
            uint64_t score = 0;
            uint8_t* t = trial.data();
            const uint8_t* c = cur.data();
            const uint8_t* u = prev.data();
            auto add = [&](size_t i, int pred) {
                uint8_t v = uint8_t(c[i] - pred);
                t[i] = v;
                score += v < 128 ? v : 256 - v;
            };
            size_t i = 0;
            switch (ft) {
                case 0:
                    for (; i < rowbytes && score < best_score; ++i) add(i, 0);
                    break;
                case 1:
                    for (; i < 4; ++i) add(i, 0);
                    for (; i < rowbytes && score < best_score; ++i) add(i, c[i - 4]);
                    break;
                case 2:
                    for (; i < rowbytes && score < best_score; ++i) add(i, u[i]);
                    break;
                case 3:
                    for (; i < 4; ++i) add(i, u[i] >> 1);
                    for (; i < rowbytes && score < best_score; ++i) add(i, (c[i - 4] + u[i]) >> 1);
                    break;
                default:
                    for (; i < 4; ++i) add(i, u[i]);
                    for (; i < rowbytes && score < best_score; ++i) add(i, paeth(c[i - 4], u[i], u[i - 4]));
            }
            if (i == rowbytes && score < best_score) {
                best_score = score;
                best_type = ft;
                best.swap(trial);
            }
        }
        filtered.push_back(best_type);
        filtered.insert(filtered.end(), best.begin(), best.end());
        prev.swap(cur);
    }
    return png_file(uint32_t(w), uint32_t(h), 6, nullptr, filtered);
}

// ---------------------------------------------------------------- files

std::optional<Image> png_load(const std::string& path, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    if (size < 0 || uint64_t(size) > kMaxFileBytes) {
        if (error) *error = path + ": file too large";
        return std::nullopt;
    }
    f.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !f.read(reinterpret_cast<char*>(bytes.data()), size)) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::string err;
    auto img = png_decode(bytes, &err);
    if (!img && error) *error = path + ": " + err;
    return img;
}

bool png_save(const std::string& path, const Image& img, std::string* error) {
    std::vector<uint8_t> bytes = png_encode(img);
    if (bytes.empty()) return fail(error, path + ": empty picture");
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return fail(error, "cannot write " + path);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) return fail(error, "cannot write " + path);
    return true;
}

}  // namespace nubra::engine
