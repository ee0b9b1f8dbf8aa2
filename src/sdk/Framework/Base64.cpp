/*
 * Converts bytes to Base64 and back through libcrypto's block coders. Both directions share one
 * helper that cuts its buffer to the size the coder reports, and decoding then checks that size
 * and the padding before it returns anything.
 */
#include "sdk/Framework/Base64.h"

#include "sdk/Framework/LibCrypto.h"

#include <algorithm>
#include <stdexcept>

namespace com::mirvok::orvanes {
namespace {

/// Runs one of libcrypto's block coders, which may write up to `room` bytes.
std::string Recode(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input, std::size_t room) {
    std::string output(room, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    // A failed decode reports -1, which becomes an empty result here and then fails the length
    // check in FromBase64.
    output.resize(std::max(size, 0));
    return output;
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // For one byte this gives 3 / 3 * 4 + 1 = 5: four digits and the terminating zero that the
    // encoder also writes.
    return Recode(LibCrypto::Get().encodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1);
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char byte) { return std::isspace(byte); });
    std::string bytes = Recode(LibCrypto::Get().decodeBlock, digits, digits.size());

    // The decoder reads "=" as a zero digit wherever it stands.
    const std::string_view padding = std::string_view(digits).substr(std::min(digits.find('='), digits.size()));
    // "TQ==" passes, as 3 * 4 == 4 * 3, and then loses two of its three bytes to the padding.
    if (bytes.size() * 4 != digits.size() * 3 || !std::string_view("==").starts_with(padding))
        throw std::invalid_argument("the text is not Base64");
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace com::mirvok::orvanes
