// Any bytes given to the PNG reader give a picture or a message, never a crash;
// a picture it reads survives being written and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/png.hpp"

namespace {

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// Rewrites every whole chunk's checksum, so that mutations get past the
// checksums into the decompressor and the row filters.
void repair_checksums(std::vector<uint8_t>& b) {
    size_t pos = 8;
    while (pos + 12 <= b.size()) {
        uint32_t len = uint32_t(b[pos]) << 24 | uint32_t(b[pos + 1]) << 16 | uint32_t(b[pos + 2]) << 8 | b[pos + 3];
        if (len > b.size() - pos - 12) break;
        uint32_t c = crc32(b.data() + pos + 4, size_t(len) + 4);
        size_t at = pos + 8 + len;
        for (int k = 0; k < 4; ++k) b[at + size_t(k)] = uint8_t(c >> (24 - 8 * k));
        pos = at + 4;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses: taken as it is, or with its checksums put right.
    std::vector<uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1) repair_checksums(bytes);
    std::string err;
    auto img = nubra::engine::png_decode(bytes, &err);
    if (!img) {
        if (err.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (uint64_t(img->w) * uint64_t(img->h) > (1u << 20)) return 0;  // huge round trips only slow the search
    auto again = nubra::engine::png_decode(nubra::engine::png_encode(*img));
    if (!again || !(*again == *img)) std::abort();
    return 0;
}
