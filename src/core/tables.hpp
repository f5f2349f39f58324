// The game data tables: res/data/<name>.csv, read once and shared read-only. Rows
// are reached by position; a cell that reads as a number is a number (whole or
// real), everything else stays text ("TRUE", "FALSE", "-", names, id lists).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/value.hpp"

namespace nubra {

// A row of a table file that could not be read and was skipped.
struct TableFault {
    int64_t row;  // the row it would have been
    size_t line;  // where it began in the file
    std::string what;
};

class Table {
public:
    Table() = default;
    Table(std::string name, std::vector<std::string> columns, std::vector<Value> rows,
          std::vector<TableFault> faults = {});

    const std::string& name() const { return name_; }
    const std::vector<std::string>& columns() const { return columns_; }
    bool has_column(std::string_view c) const;
    // Rows count by position; a skipped row keeps its place but is no row.
    size_t size() const { return rows_.size(); }
    bool has_row(int64_t r) const { return r >= 0 && size_t(r) < rows_.size() && !skipped(r); }
    // The broken rows that were skipped when the table was read.
    const std::vector<TableFault>& faults() const { return faults_; }

    // The row as a dictionary from header to cell; a missing row is reported on the
    // error stream ("table <name>: no row N") and reads as an empty row.
    const Value& row(int64_t r) const;
    // One cell; a missing row or column is reported naming table, row and column,
    // and reads as nothing.
    const Value& cell(int64_t r, std::string_view column) const;
    const std::vector<Value>& rows() const { return rows_; }

private:
    void report(const std::string& line) const;
    bool skipped(int64_t r) const;
    // Column name to its place in the rows, which the loader builds in header order:
    // a cell is read without comparing the names of the columns before it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
    std::string name_;
    std::vector<std::string> columns_;
    std::vector<Value> rows_;
    std::vector<TableFault> faults_;
    mutable std::set<std::string> reported_;  // faults already on the error stream
};

// Parses CSV text (header row first; quoted cells with "" escapes; CRLF or LF).
// A row with more cells than the header, or a broken quote, is an error that names
// the line; `error` gets it and nothing is returned.
std::optional<Table> parse_table(std::string name, std::string_view csv, std::string* error = nullptr);
// As parse_table, but one broken row does not cost the whole table: a row with more
// cells than the header, or one whose quote is never closed, goes into the table's
// faults() and is skipped, keeping its place so that the rows after it keep their
// numbers. An unclosed quote ends its row at the end of the line the row began on,
// and reading goes on at the next line. Only a broken header gives no table.
std::optional<Table> parse_table_skipping(std::string name, std::string_view csv, std::string* error = nullptr);
// Types one cell as the loader does: a number when the whole cell reads as one.
Value type_cell(std::string_view cell);

class Tables {
public:
    explicit Tables(std::filesystem::path data_dir);

    // Loaded on first use and kept; a missing file or a broken header is reported on
    // the error stream once and reads as an empty table; a broken row is reported
    // and skipped (parse_table_skipping).
    const Table& get(std::string_view name) const;
    bool exists(std::string_view name) const;
    const std::filesystem::path& dir() const { return dir_; }
    // Every table file in the folder, by name.
    std::vector<std::string> names() const;
    void load_all() const;

private:
    std::filesystem::path dir_;
    mutable std::map<std::string, std::unique_ptr<Table>, std::less<>> cache_;
};

}  // namespace nubra
