/*
 * Decodes all that is left of a stream at once and then hands out the text in pieces. The
 * constructor picks the encoding by the leading mark and converts to UTF-8, so the stream is not
 * needed afterwards. ReadLine and ReadToEnd share one position in that text and can be mixed.
 */
#include "sdk/Extensions/StreamingAssetStream/TextReader.h"

#include <utf8.h>

#include <utility>

namespace com::mirvok::orvanes::ResourceManagement {
namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    std::string_view mark; ///< As long as one unit.
    bool littleEndian;
};

// The longer marks come first, because one of them begins with a shorter one and would otherwise
// be taken for it.
constexpr WideEncoding WIDE_ENCODINGS[] = {
    {"\xFF\xFE\0\0"sv, true}, {"\0\0\xFE\xFF"sv, false}, {"\xFF\xFE"sv, true}, {"\xFE\xFF"sv, false}};

std::string FromWide(std::string_view bytes, const WideEncoding& encoding) {
    const std::size_t width = encoding.mark.size();
    // Answers 0 for a unit that does not fit, so looking past the end for a second surrogate finds
    // none.
    const auto unitAt = [&](std::size_t at) {
        std::uint32_t unit = 0;
        for (std::size_t byte = 0; byte < width && at + width <= bytes.size(); ++byte)
            unit =
                unit << 8 | static_cast<unsigned char>(bytes[at + (encoding.littleEndian ? width - 1 - byte : byte)]);
        return unit;
    };
    std::string text;
    // Starts behind the mark. Leftover bytes that fill no unit are dropped.
    for (std::size_t at = width; at + width <= bytes.size(); at += width) {
        std::uint32_t character = unitAt(at);
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The second unit is consumed
        // here by moving `at`.
        if (width == 2 && character >> 10 == 0x36 && unitAt(at + 2) >> 10 == 0x37) // A pair of surrogates.
            character = 0x10000 + ((character & 0x3FF) << 10) + (unitAt(at += 2) & 0x3FF);
        // A surrogate without its partner, D800 to DFFF, shifts down to 0x1B. The library would
        // raise on it, so it is replaced first.
        const bool valid = character <= 0x10FFFF && character >> 11 != 0x1B;
        utf8::append(valid ? character : 0xFFFD, std::back_inserter(text));
    }
    return text;
}

std::string Decode(std::string_view bytes) {
    for (const WideEncoding& encoding : WIDE_ENCODINGS)
        if (bytes.starts_with(encoding.mark))
            return FromWide(bytes, encoding);
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The library raises on a sequence that is cut short by the end, so that is never where the text ends.
    std::string text = utf8::replace_invalid(std::string(bytes) + ' ');
    text.pop_back();
    return text;
}

} // namespace

// The position may lie past the end, which makes the remainder negative; that counts as empty.
TextReader::TextReader(Stream& stream)
    : text(Decode(stream.ReadExactly(static_cast<std::size_t>(std::max<std::int64_t>(stream.Remaining(), 0))))) {}

std::string TextReader::ReadToEnd() {
    return text.substr(std::exchange(position, text.size()));
}

std::optional<std::string> TextReader::ReadLine() {
    if (position == text.size())
        return std::nullopt;
    const std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string::npos)
        return ReadToEnd();
    // CR LF counts as one break: in "a\r\nb" the position goes from 0 to 3 and "a" is returned. An
    // empty line gives an empty string, and a break at the very end starts no further line.
    const std::size_t start = std::exchange(position, end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    return text.substr(start, end - start);
}

} // namespace com::mirvok::orvanes::ResourceManagement
