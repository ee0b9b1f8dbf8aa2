/*
 * Holds values in pools by type and moves them as one payload between memory, a file and a backup
 * in the engine's preferences. A load tries the file first and turns to the backup when the file
 * is there but gives nothing sound. A save goes ahead only if isChanged is set, and writes only if
 * the payload's checksum differs from lastCrc. These members outlast the call, so what a load
 * meets decides what later saves write.
 */
#include "sdk/Save/XPlayerPrefsSaveModel.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Utf8.h"
#include "sdk/Framework/Base64.h"
#include "sdk/Save/SaveContainer.h"

#include <fmt/format.h>
#include <system_error>

namespace com::mirvok::orvanes {

using namespace engine;

bool XPlayerPrefsSaveModel::HasKey(std::string_view key) const {
    bool found = false;
    // One key can sit in several pools at once, since SetInt and SetFloat fill different ones; a
    // hit in one is enough.
    ForEach(*this, [&](const char*, const auto& pool) { found |= pool.contains(key); });
    return found;
}

void XPlayerPrefsSaveModel::RemoveKey(const std::string& key) {
    // Set even if no pool holds the key. If the payload is then the same as the last one written,
    // Save sees an equal checksum and writes nothing.
    isChanged = true;
    ForEach(*this, [&](const char*, auto& pool) { pool.erase(key); });
}

void XPlayerPrefsSaveModel::DeleteAll() {
    isChanged = true;
    ForEach(*this, [](const char*, auto& pool) { pool.clear(); });
}

void XPlayerPrefsSaveModel::LoadFromData(const std::filesystem::path& path, const std::string& fileName) {
    isChanged = true;
    const std::filesystem::path file = path / fileName;
    const SavedBytes read = ReadSavedFile(file);
    if (read.kind == SavedBytes::Kind::Absent)
        return;
    if (read.kind == SavedBytes::Kind::Unreadable) {
        LogNotice(fmt::format("{} cannot be read, and will not be written: {}", file.string(), read.reason));
        NoteUnreadable({file, read.reason});
        isUnusable = true;
    }

    // Stays false if TakeOver raises, and for a file that was not read, so these cases share the
    // way to the backup.
    bool sound = false;
    if (read.kind == SavedBytes::Kind::Read)
        RunGuarded(fileName, [&] { sound = TakeOver(read.bytes); });
    if (!sound) {
        isLoaded = true;
        LoadFromBackup(fileName);
    }
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& fileName) {
    try {
        TakeOver(FromBase64(Preferences::Get().GetString(fileName + BK_SUFFIX)));
    } catch (const std::exception&) {
        return; // With both copies gone, the store begins anew.
    }
}

void XPlayerPrefsSaveModel::RequireUtf8(std::string_view text) {
    if (!IsUtf8(text))
        throw std::invalid_argument("the save store takes only UTF-8 text");
}

bool XPlayerPrefsSaveModel::TakeOver(std::string_view container) {
    const auto payload = UnpackContainer(container);
    // Deeper than the store ever writes: damage, whatever its checksum says.
    if (!payload || NestsTooDeep(*payload))
        return false;
    // The payload is parsed in full before the assignment, so a raise leaves the old pools whole.
    // Only the base part is replaced; isChanged, isLoaded and lastCrc keep their values.
    static_cast<SavePools&>(*this) = ReadPayload(*payload);
    return true;
}

void XPlayerPrefsSaveModel::Save(const std::filesystem::path& path, const std::string& fileName,
                                 const std::function<void()>& onComplete) {
    if (!isChanged)
        return;
    RunGuarded(fileName, [&] {
        const std::string payload = WritePayload(*this, isLoaded);
        if (const std::int32_t crc = ChecksumOf(payload); crc != lastCrc) {
            const std::string container = PackContainer(payload);
            // The backup goes first, so it already holds the new values if the file's own write
            // then fails.
            Preferences::Get().SetString(fileName + BK_SUFFIX, ToBase64(container));
            Preferences::Get().Save();
            if (isUnusable) {
                // The player has been told of the file; the backup keeps the values meanwhile.
                lastCrc = crc;
                isChanged = false;
                return;
            }
            try {
                WriteFileAtomically(path / fileName, container);
            } catch (const std::system_error& error) {
                // A full or read-only disk is the machine's doing, and the engine tells the player of it.
                LogNotice(fileName + " is not being saved: " + error.what());
                // With isChanged still set and lastCrc still old, the next save writes both copies
                // again, and onComplete does not run now.
                return;
            }
            lastCrc = crc;
        }
        isChanged = false;
    });
    if (!isChanged && onComplete)
        onComplete();
}

} // namespace com::mirvok::orvanes
