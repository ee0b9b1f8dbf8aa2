/*
 * Reads the sources of scripts as plain text and sorts their quoted names into sets by regular
 * expression. The constructor joins the filtered code of all the files and then runs one pattern
 * after another over it. The sets remove duplicates, and a name may land in several of them, as a
 * tapped object also counts as an object.
 */
#include "ScriptNeeds.h"

#include "Commons/Scripts/Utility/Strings.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <regex>

namespace {

// The matches point into source instead of copying it, so source must outlive them.
std::vector<std::smatch> Matches(const std::string& source, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_iterator(source.begin(), source.end(), expression), std::sregex_iterator()};
}

void Collect(std::set<std::string>& names, const std::string& source, const char* pattern) {
    for (const std::smatch& match : Matches(source, pattern))
        names.insert(match[1]);
}

/// Without the lines whose quotes name no content.
std::string ReadCode(const std::string& file) {
    std::string code;
    // Whatever follows the first "//" is cut, even inside quotes.
    for (const std::string& line : Split(engine::ReadFile("src/game/Scripts/" + file).value(), "\n"))
        if (!Contains(line, "#include") && !Contains(line, "fields.") && !Contains(line, "GetKeyboardInput"))
            code += line.substr(0, line.find("//")) + '\n';
    return code;
}

} // namespace

ScriptNeeds::ScriptNeeds(const std::vector<std::string>& files) {
    std::string code;
    for (const std::string& file : files)
        code += ReadCode(file);

    // Any byte from 0x80 up marks text beyond ASCII. The byte is taken as unsigned because a
    // signed char could never reach that value.
    for (const std::smatch& match : Matches(code, R"-("([^"\n]*)")-"))
        if (std::ranges::any_of(match.str(1), [](unsigned char byte) { return byte >= 0x80; }))
            dialogues.insert(match[1]);
    Collect(tapEvents, code, R"-(\{"([a-z]\w*)", Always)-");
    Collect(tapEvents, code, R"-(tapEvent == "(\w+)")-");
    Collect(objects, code, R"-("((?:S[ct]\d\d_|Up_Item_)\w+|TextUp)")-");
    Collect(tapped, code, R"-(\{"((?:S[ct]\d\d_|Up_Item_)\w+)",)-");
    Collect(items, code, R"-("(item_[a-z]+_\d\d[a-z]?)")-");
    Collect(clips, code, R"-("(kira_\d\d|st\d\d_key_roll_\d\d)")-");
    // The lookahead leaves "st01_key_roll_01" to the clips above.
    Collect(checkpoints, code, R"-("(st\d\d_(?!key_roll)\w+)")-");
    Collect(sounds, code, R"-("((?!kira)[a-z]+_\d\d|btn_[a-z]+|stage_clear)")-");
    Collect(sounds, code, R"-((?:Music|RaiseCurtain)\("(\w+)")-");
    for (const std::smatch& match : Matches(code, R"-((OnScreen|InView)\("(\w+)", (\d))-"))
        (match[1] == "OnScreen" ? screenEntries : viewEntries).emplace(match[2], std::stoul(match[3]));
}
