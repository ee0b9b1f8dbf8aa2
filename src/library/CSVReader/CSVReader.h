#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Splits comma-separated text into rows of fields. A quoted part keeps commas and line breaks, and two quotes in it
/// stand for one. Blank lines, and the white space that leads any row but the first, are dropped. No text is an error.
class CSVReader {
public:
    using Row = std::vector<std::string>;

    /// If `lines` is given, it is filled with the line, counted from 1, on which each row begins.
    static std::vector<Row> ParseCSV(std::string_view src, std::vector<std::size_t>* lines = nullptr);
    /// How a table that reads these rows tells of one that is short: "3 fields, where 4 are needed".
    static std::string ShortRow(std::size_t fields, std::size_t needed);

private:
    enum class ParsingMode { None, OutQuote, InQuote };
};
