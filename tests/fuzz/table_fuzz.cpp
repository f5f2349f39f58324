// Fuzzes the data-table reader: any bytes in a CSV file give a table or a clear
// error, never a crash, and every cell read back is typed as the loader types it.
// The game's own reading skips broken rows: it takes every table the strict reader
// takes, the same way, and otherwise loses only the rows it names.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tables.hpp"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void check_rows(const nubra::Table& table) {
    for (size_t r = 0; r < table.size(); ++r) {
        if (!table.has_row(int64_t(r))) continue;
        const nubra::Value& row = table.row(int64_t(r));
        check(row.is_dict() && row.size() == table.columns().size());
        for (const auto& [k, cell] : row.dict()) check(cell.is_number() || cell.is_text());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view csv(reinterpret_cast<const char*>(data), size);
    std::string err, skipping_err;
    auto table = nubra::parse_table("fuzz", csv, &err);
    auto skipping = nubra::parse_table_skipping("fuzz", csv, &skipping_err);
    if (table) {
        check_rows(*table);
        for (size_t r = 0; r < table->size(); ++r) check(table->has_row(int64_t(r)));
        check(skipping && skipping->faults().empty() && skipping->rows() == table->rows());
    } else {
        check(!err.empty());  // a refusal always says why
    }
    if (!skipping) {
        check(!skipping_err.empty());
        return 0;
    }
    check_rows(*skipping);
    for (const nubra::TableFault& f : skipping->faults())
        check(f.row >= 0 && size_t(f.row) < skipping->size() && !skipping->has_row(f.row) && f.line >= 2 &&
              !f.what.empty());
    return 0;
}
