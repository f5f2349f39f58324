/*
 * Fills the heap with written blocks, then frees all but the last one taken.
 */
#include "core/heap_room.hpp"

#include <cstring>

namespace nubra {

void HeapRoom::keep(size_t bytes) {
    give_back();
    top_.reset();
    // Rounded down: 40000 bytes keep 2 blocks, fewer than 16384 keep none.
    const size_t n = bytes / kBlock;
    if (n == 0) return;
    blocks_.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        blocks_.emplace_back(new char[kBlock]);
        std::memset(blocks_.back().get(), 0, kBlock);  // every page touched now
    }
}

void HeapRoom::give_back() {
    if (blocks_.empty()) return;
    top_ = std::move(blocks_.back());
    blocks_.clear();
    blocks_.shrink_to_fit();
}

}  // namespace nubra
