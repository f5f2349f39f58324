// Fuzzes the data-table reader: any bytes in a CSV file give a table or a clear
// error, never a crash, and every cell read back is typed as the loader types it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tables.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view csv(reinterpret_cast<const char*>(data), size);
    std::string err;
    auto table = nubra::parse_table("fuzz", csv, &err);
    if (!table) {
        if (err.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (size_t r = 0; r < table->size(); ++r) {
        const nubra::Value& row = table->row(int64_t(r));
        if (!row.is_dict() || row.size() != table->columns().size()) std::abort();
        for (const auto& [k, cell] : row.dict())
            if (!(cell.is_number() || cell.is_text())) std::abort();
    }
    return 0;
}
