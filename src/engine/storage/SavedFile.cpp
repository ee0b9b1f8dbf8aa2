#include "engine/storage/SavedFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <system_error>

namespace engine {

bool SavedFile::Load(const std::function<bool(const std::string&)>& accept) {
    for (const auto& copy : {path, SparePath()}) {
        const auto bytes = ReadFile(copy);
        if (!bytes)
            continue;
        if (accept(*bytes)) {
            if (copy != path || ReadFile(SparePath()) != bytes)
                Store(*bytes);
            return true;
        }
        LogNotice(copy.string() + " is damaged and has been set aside");
        std::error_code ignored; // In a read-only folder it stays where it is, which does no harm.
        std::filesystem::rename(copy, copy.string() + ".damaged", ignored);
    }
    return false;
}

void SavedFile::Store(std::string_view bytes) {
    try {
        WriteFileAtomically(path, bytes);
        WriteFileAtomically(SparePath(), bytes, Durability::Cached);
        failed = false;
    } catch (const std::system_error& error) {
        if (!failed)
            LogNotice(std::string("Progress is not being saved: ") + error.what());
        failed = true;
    }
}

} // namespace engine
