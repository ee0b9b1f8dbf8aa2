/*
 * Plain helpers for whole files and folders, which report failure by exception.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    // A read that falls short sets the stream's fail bit, so a file that shrank meanwhile raises
    // instead of ending in zeros.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(file));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Stands in the same folder because a rename is atomic only within one file system. The thread
    // id keeps writers of one file apart, and the leading dot hides a leftover from FilesUnder.
    const fs::path temporary = file.parent_path() / fmt::format(".{}.{}", file.filename().string(), gettid());
    // The flush brings out a full disk here, before the rename replaces the old file.
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "yorun-bake-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make the folder " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace bake
