// Sources: src/library/CSVReader/CSVReader.cpp

#include "library/CSVReader/CSVReader.h"

#include <cstdint>
#include <cstdlib>

/// Splits any text. No row may be empty of fields, and what the fields hold can only have come from the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::size_t held = 0;
    for (const CSVReader::Row& row : CSVReader::ParseCSV(text)) {
        if (row.empty())
            std::abort();
        for (const std::string& field : row)
            held += field.size();
    }
    if (held > size)
        std::abort();
    return 0;
}
