#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());

    const std::string temporary = path.string() + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wbe");
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (durability == Durability::Cached || fsync(fileno(file)) == 0);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
    }
}

} // namespace engine
