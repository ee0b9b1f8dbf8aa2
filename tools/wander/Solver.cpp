/*
 * Solves puzzles by turning their stored answers into input. SolvePuzzleInReach goes through the
 * scene's trigger puzzles, then drag puzzles, then keyboards. For the first and last, PressesFor
 * lists the pieces to press and Enter taps them between reset and enter key; DragHome moves pieces
 * directly. All input goes through Hands, so it ends up in the script.
 */
#include "wander/Solver.h"

#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "game/Scripts/YorunGimmicMaicrowave.h"

namespace wander {
namespace {

using Presses = std::vector<const Component*>;

std::optional<Vec2> Reach(const Component& piece) {
    try {
        return headless::PixelReaching(piece.Object());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// From the puzzle's reset state, apart from the reset and the enter key themselves.
Presses PressesFor(const TriggerPuzzle& puzzle) {
    // Only the first answer is used, one digit per character.
    std::vector<int> answer;
    for (const char digit : puzzle.answers.front())
        answer.push_back(digit - '0');

    Presses presses;
    const auto press = [&](std::size_t piece, int times = 1) {
        presses.insert(presses.end(), times, puzzle.objects.at(piece).Get());
    };
    if (dynamic_cast<const GimmicChange*>(&puzzle)) {
        // Each cell is pressed as often as its digit says: 203 presses cell 0 twice and cell 2
        // three times.
        for (std::size_t cell = 0; cell < answer.size(); ++cell)
            press(cell, answer[cell]);
    } else if (dynamic_cast<const GimmicTenkey*>(&puzzle)) {
        std::ranges::for_each(answer, press);
    } else if (dynamic_cast<const YorunGimmicMaicrowave*>(&puzzle)) {
        // A first digit up to 3 is that many presses of piece 0; a higher one is a single press
        // further on, so 5 presses piece 2.
        answer[0] <= 3 ? press(0, answer[0]) : press(answer[0] - 3);
        for (std::size_t digit = 1; digit <= 3; ++digit)
            press(digit + 2, answer[digit]);
    } else {
        std::vector<int> pieces = answer;
        std::ranges::sort(pieces);
        // Pieces start sorted, and each pair of presses counts as a swap. For 312, 123 becomes
        // 321, then 312, and the last place is pressed twice to swap with itself. With repeated
        // digits, find may return a place already filled, but that swaps equal pieces.
        for (std::size_t place = 0; place < answer.size(); ++place) {
            const auto from = std::ranges::find(pieces, answer[place]) - pieces.begin();
            press(place);
            press(from);
            std::swap(pieces[place], pieces[from]);
        }
    }
    return presses;
}

Presses PressesFor(const GimmicKeyboard& keyboard, const std::string& word) {
    Presses presses;
    for (const std::string& letter : engine::SplitCharacters(word))
        for (const Ref<Button>& key : keyboard.keyboardObjects)
            if (key->Object().FindAll<Label>(true).at(0)->text == letter)
                presses.push_back(key.Get());
    return presses;
}

void Enter(Hands& hands, const Component* reset, Presses presses, const Component* enter) {
    presses.insert(presses.begin(), reset);
    presses.push_back(enter);
    // Reset and enter may be null, and are dropped here.
    std::erase(presses, nullptr);
    for (const Component* piece : presses) {
        // Looked up just before each tap, since earlier taps can change what is reachable. Giving
        // up leaves the taps already made in place.
        const std::optional<Vec2> pixel = Reach(*piece);
        if (!pixel)
            return;
        hands.Tap(*pixel);
        hands.Do("settle");
    }
}

void DragHome(Hands& hands, const GimmicDrag& puzzle) {
    const auto inWindow = [](Vec3 point) { return Screen::Get().Flip(Camera::Main().WorldToScreen(point)); };
    for (const auto& [piece, target] : puzzle.dragGimmicSettings)
        if (const std::optional<Vec2> grip = Reach(*piece)) {
            const SceneObject& object = piece->Object();
            // The target is in the parent's space, so it is converted before the two window points
            // are subtracted. Adding the difference to the grip keeps its offset: an object at
            // (100, 200) held at (110, 205) and bound for (300, 200) is dropped at (310, 205).
            const Vec2 way = inWindow(object.Parent()->WorldPose().ToOuter(target)) - inWindow(object.WorldPosition());
            hands.Drag(*grip, *grip + way);
        }
}

} // namespace

void SolvePuzzleInReach(Hands& hands, std::mt19937& random) {
    SceneObject& root = World::Get().Root();
    for (const TriggerPuzzle* puzzle : root.FindAll<TriggerPuzzle>())
        Enter(hands, puzzle->reset.Get(), PressesFor(*puzzle), puzzle->enter.Get());
    for (const GimmicDrag* puzzle : root.FindAll<GimmicDrag>())
        DragHome(hands, *puzzle);
    for (const GimmicKeyboard* keyboard : root.FindAll<GimmicKeyboard>()) {
        // Drawn from the caller's generator, so a seed picks the same words again.
        const std::string& word = keyboard->keyboardAnswers.at(random() % keyboard->keyboardAnswers.size());
        Enter(hands, keyboard->keyboardReset.Get(), PressesFor(*keyboard, word), keyboard->keyboardEnter.Get());
    }
}

} // namespace wander
