#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One step of typing out a text.
struct TextToken {
    enum class Kind {
        Character, ///< Shown, and followed by a pause.
        Format,    ///< A tag in angle brackets, for the label.
        Speed,     ///< "[speed=seconds]"
        SpeedEnd,  ///< "[/speed]"
        Gimmic,    ///< "[gimmic=name]"
        Dropped,   ///< Any other tag in square brackets.
    };

    Kind kind;
    /// As it was written.
    std::string text;

    bool IsShown() const { return kind == Kind::Character || kind == Kind::Format; }
    /// Of a speed tag: the seconds per character, or 0 if it gives none.
    float Delay() const;
    /// Of a gimmick tag.
    std::string GimmicName() const;
};

/// A bracket that is never closed counts as a character.
std::vector<TextToken> Tokenize(std::string_view text);

/// A row's text as it stands once it has been typed out.
std::string FinishedText(std::string_view text);
