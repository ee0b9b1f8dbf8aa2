/*
 * Splits CSV text into rows of fields, one character at a time, and can report the line on which
 * each row starts. Quotes switch between two modes, and inside them commas and line breaks are
 * ordinary text.
 */
#include "library/CSVReader/CSVReader.h"

#include <fmt/format.h>
#include <utility>

namespace {

/// The text without the Unicode white space at its start.
std::string_view SkipSpace(std::string_view text) {
    constexpr std::string_view SPACES[] = {"\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085",
                                           "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                           "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                           "\u2029", "\u202F", "\u205F", "\u3000"};
    // Repeats until a whole pass removes nothing, since the different spaces may follow one
    // another in any order.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : SPACES)
            if (text.starts_with(space))
                text.remove_prefix(space.size());
    }
    return text;
}

} // namespace

std::vector<CSVReader::Row> CSVReader::ParseCSV(std::string_view src, std::vector<std::size_t>* lines) {
    std::vector<Row> rows;
    if (lines)
        lines->clear();
    if (SkipSpace(src).empty())
        return rows;
    const std::string_view whole = src;
    std::vector<std::size_t> starts{0};

    // A row starts with one empty field, so row.back() is always valid. "a," therefore gives two
    // fields, the second empty.
    Row row(1);
    ParsingMode mode = ParsingMode::OutQuote;
    while (!src.empty()) {
        const char c = src.front();
        src.remove_prefix(1);
        if (mode == ParsingMode::InQuote) {
            if (c != '"') {
                row.back() += c;
            } else if (src.starts_with('"')) {
                // A doubled quote inside quotes stands for one: "a""b" becomes a"b.
                row.back() += c;
                src.remove_prefix(1);
            } else {
                mode = ParsingMode::OutQuote;
            }
        } else if (c == '"' && !src.empty()) {
            // A quote that ends the text opens nothing, and is kept as it stands.
            mode = ParsingMode::InQuote;
        } else if (c == ',') {
            row.emplace_back();
        } else if (c == '\r' || c == '\n') {
            // Skips blank lines along with the line break, and also any white space that begins
            // the next row. If nothing follows, no empty row is added.
            src = SkipSpace(src);
            if (!src.empty()) {
                rows.push_back(std::exchange(row, Row(1)));
                starts.push_back(whole.size() - src.size());
            }
        } else {
            row.back() += c;
        }
    }
    // The last row has no later row to push it, so it is added here, even if a quote was left
    // open.
    rows.push_back(std::move(row));
    if (lines) {
        std::size_t line = 1;
        std::size_t at = 0;
        for (const std::size_t start : starts) {
            // A line ends at LF, at CR LF or at a CR alone.
            for (; at < start; ++at)
                line += whole[at] == '\n' || (whole[at] == '\r' && !whole.substr(at + 1).starts_with('\n'));
            lines->push_back(line);
        }
    }
    return rows;
}

std::string CSVReader::ShortRow(std::size_t fields, std::size_t needed) {
    return fmt::format("{} fields, where {} are needed", fields, needed);
}
