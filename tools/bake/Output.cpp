/*
 * Writes files into one folder and notes each path in `written`, by which RemoveStale tells
 * leftovers; it reads that set without the lock, so all writing must be over by then.
 */
#include "bake/Output.h"

namespace bake {

void Output::Write(const fs::path& name, std::string_view bytes) {
    const fs::path file = folder / name;
    if (const std::lock_guard lock(mutex); !written.insert(file).second)
        throw std::runtime_error("two sources are baked to " + name.string());
    if (!fs::exists(file) || ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

void Output::RemoveStale(const fs::path& subfolder) const {
    for (const fs::path& file : FilesUnder(folder / subfolder)) {
        if (written.contains(file))
            continue;
        fs::remove(file);
        // Folders left empty go too, up to but not including the root.
        for (fs::path parent = file.parent_path(); parent != folder && fs::is_empty(parent);
             parent = parent.parent_path())
            fs::remove(parent);
    }
}

} // namespace bake
