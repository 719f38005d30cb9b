/*
 * Reads comma-separated tables and fills their values into text. The first line that is not blank
 * names the columns, and each later one becomes a Row from column name to value. FillIn replaces
 * each placeholder with the value that a Row holds under its name.
 */
#include "Table.h"

#include <fmt/format.h>

#include <sstream>

namespace vellmora {
namespace {

std::string Trimmed(std::string_view text) {
    // ReadFile keeps bytes as they are, so a Windows line end leaves a \r to strip.
    constexpr std::string_view Blanks = " \t\r";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A doubled quote inside quotes stands for one, and the index skips its twin: "a ""b"",
        // c",d gives a "b", c and d. Outside quotes, one opens quoting only in a cell that is
        // blank so far, so 5" keeps its quote.
        if (quoted && line.substr(i, 2) == "\"\"") {
            cells.back() += line[++i];
        } else if (line[i] == '"' && (quoted || Trimmed(cells.back()).empty())) {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    // Blanks at either end go even if they were quoted.
    for (std::string& cell : cells) cell = Trimmed(cell);
    return cells;
}

}  // namespace

std::vector<Row> ReadTable(const Path& file) {
    std::istringstream lines(ReadFile(file));
    std::vector<std::string> columns;
    std::vector<Row> rows;
    std::string line;
    // Blank lines are counted too, so the number in an error matches the file. A quoted value
    // cannot run past the end of its line.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (Trimmed(line).empty()) continue;
        const std::vector<std::string> cells = SplitLine(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size()) {
            throw std::runtime_error(fmt::format("{}:{}: {} values for {} columns", file.string(), number,
                                                 cells.size(), columns.size()));
        }
        Row& row = rows.emplace_back();
        for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
    }
    return rows;
}

std::string FillIn(std::string_view text, const Row& row) {
    std::string filled;
    // `text` shrinks past each placeholder while the result grows separately, so a value that
    // itself contains {{ is not filled in again. With n = 7, a{{ n }}b gives a7b.
    for (size_t open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        const size_t close = text.find("}}", open);
        if (close == text.npos) throw std::runtime_error("a {{ is never closed");
        const std::string column = Trimmed(text.substr(open + 2, close - open - 2));
        if (!row.contains(column)) throw std::runtime_error("the table has no column '" + column + "'");
        filled.append(text.substr(0, open)).append(row.at(column));
        text.remove_prefix(close + 2);
    }
    return filled.append(text);
}

}  // namespace vellmora
