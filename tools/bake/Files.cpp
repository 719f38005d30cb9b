/*
 * Reads and writes whole files as raw bytes and lists SVG sheets, naming the file when it cannot
 * be opened or written.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vellmora {

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const Path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here reveals a failed write, such as a full disk, which the destructor would
    // swallow.
    if (!(out << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> SheetsIn(const Path& folder) {
    std::vector<Path> sheets;
    if (!is_directory(folder)) return sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") sheets.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the results the same from run to run.
    std::ranges::sort(sheets);
    return sheets;
}

}  // namespace vellmora
