#pragma once

#include "engine/storage/TemporaryFolder.h"

#include <functional>

namespace support {

/// An installation of the built game in which one file of the content is damaged. Every other file is a link to the
/// built one, so that making it costs little.
class DamagedCopy {
public:
    /// Gives the file under the content folder, such as "scenes/Title.yaml", the text that `damage` makes of its own.
    DamagedCopy(const std::string& file, const std::function<std::string(std::string)>& damage);

    /// Where the content lies: share/yorun, as beside an installed program.
    std::filesystem::path Content() const { return folder.Path() / "share" / "yorun"; }
    /// Copies a program into bin/, where it finds this content as its own, and answers its path.
    std::filesystem::path Install(const std::filesystem::path& program) const;

private:
    engine::TemporaryFolder folder;
};

} // namespace support
