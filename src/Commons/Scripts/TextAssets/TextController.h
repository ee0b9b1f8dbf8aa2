#pragma once

#include "Commons/Scripts/EngineNames.h"
#include "Commons/Scripts/TextAssets/TextConstant.h"
#include "Commons/Scripts/TextAssets/TextData.h"

/// The typewriter. "#n" cuts a row's text into parts, which are typed one below the other; every part begins at
/// `textSpeed`. Each row goes to the backlog once it stands whole.
class TextController : public Component {
public:
    bool textCompleted = false;
    /// Seconds per character.
    float textSpeed = TextConstant::DEF_SPEED;
    /// A row with a tap event is about to be typed.
    Event<const TextParam&> showGimmic;
    /// The typing has reached the gimmick tag of that name.
    Event<const std::string&> scrollGimmic;

    /// Types one row. With `eventSkip` its tap event is not raised.
    Routine TextScrollShow(Ref<Label> label, TextParam row, bool eventSkip);
    /// Types one part of a row onto the label, at `textSpeed` unless its tags say otherwise, and raises its gimmick
    /// tags as it reaches them.
    Routine TextScroll(Ref<Label> label, std::string text);
    /// Shows a row whole, unless it has a gimmick tag: that row goes on typing, so that the tag is still reached.
    void TextSkipShow(Label& label, const TextParam& row);
    /// Ends the typing of the row for good, and empties the label.
    void StopScroll(Label& label);
    /// The same, also for a row whose tap event is still being handled and that has typed nothing yet.
    void CancelRow(Label& label);

    static std::vector<std::string> TextLineSplit(const TextParam& param);

private:
    void Complete(const TextParam& row);

    RoutineHandle runningPart;
    int cancelledRows = 0;
    /// Counts the calls of StopScroll, which the part now typing may itself have led to.
    int stops = 0;
};
