#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace vellmora {

/// A file of lines that cannot fill the disk. When it is full it becomes "<path>.1", in place of the one
/// before. It is made, with its folder, at the first line. A line that cannot be written is dropped.
class BoundedFile {
public:
    static constexpr std::uintmax_t DefaultLimitBytes = 1 << 20;

    explicit BoundedFile(std::string path, std::uintmax_t limitBytes = DefaultLimitBytes);

    void Append(std::string_view line);

    /// Deletes both files.
    void Erase();

private:
    void Open();
    std::string OlderPath() const { return _path + ".1"; }

    std::string _path;
    std::uintmax_t _limitBytes;
    std::uintmax_t _size = 0;
    std::ofstream _file;
};

}  // namespace vellmora
