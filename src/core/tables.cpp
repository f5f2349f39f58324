/*
 * Reads comma-separated table files into rows of typed values and hands them out by row number and
 * column name. Tables::get finds the file, parse_csv splits it into raw cells and checks them
 * against the header, type_cell gives each cell its type, and the Table keeps the rows together
 * with the faults found. A broken line keeps its place as an empty row, so the rows after it keep
 * their numbers. Lookups that miss report to the console and return an empty or nil value instead
 * of throwing. Tables keeps what it loaded, failed tables included, so a file is read once.
 */
#include "core/tables.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/console.hpp"
#include "core/vault.hpp"

namespace nubra {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Whole cell is [+-]digits[.digits][e[+-]digits] (".5" and "5." too); no blanks,
// no "inf"/"nan" (a name may read like one).
bool numeric_shape(std::string_view s, bool& real) {
    size_t i = 0, n = s.size();
    // `real` means something only when the function returns true: "1.x" sets it and is then
    // refused.
    real = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t int_digits = 0, frac_digits = 0;
    while (i < n && digit(s[i])) ++i, ++int_digits;
    if (i < n && s[i] == '.') {
        real = true;
        ++i;
        while (i < n && digit(s[i])) ++i, ++frac_digits;
    }
    // At least one digit on either side of the point, so "", "-" and "." stay texts.
    if (int_digits + frac_digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        real = true;
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < n && digit(s[i])) ++i, ++exp_digits;
        // An 'e' without digits after it makes the cell a text, as in "1e" or "2e+".
        if (exp_digits == 0) return false;
    }
    return i == n;
}

// A table name is a plain word: it never reaches outside the data folder.
bool plain_name(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

// "12" gives the whole number 12, "1.0" and "1e3" give reals, "12a" stays a text. Leading zeros of
// a number are lost: "007" becomes 7.
Value type_cell(std::string_view cell) {
    bool real = false;
    if (!numeric_shape(cell, real)) return Value(cell);
    std::string_view s = cell;
    // std::from_chars takes a leading '-' but no '+', so "+5" would fail without this. `cell`
    // keeps the sign for the text fallback.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (!real) {
        int64_t n = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), n);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return Value(n);
    }
    // Also reached by whole numbers that do not fit 64 bits: 9223372036854775808 fails above and
    // becomes a real, which may lose digits.
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return Value(d);
    return Value(cell);  // beyond the range of a real: keep the text
}

Table::Table(std::string name, std::vector<std::string> columns, std::vector<Value> rows,
             std::vector<TableFault> faults)
    : name_(std::move(name)), columns_(std::move(columns)), rows_(std::move(rows)), faults_(std::move(faults)) {
    for (size_t c = 0; c < columns_.size(); ++c) index_.emplace(columns_[c], c);  // a repeated name: the first
}

// Walks the fault list, so the cost grows with the number of broken rows. A number outside the
// table gives false too, so false alone does not mean that the row exists.
bool Table::skipped(int64_t r) const {
    for (const TableFault& f : faults_)
        if (f.row == r) return true;
    return false;
}

bool Table::has_column(std::string_view c) const { return index_.find(c) != index_.end(); }

// The fallback is a static empty dictionary, so the returned reference stays valid on a miss; a
// hit refers into rows_ and lives only as long as the table's rows.
const Value& Table::row(int64_t r) const {
    static const Value empty{Dict{}};
    if (has_row(r)) return rows_[size_t(r)];
    if (r >= 0 && size_t(r) < rows_.size())
        report("table " + name_ + ": row " + std::to_string(r) + " was skipped, its line is broken");
    else
        report("table " + name_ + ": no row " + std::to_string(r) + " (it has " + std::to_string(rows_.size()) + ")");
    return empty;
}

// Checks the row itself instead of going through row(), so that the message can name the column as
// well. Nil means the row or column is missing; a cell the line left out is an empty text instead.
const Value& Table::cell(int64_t r, std::string_view column) const {
    if (!has_row(r)) {
        if (r >= 0 && size_t(r) < rows_.size())
            report("table " + name_ + ": row " + std::to_string(r) + " was skipped, its line is broken; column " +
                   std::string(column));
        else
            report("table " + name_ + ": no row " + std::to_string(r) + " (it has " + std::to_string(rows_.size()) +
                   "), column " + std::string(column));
        return Value::nil();
    }
    const Value& row = rows_[size_t(r)];
    // parse_csv fills rows in header order, so a column's position in the header is also its place
    // in the row, and no key search is needed. The key is still compared, because rows handed to
    // the constructor may be ordered differently.
    if (auto at = index_.find(column); at != index_.end() && at->second < row.size()) {
        const Dict::Entry& e = *(row.dict().begin() + std::ptrdiff_t(at->second));
        if (e.first.is_text() && e.first.as_text() == column) return e.second;
    }
    if (const Value* v = row.find(Key(column))) return *v;  // a row not in header order
    report("table " + name_ + ", row " + std::to_string(r) + ": no column " + std::string(column));
    return Value::nil();
}

