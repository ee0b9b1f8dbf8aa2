/*
 * Mirrors the built content as a tree of links, replaces one link with a damaged file, and can put
 * a program beside that tree.
 */
#include "support/DamagedCopy.h"

#include "desktop/Machine.h"
#include "engine/storage/Files.h"

namespace support {

namespace fs = std::filesystem;

DamagedCopy::DamagedCopy(const std::string& file, const std::function<std::string(std::string)>& damage) {
    const fs::path original = desktop::ContentFolder();
    fs::create_directories(Content());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
        const fs::path copy = Content() / entry.path().lexically_relative(original);
        // The iterator names a folder before its contents, so the parent of each link exists.
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    const std::optional<std::string> text = engine::ReadFile(original / file);
    if (!text)
        throw std::invalid_argument("the built content holds no " + file);
    // The link goes first, so that the damaged text becomes a file of its own and cannot reach the
    // built one.
    fs::remove(Content() / file);
    engine::WriteFileAtomically(Content() / file, damage(*text), engine::Durability::Cached);
}

fs::path DamagedCopy::Install(const fs::path& program) const {
    const fs::path copy = folder.Path() / "bin" / program.filename();
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy);
    return copy;
}

} // namespace support
