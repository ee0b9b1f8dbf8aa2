#include "engine/storage/SavedFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <optional>
#include <system_error>
#include <utility>
#include <zlib.h>

namespace engine {
namespace {

/// The last line of a copy: this, and the CRC-32 of all before it in eight hexadecimal digits.
constexpr std::string_view SEAL = "// crc32 ";
constexpr std::size_t SEAL_LINE = SEAL.size() + 8 + 1;

std::string Sealed(std::string_view bytes) {
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return fmt::format("{}{}{:08x}\n", bytes, SEAL, crc);
}

/// What a copy holds: all but its checksum line, or all of it if it has none. Nothing if the checksum does not fit.
std::optional<std::string> Unsealed(const std::string& copy) {
    if (copy.size() < SEAL_LINE || copy.compare(copy.size() - SEAL_LINE, SEAL.size(), SEAL) != 0)
        return copy;
    std::string content = copy.substr(0, copy.size() - SEAL_LINE);
    return Sealed(content) == copy ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace

bool SavedFile::Load(const std::function<bool(const std::string&)>& accept) {
    if (path.empty())
        return false;
    const auto read = [this](const std::filesystem::path& copy) {
        SavedBytes found = ReadSavedFile(copy);
        if (found.kind == SavedBytes::Kind::Unreadable) {
            LogNotice(fmt::format("{} cannot be read, and will not be written: {}", copy.string(), found.reason));
            // The player hears of the file once, whichever copies it is.
            if (!std::exchange(unreadable, true))
                NoteUnreadable({copy, found.reason});
        }
        return found;
    };
    for (const auto& copy : {path, SparePath()}) {
        const SavedBytes found = read(copy);
        if (found.kind == SavedBytes::Kind::Absent || found.kind == SavedBytes::Kind::Unreadable)
            continue;
        const std::string& bytes = found.bytes;
        if (const auto content = found.kind == SavedBytes::Kind::Read ? Unsealed(bytes) : std::nullopt;
            content && accept(*content)) {
            // The spare copy is mended unless it is already the same, and read first: one that cannot be read is
            // left alone.
            const bool spareIsSame =
                copy == path && read(SparePath()).bytes == bytes && content->size() != bytes.size();
            if (!spareIsSame)
                Store(*content);
            lost = false;
            return true;
        }
        LogNotice(copy.string() + " is damaged and has been set aside");
        std::error_code ignored; // In a read-only folder it stays where it is, which does no harm.
        std::filesystem::rename(copy, copy.string() + ".damaged", ignored);
        lost = true;
    }
    return false;
}

void SavedFile::Store(std::string_view bytes) {
    if (path.empty() || unreadable)
        return;
    try {
        const std::string sealed = Sealed(bytes);
        WriteFileAtomically(path, sealed);
        WriteFileAtomically(SparePath(), sealed, Durability::Cached);
        failed = false;
    } catch (const std::system_error& error) {
        if (!failed)
            LogNotice(std::string("Progress is not being saved: ") + error.what());
        failed = true;
    }
}

} // namespace engine
