// Sources: src/sdk/Extensions/StreamingAssetStream/{ApkImpl,FileStream,PathUtil,ReadOnlyStream}.cpp
// Sources: src/sdk/Extensions/StreamingAssetStream/{Stream,TextReader,ZipRecords}.cpp src/engine/text/Utf8.cpp

#include "sdk/Extensions/StreamingAssetStream/ApkImpl.h"
#include "sdk/Extensions/StreamingAssetStream/TextReader.h"
#include "sdk/Extensions/StreamingAssetStream/ZipRecords.h"

#include <sys/mman.h>
#include <unistd.h>

using namespace com::mirvok::orvanes;
using namespace com::mirvok::orvanes::ResourceManagement;

/// Takes the bytes for a package, and reads everything that it lists.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const int file = memfd_create("package", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, bytes, size, 0) < 0)
        std::abort();
    try {
        const ApkImpl index("/proc/self/fd/" + std::to_string(file));
        for (const std::string& path : index.GetFiles("/", "?*", SearchOption::AllDirectories)) {
            if (index.ReadAllBytes(path).size() > size)
                std::abort();
            for (TextReader reader(*index.OpenRead(path)); reader.ReadLine();) {
            }
        }
    } catch (const ZipArchiveException&) {
    } catch (const InvalidOperationError&) { // Two entries with one name.
    } catch (const IOError&) {               // Nothing to list, or a name that is no valid path.
    }
    return 0;
}
