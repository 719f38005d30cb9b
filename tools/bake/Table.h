#pragma once

#include <map>

#include "Files.h"

namespace vellmora {

/// Column name to value.
using Row = std::map<std::string, std::string>;

/// Reads a CSV file whose first line names the columns. Values may be quoted; blank lines are skipped.
std::vector<Row> ReadTable(const Path& file);

/// Replaces every `{{column}}` in `text`.
std::string FillIn(std::string_view text, const Row& row);

}  // namespace vellmora
