/*
 * Appends lines to a file and tracks its size, so that it can move a full file aside before the
 * next line.
 */
#include "platform/base/BoundedFile.h"

#include <filesystem>

#include "platform/base/Files.h"

namespace vellmora {

BoundedFile::BoundedFile(std::string path, std::uintmax_t limitBytes)
    : _path(std::move(path)), _limitBytes(limitBytes) {}

void BoundedFile::Append(std::string_view line) {
    if (!_file.is_open()) Open();
    // The 1 is the line break: with a limit of 100, a size of 95 and 5 more characters make 101,
    // so the file is moved. An empty file takes even a line above the limit.
    if (_size > 0 && _size + line.size() + 1 > _limitBytes) {
        _file.close();
        std::error_code error;
        std::filesystem::rename(_path, OlderPath(), error);
        if (error) return;
        Open();
    }
    _file << line << '\n' << std::flush;
    _size += line.size() + 1;
    // Closed after a failed write, so the next line opens it afresh.
    if (!_file) _file.close();
}

void BoundedFile::Erase() {
    _file.close();
    RemoveFile(_path);
    RemoveFile(OlderPath());
}

void BoundedFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), error);
    _file.open(_path, std::ios::app | std::ios::binary);
    _size = std::filesystem::file_size(_path, error);
    if (error) _size = 0;
}

}  // namespace vellmora