// The size test comes first: once 256 distinct lines are stored, further ones are neither stored
// nor printed.
void Table::report(const std::string& line) const {
    // Once per distinct fault, so a screen that redraws every frame does not flood.
    if (reported_.size() < 256 && reported_.insert(line).second) console().err(line);
}

namespace {

// Strict (`skip` false): the first broken row fails the table. Skipping: broken rows
// become faults of the table and keep their places.
std::optional<Table> parse_csv(std::string name, std::string_view csv, std::string* error, bool skip) {
    // Uses `name` by reference, so `name` may be moved away only after the last possible call,
    // which is why that happens in the final return.
    auto fail = [&](size_t line, const std::string& what) -> std::optional<Table> {
        if (error) *error = "table " + name + ", line " + std::to_string(line) + ": " + what;
        return std::nullopt;
    };
    // A UTF-8 byte order mark would otherwise become part of the first column's name, and lookups
    // of that column would miss.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);

    // Split into records of raw cells; a quoted cell may hold commas, quotes ("") and line ends.
    struct Record {
        size_t line;
        std::vector<std::string> cells;
        std::string broken;  // why the record cannot be a row
        size_t resume = 0;   // where reading goes on after a broken record
    };
    std::vector<Record> records;
    size_t i = 0, line = 1;
    const size_t n = csv.size();
    while (i < n) {
        Record rec{line, {}, {}};
        std::string cell;
        for (;;) {
            // Text after the closing quote is joined to the cell by the loop further down: "ab"cd
            // in a line reads as abcd.
            if (i < n && csv[i] == '"') {
                const size_t quote_line = line, quote_at = i;
                bool closed = false;
                ++i;
                while (i < n) {
                    char c = csv[i++];
                    if (c == '"') {
                        if (i < n && csv[i] == '"') {
                            cell += '"';
                            ++i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') ++line;
                    cell += c;
                }
                if (!closed) {
                    if (!skip) return fail(quote_line, "quote not closed");
                    // The quote swallows nothing: the row ends with the line the quote
                    // opened on, and reading goes on at the next one.
                    rec.line = quote_line;
                    rec.broken = "quote not closed";
                    size_t eol = csv.find('\n', quote_at);
                    rec.resume = eol == std::string_view::npos ? n : eol + 1;
                    line = quote_line + 1;
                    break;
                }
            }
            // Only a quote that opens a cell quotes; any later one is kept as it stands.
            while (i < n && csv[i] != ',' && csv[i] != '\n' && csv[i] != '\r') cell += csv[i++];
            // Pushed even when empty, so "a," gives two cells and an empty line gives one.
            rec.cells.push_back(std::move(cell));
            cell.clear();
            if (i < n && csv[i] == ',') {
                ++i;
                continue;
            }
            break;  // end of line or of text
        }
        if (!rec.broken.empty()) {
            // `line` was already set to match this position. The cells read before the open quote
            // are dropped, since a broken record never becomes a partial row.
            i = rec.resume;
            rec.cells.clear();
            records.push_back(std::move(rec));
            continue;
        }
        // Takes "\r\n", "\n" or a lone '\r' as one line end. Line ends inside quotes were counted
        // while the cell was read.
        if (i < n && csv[i] == '\r') ++i;
        if (i < n && csv[i] == '\n') ++i;
        ++line;
        records.push_back(std::move(rec));
    }
    // Blank lines at the end are no rows.
    auto blank = [](const Record& r) { return r.broken.empty() && r.cells.size() == 1 && r.cells[0].empty(); };
    while (!records.empty() && blank(records.back())) records.pop_back();
    // Blank lines further up are still records: one between two rows becomes a row of empty texts
    // and takes a row number.
    if (records.empty()) return fail(1, "no header line");
    // A broken header fails the table even when skipping, because without column names no row can
    // be built.
    if (!records.front().broken.empty()) return fail(records.front().line, records.front().broken);

    std::vector<std::string> columns = std::move(records.front().cells);
    for (size_t a = 0; a < columns.size(); ++a)
        for (size_t b = a + 1; b < columns.size(); ++b)
            if (columns[a] == columns[b]) return fail(records.front().line, "column " + columns[a] + " twice");

    std::vector<Value> rows;
    std::vector<TableFault> faults;
    rows.reserve(records.size() - 1);
    for (size_t r = 1; r < records.size(); ++r) {
        Record& rec = records[r];
        // Too many cells break a row, too few do not: under three columns "1,2" gets an empty text
        // as its third cell, while "1,2,3," counts as four cells and is a fault.
        if (rec.broken.empty() && rec.cells.size() > columns.size()) {
            rec.broken = std::to_string(rec.cells.size()) + " cells, the header has " + std::to_string(columns.size());
            if (!skip) return fail(rec.line, rec.broken);
        }
        if (!rec.broken.empty()) {
            // The size before the placeholder is added is the broken row's own number, so this
            // must come before the emplace_back.
            faults.push_back({int64_t(rows.size()), rec.line, rec.broken});
            rows.emplace_back(Dict{});
            continue;
        }
        Value row{Dict{}};
        Dict& d = row.dict_mut();
        d.reserve(columns.size());
        for (size_t c = 0; c < columns.size(); ++c)  // header names are known to differ
            d.append_new(Key(columns[c])) = c < rec.cells.size() ? type_cell(rec.cells[c]) : Value("");
        rows.push_back(std::move(row));
    }
    return Table(std::move(name), std::move(columns), std::move(rows), std::move(faults));
}

}  // namespace

std::optional<Table> parse_table(std::string name, std::string_view csv, std::string* error) {
    return parse_csv(std::move(name), csv, error, false);
}

std::optional<Table> parse_table_skipping(std::string name, std::string_view csv, std::string* error) {
    return parse_csv(std::move(name), csv, error, true);
}

Tables::Tables(std::filesystem::path data_dir) : dir_(std::move(data_dir)) {}

// The cache holds pointers, so a returned table stays at its address while others are added. A bad
// name, a missing file and a failed parse all end as an empty table in the cache: the message
// appears once, and a file repaired later is not picked up by this object.
const Table& Tables::get(std::string_view name) const {
    if (auto it = cache_.find(name); it != cache_.end()) return *it->second;
    auto table = std::make_unique<Table>();
    if (!plain_name(name)) {
        console().err("table \"" + std::string(name) + "\": not a table name");
    } else {
        std::filesystem::path file = dir_ / (std::string(name) + ".csv");
        std::string why;
        if (auto text = read_file(file, &why)) {
            if (auto t = parse_table_skipping(std::string(name), *text, &why)) {
                *table = std::move(*t);
                for (const TableFault& f : table->faults())
                    console().err("table " + std::string(name) + ", line " + std::to_string(f.line) + ": " + f.what +
                                  "; row " + std::to_string(f.row) + " skipped, the rest is read");
            } else {
                console().err(why);
            }
        } else {
            console().err("table " + std::string(name) + ": cannot read " + file.string() + ": " + why);
        }
    }
    // An empty name marks a table that was not loaded, since plain_name lets no empty name through
    // to the parser. Setting it here lets later messages about missing rows say which table was
    // asked for.
    if (table->name().empty()) *table = Table(std::string(name), {}, {});
    return *cache_.emplace(std::string(name), std::move(table)).first->second;
}

// Looks only at the file, neither loading it nor using the cache, so a file that get() cannot
// parse still counts as existing.
bool Tables::exists(std::string_view name) const {
    std::error_code ec;
    return plain_name(name) && std::filesystem::is_regular_file(dir_ / (std::string(name) + ".csv"), ec);
}

std::vector<std::string> Tables::names() const {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        if (!e.is_regular_file(ec) || e.path().extension() != ".csv") continue;
        std::string stem = e.path().stem().string();
        if (plain_name(stem)) out.push_back(stem);
    }
    // Directory order is unspecified; sorting gives the same list, and the same loading order in
    // load_all, on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

// Brings the messages about broken files and lines out at once instead of at first use; the tables
// themselves stay in the cache for later get() calls.
void Tables::load_all() const {
    for (const auto& n : names()) get(n);
}

}  // namespace nubra
