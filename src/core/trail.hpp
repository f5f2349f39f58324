// A path read again and again from the same root, such as the reads of every clock
// minute: while no entry of any dictionary has moved since the path was last found
// (Dict::entry_moves), the value found then is still the one at its end, and is
// taken without a step; otherwise each step is looked for at the place it had first.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/value.hpp"

namespace nubra {

class Trail {
public:
    Trail(std::initializer_list<Key> keys) : keys_(keys), at_(keys.size(), 0) {}

    // The value at the end of the path from `root`; nullptr when a step is missing.
    const Value* find(const Value& root) {
        const uint64_t moves = Dict::entry_moves();
        if (found_ && root_ == &root && moves_ == moves) return found_;
        const Value* v = &root;
        for (size_t i = 0; v && i < keys_.size(); ++i) v = v->dict().find_near(keys_[i], at_[i]);
        found_ = v;
        root_ = &root;
        moves_ = moves;
        return v;
    }
    // What the last find gave, without a look: for a reader that knows the root is
    // the same and no entry has moved since.
    const Value* last() const { return found_; }
    // The same in a record being written (the value found is the record's own).
    Value* find(Value& root) { return const_cast<Value*>(find(static_cast<const Value&>(root))); }

private:
    std::vector<Key> keys_;
    std::vector<size_t> at_;
    const Value* root_ = nullptr;
    const Value* found_ = nullptr;
    uint64_t moves_ = 0;
};

}  // namespace nubra
