/*
 * Types a dialogue row onto a label one character at a time and passes the finished row to the
 * backlog. TextScrollShow starts a TextScroll for each part and waits for it; both compare
 * counters with an earlier reading to learn whether the row was stopped meanwhile. Typed out or
 * skipped, a row ends in Complete.
 */
#include "Commons/Scripts/TextAssets/TextController.h"

#include "Commons/Scripts/TextAssets/TextLog.h"
#include "Commons/Scripts/TextAssets/TextMarkup.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "engine/text/Label.h"

std::vector<std::string> TextController::TextLineSplit(const TextParam& param) {
    return Split(param.text, "#n");
}

Routine TextController::TextScrollShow(Ref<Label> label, TextParam row, bool eventSkip) {
    label->text.clear();
    textCompleted = false;
    const int cancelledBefore = cancelledRows;
    if (!row.tapEvent.empty() && !eventSkip)
        showGimmic.Raise(row);
    // A handler of the event ends the row here through CancelRow. StopScroll alone would not, as
    // `stops` is read only after the event.
    if (cancelledRows != cancelledBefore)
        co_return;

    label->alignment = engine::ParseAlignment(row.position).value_or(engine::Alignment::TopLeft);
    const std::vector<std::string> parts = TextLineSplit(row);
    const int stopsBefore = stops;
    for (const std::string& part : parts) {
        // Each part is a routine of its own, so that StopScroll can stop it. The local handle is
        // awaited because another row may replace `runningPart` meanwhile.
        const RoutineHandle typing = runningPart = StartRoutine(TextScroll(label, part));
        co_await typing;
        if (stops != stopsBefore)
            co_return;
        // Compares addresses, so a part with the same text as the last one still gets its line
        // break.
        if (&part != &parts.back())
            label->text += '\n';
    }
    Complete(row);
}

Routine TextController::TextScroll(Ref<Label> label, std::string text) {
    using Kind = TextToken::Kind;
    float delay = textSpeed;
    const int stopsBefore = stops;
    const std::vector<TextToken> tokens = Tokenize(text);
    for (const TextToken& token : tokens) {
        if (textCompleted)
            break;
        if (token.IsShown())
            label->text += token.text;
        if (token.kind == Kind::Character) {
            // Only characters cost time: at a textSpeed of 0.1, "[speed=0.05]ab[/speed]c" pauses
            // 0.05 s after a and b, and 0.1 s after c.
            co_await Seconds(delay);
            continue;
        }
        LogInfo("{}", token.text);
        if (token.kind == Kind::Speed)
            delay = token.Delay();
        else if (token.kind == Kind::SpeedEnd)
            delay = textSpeed;
        else if (token.kind == Kind::Gimmic) {
            scrollGimmic.Raise(token.GimmicName());
            // The scene's answer may have stopped the typing, by opening another dialogue, closing this one or showing
            // a text of its own. A part runs on until it returns, so it must see that itself: not a character more.
            if (stops != stopsBefore)
                co_return;
        }
    }
}

void TextController::TextSkipShow(Label& label, const TextParam& row) {
    if (Contains(row.text, "[gimmic="))
        return;
    // Must come before the text is set, as it empties the label. The raised count also keeps a
    // resuming TextScrollShow from logging the row again.
    StopScroll(label);
    label.text = FinishedText(row.text);
    Complete(row);
}

void TextController::StopScroll(Label& label) {
    ++stops;
    runningPart.Stop();
    label.text.clear();
}

void TextController::CancelRow(Label& label) {
    ++cancelledRows;
    StopScroll(label);
}

void TextController::Complete(const TextParam& row) {
    textCompleted = true;
    TextLog::SetTextLog(row.character, FinishedText(row.text));
}
