#pragma once

#include <string>
#include <vector>

/// One row of a dialogue.
struct TextParam {
    /// The index of its line in the table's text.
    std::string num;
    /// The speaker. The portrait is named character + "_" + situation.
    std::string character;
    std::string situation;
    /// The name of the text's alignment.
    std::string position;
    /// Where the portrait stands.
    std::string place;
    std::string text;
    /// Told to the scene controller when the row begins, unless it is empty.
    std::string tapEvent;
    bool textLog = true;
};

/// One dialogue: its rows in order, the closing "End" row included.
struct TextData {
    std::string id;
    std::vector<TextParam> textParams;
};
