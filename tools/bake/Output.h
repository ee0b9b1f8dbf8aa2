#pragma once

#include "bake/Files.h"

#include <mutex>
#include <set>

namespace bake {

/// The folder of baked content. It remembers what this bake has put there, and so knows what is left over from an
/// earlier one. Any thread may write.
class Output {
public:
    explicit Output(fs::path folder) : folder(std::move(folder)) {}

    /// Leaves the file untouched if it holds these bytes already. Raises if two sources claim one name.
    void Write(const fs::path& name, std::string_view bytes);

    /// Removes the files of the given subfolder that were not written by this bake.
    void RemoveStale(const fs::path& subfolder) const;

private:
    fs::path folder;
    std::mutex mutex;
    std::set<fs::path> written;
};

} // namespace bake
