/*
 * Loads zlib by name at run time, calls one of its functions through a typed pointer, and checks
 * that a failed lookup throws an error that names what was asked for.
 */
#include "engine/platform/LaterLibrary.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(LaterLibrary, FindsAFunctionOrNamesWhatIsMissing) {
    const LaterLibrary zlib("libz.so.1");
    EXPECT_STREQ(zlib.Find<decltype(&zlibVersion)>("zlibVersion")(), ZLIB_VERSION);

    const auto failure = [](const LaterLibrary& library, const char* function) {
        try {
            library.Find<void (*)()>(function);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("found");
    };
    EXPECT_THAT(failure(zlib, "noSuchFunction"), AllOf(HasSubstr("libz.so.1"), HasSubstr("noSuchFunction")));
    // The library is constructed as an argument, outside the try block, so a missing file has to
    // surface from Find and not from the constructor.
    EXPECT_THAT(failure(LaterLibrary("libnothing.so.9"), "zlibVersion"), HasSubstr("libnothing.so.9"));
}

} // namespace
} // namespace engine
