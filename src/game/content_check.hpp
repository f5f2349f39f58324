// Consistency check of the game data tables: every id one table holds names a row
// of the table it points to, every word belongs to its vocabulary, every list the
// game picks from has something in it, and every number lies where the game's
// formulas need it. Run by the tests and by `nubra --check-data`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/tables.hpp"

namespace nubra {

struct ContentReport {
    size_t tables = 0;  // table files found
    size_t rows = 0;    // rows in them
    // One line per fault: "table:row:column: what" ("-" where no row or column applies).
    std::vector<std::string> problems;
};

// Loads every table of the folder and checks it; changes nothing.
ContentReport check_content(const Tables& tables);

// "N tables, N rows, no problems" when clean; otherwise one problem per line and a
// last line "N tables, N rows, K problems".
std::string summary(const ContentReport& report);

// The check at the game's start: on problems, one line on the error stream ("the
// data tables have N problems; run nubra --check-data") and the game plays on.
// Gives the number of problems.
size_t report_table_problems(const Tables& tables);

}  // namespace nubra
