// Room kept in the heap for a burst of allocations known to come, such as a save
// record decoded beside the one in memory: taken and written now, so that the pages'
// first-touch faults are paid here, then given back just before the burst, which
// finds its pages in place instead of growing the heap.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace nubra {

class HeapRoom {
public:
    HeapRoom() = default;
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;

    // Keeps about `bytes` (in blocks the allocator takes from its heap), after
    // giving back what was kept before.
    void keep(size_t bytes);
    // The room back to the allocator, but for its topmost block: held until the
    // room goes, so that the rest never joins the heap's free end, which the
    // allocator hands back to the system.
    void give_back();
    size_t kept() const { return blocks_.size() * kBlock; }

    static constexpr size_t kBlock = 16 * 1024;  // far below the allocator's own-mapping size

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::unique_ptr<char[]> top_;
};

}  // namespace nubra
