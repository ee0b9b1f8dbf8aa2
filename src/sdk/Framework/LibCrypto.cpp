/*
 * Loads libcrypto on the first call and hands out the same table of function pointers from then
 * on.
 */
#include "sdk/Framework/LibCrypto.h"

#include "engine/platform/LaterLibrary.h"

namespace com::mirvok::orvanes {

const LibCrypto& LibCrypto::Get() {
    // Static, so that the library object outlives the call and its pointers. If loading raises,
    // the next call tries again.
    static const engine::LaterLibrary library("libcrypto.so.3");
    static const LibCrypto functions{.encodeBlock = library.Find<decltype(&EVP_EncodeBlock)>("EVP_EncodeBlock"),
                                     .decodeBlock = library.Find<decltype(&EVP_DecodeBlock)>("EVP_DecodeBlock"),
                                     .digest = library.Find<decltype(&EVP_Digest)>("EVP_Digest"),
                                     .md5 = library.Find<decltype(&EVP_md5)>("EVP_md5")};
    return functions;
}

} // namespace com::mirvok::orvanes
