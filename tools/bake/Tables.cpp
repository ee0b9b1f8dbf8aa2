/*
 * Builds the dialogue table from several files and checks the syntax of YAML and JSON files. For
 * the table, one checker sees the rows of all files in order, so it can notice an id that is used
 * again in a later file. Accepted rows are copied unchanged, and the first fault ends the work
 * with a Problem that names the file and line.
 */
#include "bake/Tables.h"

#include "bake/Problem.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

/// The game skips this many lines of the table, whatever they hold.
constexpr int headerLines = 39;
constexpr std::string_view header = "id,character,situation,position,place,tapEvent,textLog,text";
// The order matches `header`, and ColumnCount comes out as 8.
enum Column { Id, Character, Situation, Position, Place, TapEvent, TextLog, Text, ColumnCount };

// Splits at each comma and keeps empty cells: "a,,b" gives three, and an empty row gives one.
// Quotes have no special meaning here, which is why a row that holds one is refused later.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(row.substr(start, comma - start));
    cells.push_back(row.substr(start));
    return cells;
}

/// As the game reads one: in any letter case, with any blanks around it.
bool IsBooleanWord(const std::string& cell) {
    // Static, so that the expression is compiled once and not for each row.
    static const std::regex word(R"(\s*(true|false)\s*)", std::regex::icase);
    return std::regex_match(cell, word);
}

/// Checks rows in their order: each by itself, and that every dialogue is opened once and closed.
class DialogueChecker {
public:
    void Check(const fs::path& file, int line, const std::string& row) {
        static const std::set<std::string> positions{"",       "TopLeft", "Top",        "TopRight", "Left",
                                                     "Center", "Right",   "BottomLeft", "Bottom",   "BottomRight"};
        static const std::set<std::string> places{"",       "None",      "Left",       "Right",
                                                  "Center", "MultiLeft", "MultiRight", "MultiCenter"};

        const auto cells = Cells(row);
        // Must come first, since the checks below index the cells by column.
        if (cells.size() != ColumnCount)
            throw Problem(file, line, fmt::format("a row has eight cells, but this one has {}", cells.size()));
        if (row.find('"') != row.npos)
            throw Problem(file, line, "a cell cannot hold a double quote");
        if (!positions.contains(cells[Position]))
            throw Problem(file, line, fmt::format("unknown position \"{}\"", cells[Position]));
        if (!places.contains(cells[Place]))
            throw Problem(file, line, fmt::format("unknown place \"{}\"", cells[Place]));
        if (!IsBooleanWord(cells[TextLog]))
            throw Problem(file, line, fmt::format("the seventh cell is True or False, not \"{}\"", cells[TextLog]));

        // An id opens a dialogue, so the one before it must have ended. A row without an id
        // continues the open dialogue.
        if (const std::string& id = cells[Id]; !id.empty()) {
            ExpectClosed();
            const auto [first, isNew] = starts.emplace(id, fmt::format("{}:{}", file.filename().string(), line));
            if (!isNew)
                throw Problem(file, line, fmt::format("duplicate id \"{}\", first used at {}", id, first->second));
            // The complaint is made ready now, while the opening line is known, and is thrown only
            // if no End row clears it. It also serves as the mark that a dialogue is open.
            unclosed = Problem(file, line, fmt::format("the dialogue \"{}\" has no End row", id));
        } else if (!unclosed) {
            throw Problem(file, line, "this row is in no dialogue: the first row of one has an id");
        }
        // Comes after the id check, so a single row can both open and end a dialogue.
        if (cells[Character] == "End")
            unclosed.reset();
    }

    void ExpectClosed() const {
        if (unclosed)
            throw *unclosed;
    }

private:
    std::map<std::string, std::string> starts;
    std::optional<Problem> unclosed;
};

} // namespace

std::string JoinDialogue(const std::vector<fs::path>& files) {
    std::string table = fmt::format("{}\n", header);
    for (int line = 1; line < headerLines; ++line)
        table += std::string(ColumnCount - 1, ',') + '\n';

    DialogueChecker checker;
    for (const fs::path& file : files) {
        int line = 0;
        for (const std::string& row : ReadLines(file)) {
            ++line;
            // These rows are left out of the table but still counted, so that reported lines match
            // the source file.
            if (row.empty() || row.starts_with("//") || row == header)
                continue;
            checker.Check(file, line, row);
            table += row + '\n';
        }
        // A dialogue may not run on into the next file.
        checker.ExpectClosed();
    }
    return table;
}

std::string ReadChecked(const fs::path& file) {
    std::string bytes = ReadFile(file);
    try {
        if (file.extension() == ".yaml")
            YAML::Load(bytes);
        else if (file.extension() == ".json")
            std::ignore = nlohmann::json::parse(bytes);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from zero.
        throw Problem(file, error.mark.line + 1, error.msg);
    } catch (const nlohmann::json::parse_error& error) {
        const auto before = std::string_view(bytes).substr(0, error.byte - 1);
        throw Problem(file, 1 + static_cast<int>(std::ranges::count(before, '\n')), error.what());
    }
    return bytes;
}

} // namespace bake
