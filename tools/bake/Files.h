#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// The file's lines without their endings, whether LF or CR LF.
std::vector<std::string> ReadLines(const fs::path& file);

/// Writes by temporary file and rename, so that no reader ever sees half a file. Makes missing folders.
void WriteFile(const fs::path& file, std::string_view bytes);

/// All files below a folder in the order of their names, hidden ones left out. A missing folder has none.
std::vector<fs::path> FilesUnder(const fs::path& folder);

/// A new empty folder that is removed with all it holds when this goes out of scope.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    fs::path operator/(const fs::path& name) const { return path / name; }

private:
    fs::path path;
};

} // namespace bake
