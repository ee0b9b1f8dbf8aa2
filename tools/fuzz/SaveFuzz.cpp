// Sources: src/sdk/Save/SaveContainer.cpp src/sdk/Save/SavePools.cpp
// Link: build/release/libsdk.a build/release/libengine.a -lspdlog -lfmt -lz -luuid

#include "sdk/Save/SaveContainer.h"
#include "sdk/Save/SavePools.h"

#include <cstdint>
#include <cstdlib>

using namespace com::mirvok::orvanes;

/// Opens any save file. A container that holds together gives a payload, which is read or refused; what was read
/// is written out and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) try {
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const auto payload = UnpackContainer(file);
    if (!payload)
        return 0;
    if (payload->size() > size)
        std::abort();
    const SavePools pools = ReadPayload(*payload);
    const std::string written = WritePayload(pools, true);
    if (WritePayload(ReadPayload(written), true) != written)
        std::abort();
    return 0;
} catch (const std::exception&) { // A negative length, no JSON, or no pools: the store then tries its backup.
    return 0;
}
