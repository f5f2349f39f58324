// In the test build a read of a record key that neither the record nor its default
// holds fails the running test: such a key is named wrongly in the code, or its
// default record lacks it.
#include <gtest/gtest.h>

#include "core/value.hpp"

namespace {

[[maybe_unused]] const bool installed = [] {
    nubra::set_missing_key_reporter([](const std::string& where) {
        ADD_FAILURE() << "record key " << where << " is in neither the record nor its default";
    });
    return true;
}();

}  // namespace
