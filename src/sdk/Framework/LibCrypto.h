#pragma once

#include <openssl/evp.h>

namespace com::mirvok::orvanes {

/// The functions of OpenSSL's libcrypto that the SDK calls. Loading the library would cost every launch several
/// milliseconds, a third of what opening the window takes, and a launch seldom needs it: it is loaded by the first
/// call.
struct LibCrypto {
    decltype(&EVP_EncodeBlock) encodeBlock;
    decltype(&EVP_DecodeBlock) decodeBlock;
    decltype(&EVP_Digest) digest;
    decltype(&EVP_md5) md5;

    /// Raises std::runtime_error if the library is not installed.
    static const LibCrypto& Get();
};

} // namespace com::mirvok::orvanes
