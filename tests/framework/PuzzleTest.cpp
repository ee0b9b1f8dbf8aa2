/*
 * Builds small scenes from text, works their puzzle pieces with simulated taps and drags, and
 * checks what the puzzles report. For the tapped puzzles Make starts the scene, connects the
 * pieces to the puzzle's input method and notes its clear and failure events; the other tests
 * start their own scenes and call Note themselves. Events hands over the notes and empties the
 * list, so a check covers what happened since the one before. Starting a scene again replaces the
 * objects, and references taken from the old one must not be used afterwards.
 */
#include "StageTest.h"

#include "Commons/Scripts/Game2DAssets/GimmicChange.h"
#include "Commons/Scripts/Game2DAssets/GimmicDrag.h"
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "Commons/Scripts/Game2DAssets/GimmicReplace.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "Commons/Scripts/Game2DAssets/SpriteController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

// Three pieces two units wide, centred at x -3, 0 and 3, so a gap of one unit keeps a tap on one
// from reaching its neighbour. The lines are indented because they are inserted below a key of the
// stage's scene.
constexpr const char* PIECES = R"(
  Screen00/Piece00: {position: [-3, 0, 0], Collider: {size: [2, 2]}, GimmicEventTrigger: {}, SpriteRenderer: {sprite: "samples/changer#Moon"}}
  Screen00/Piece01: {like: Piece00, position: [0, 0, 0], SpriteRenderer: {sprite: "samples/changer#Flower"}}
  Screen00/Piece02: {like: Piece00, position: [3, 0, 0], SpriteRenderer: {sprite: "samples/item_duck#item_duck"}}
)";

struct Puzzle : BootedStageTest {
    /// Starts a stage with a puzzle over the three pieces, wired as a script would.
    template <class T, class Input>
    T& Make(const std::string& component, Input input, const std::string& objects = "") {
        // The puzzle's line is appended directly, so `objects` has to be indented by two spaces
        // and end with a line break.
        Start(PIECES + objects + "  Puzzle: {" + component + "}");
        T& puzzle = app.Get<T>("Puzzle");
        // Binds the method to this puzzle, leaving the piece's number as its argument. The handler
        // holds the puzzle's address and is good for as long as this scene is.
        puzzle.SubscribeInput(&ears, std::bind_front(input, &puzzle));
        Note(puzzle.cleared, "clear");
        Note(puzzle.faild, "wrong");
        return puzzle;
    }
    void Note(Event<>& event, const char* name) {
        // Captures the pointer and not the characters, so the name has to outlive the event, as a
        // literal does.
        event.Subscribe(&ears, [this, name] { events.emplace_back(name); });
    }
    Texts Events() { return std::exchange(events, {}); }
    // Taps one piece per digit, in order: "021" taps Piece00, Piece02 and Piece01. A piece that
    // cannot be tapped makes app.Tap throw.
    void Press(std::string_view pieces) {
        for (const char digit : pieces)
            app.Tap(std::string("Piece0") + digit);
    }
    SpriteRenderer& Look(int piece) { return app.Get<SpriteRenderer>("Piece0" + std::to_string(piece)); }
    // Turns a point of the world at z 0 into the pointer position that app.Tap and app.Drag
    // expect.
    static Vec2 Pixel(float x, float y) { return Screen::Get().Flip(Camera::Main().WorldToScreen({x, y, 0})); }

    Texts events;
};

TEST_F(Puzzle, ATriggerFollowsThePointerButNotUnderTheUi) {
    Start(PIECES);
    auto& trigger = app.Get<GimmicEventTrigger>("Piece01");
    Note(trigger.onPress, "press");
    Note(trigger.onHold, "hold");
    Note(trigger.onExit, "exit");
    Note(trigger.onRelease, "release");
    Press("1");
    EXPECT_THAT(Events(), ElementsAre("press", "hold", "release"));
    // Begins just inside the upper edge, which lies at y 1, and ends over a button. Leaving the
    // piece gives "exit", and letting go elsewhere gives no "release".
    app.Drag(Pixel(0, 0.9F), headless::PixelReaching("MenuButton"));
    EXPECT_THAT(Events(), ElementsAre("press", "hold", "hold", "exit"));
    Tap("LogButton");
    // The open log now covers the piece, so the same spot must no longer reach it.
    app.Tap(Pixel(0, 0));
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Puzzle, AChangerGoesRoundItsLooksAndClearsOnce) {
    auto& changer = Make<GimmicChange>(R"(GimmicChange: {changeObjects: [Piece00, Piece01, Piece02], autocheck: true,
      changeTarget: Position, changePositions: [[9, 0, 0], [9, 1, 0], [9, 2, 0]], lockPosition: [1, 0, 0],
      changeAnswers: ["222", "101"]})",
                                       &GimmicChange::OnChangeInput);
    // Three taps on a piece with three looks lead back to the first: 100, 200, 000, each checked
    // and wrong. The locked x keeps the piece at -3 although the positions say 9.
    Press("000");
    EXPECT_EQ(Look(0).Object().position, Vec3(-3, 0, 0));
    // Continues with 100, which is wrong, and 101, which is an answer. The last two taps still
    // move Piece01 to its third look at y 2, but a solved puzzle reports nothing more.
    Press("0211");
    EXPECT_EQ(Look(1).Object().position, Vec3(0, 2, 0));
    EXPECT_THAT(Events(), ElementsAre("wrong", "wrong", "wrong", "wrong", "clear"));
    changer.OnChangeReset();
    EXPECT_EQ(Look(1).Object().position, Vec3(0, 0, 0));
    // A reset puts the looks back without making the puzzle unsolved.
    EXPECT_TRUE(changer.isClear);
    changer.ChangeInteractable(false);
    // The tap itself throws, because the piece no longer takes any.
    EXPECT_THROW(Press("2"), std::runtime_error);
    changer.ChangeActive(false);
    EXPECT_FALSE(Shows("Piece00") || Shows("Piece02"));
}

TEST_F(Puzzle, AChangerHasOtherKindsOfLook) {
    // Starts a new scene for each kind of look and taps once, which leads from the first look to
    // the second.
    const auto turn = [&](const std::string& fields) {
        Make<GimmicChange>("GimmicChange: {changeObjects: [Piece00], " + fields + "}", &GimmicChange::OnChangeInput);
        // The pieces have no label of their own, and the RichText look needs one to write to.
        Look(0).Object().Add<Label>();
        Press("0");
        return Ref(Look(0));
    };
    EXPECT_EQ(turn(R"(changeSprites: ["", "samples/changer#Flower"])")->sprite.Name(), "Flower");
    EXPECT_EQ(turn(R"(changeTarget: Color, changeColors: ["#ffffff", "#00ff00"])")->color.r, 0);
    EXPECT_EQ(turn("changeTarget: Rotation, changeRotations: [[0, 0, 0], [0, 0, 90]]")->Object().rotation.z, 90);
    EXPECT_EQ(turn("changeTarget: RichText, changeTexts: [a, b]")->Object().Get<Label>().text, "b");
}

TEST_F(Puzzle, AChangersCopyWearsItsPiecesLookButKeepsItsPlace) {
    // The copy is Piece02, of the first piece only, and it starts as a duck; it follows a look, never a move.
    struct Case {
        std::string fields;
        std::function<std::string(SpriteRenderer&)> look;
        bool follows;
    };
    // Each kind has two looks that differ in what `look` reads, so one tap must show. Position is
    // the kind that a copy does not follow.
    const Case cases[] = {
        {R"(changeSprites: ["samples/changer#Moon", "samples/changer#Flower"])",
         [](SpriteRenderer& shown) { return std::string(shown.sprite.Name()); }, true},
        {"changeTarget: Rotation, changeRotations: [[0, 0, 0], [0, 0, 90]]",
         [](SpriteRenderer& shown) { return fmt::format("{}", shown.Object().rotation.z); }, true},
        {"changeTarget: Position, changePositions: [[0, 0, 0], [0, 5, 0]]",
         [](SpriteRenderer& shown) { return fmt::format("{}", shown.Object().position.y); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        auto& changer = Make<GimmicChange>(
            "GimmicChange: {changeObjects: [Piece00, Piece01], changeCopies: [Piece02], " + each.fields + "}",
            &GimmicChange::OnChangeInput);
        // Read after the start, when a copy that follows already wears the first look.
        const std::string unmoved = each.look(Look(2));
        // Read anew at each check, since the first piece's look changes between them.
        const auto expected = [&] { return each.follows ? each.look(Look(0)) : unmoved; };
        EXPECT_EQ(each.look(Look(2)), expected()) << "it starts in the first look";
        Press("0");
        // Makes sure that the tap had an effect; otherwise the comparison of the copy would hold
        // even if nothing had happened.
        EXPECT_NE(each.look(Look(0)), unmoved);
        EXPECT_EQ(each.look(Look(2)), expected());
        Press("1");
        EXPECT_EQ(each.look(Look(2)), expected()) << "the second piece has no copy";
        changer.OnChangeReset();
        EXPECT_EQ(each.look(Look(2)), expected());
    }
}

TEST_F(Puzzle, ANumberPadChecksWheneverItIsFull) {
    // The sprites stand for the digits 0, 1 and 2, and the digits 0 and 1 share the Moon.
    auto& pad =
        Make<GimmicTenkey>(R"(GimmicTenkey: {tenkeyObjects: [Piece00, Piece01, Piece02], tenkeyInputMax: 2,
      autocheck: true, tenkeyAnswers: ["20"], tenkeyDisplay: Sprite, tenkeyDisplaySpriteRenderers: [Slot0, Slot1],
      tenkeyDisplaySprites: ["samples/changer#Moon", "samples/changer#Moon", "samples/changer#Flower"]})",
                           &GimmicTenkey::OnTenkeyInput, "  Slot0: {SpriteRenderer: {}}\n  Slot1: {like: Slot0}\n");
    const auto display = [&] {
        Texts shown;
        // A slot without a digit has its renderer disabled and is left out, so the length of the
        // list is the number of digits entered.
        for (const auto& slot : pad.tenkeyDisplaySpriteRenderers)
            if (slot->IsEnabled())
                shown.emplace_back(slot->sprite.Name());
        return shown;
    };
    Press("2");
    EXPECT_THAT(display(), ElementsAre("Flower"));
    // The 1 fills the pad to "21", which is checked and wrong. The 2 no longer fits and is
    // dropped, but pressing a key on a full pad checks it again, hence the second "wrong".
    Press("12");
    EXPECT_THAT(display(), ElementsAre("Flower", "Moon"));
    EXPECT_THAT(Events(), ElementsAre("wrong", "wrong"));
    pad.faildReset = true;
    // The pad is still full, so this key brings one more check of "21"; the failure now empties
    // the pad, and the 0 itself is not entered.
    Press("0");
    EXPECT_THAT(display(), IsEmpty());
    Press("20");
    EXPECT_THAT(Events(), ElementsAre("wrong", "clear"));
}

TEST_F(Puzzle, ASwapperSwapsTwoTappedPlaces) {
    auto& swapper = Make<GimmicReplace>(R"(GimmicReplace: {replaceObjects: [Piece00, Piece01, Piece02], autocheck: true,
      selectedColor: "#00ff00", replaceAnswers: ["201"]})",
                                        &GimmicReplace::OnReplaceInput);
    // Names the sprites from left to right and marks a place with "*" while it has the selection
    // colour.
    const auto row = [&] {
        std::string looks;
        for (int place = 0; place < 3; ++place)
            looks += fmt::format("{}{} ", Look(place).sprite.Name(), Look(place).color == engine::WHITE ? "" : "*");
        return looks;
    };
    // The first two taps swap the outer places, giving 210, which is wrong. The third tap selects
    // the middle one and leaves it coloured.
    Press("021");
    EXPECT_EQ(row(), "item_duck Flower* Moon ");
    swapper.OnReplaceReset();
    // A second tap on the selected place lets go of it. It still counts as a finished move, so the
    // unchanged 012 is checked and gives a "wrong".
    Press("11");
    EXPECT_EQ(row(), "Moon Flower item_duck ");
    // Swapping places 0 and 2 gives 210, and then places 1 and 2 gives 201, the answer.
    Press("0212");
    EXPECT_EQ(row(), "item_duck Moon Flower ");
    EXPECT_THAT(Events(), ElementsAre("wrong", "wrong", "wrong", "clear"));

    // Exchanges the sprites directly, without a tap or a check.
    swapper.ReplaceElement(0, 2);
    EXPECT_EQ(row(), "Flower Moon item_duck ");
    EXPECT_THAT(swapper.replaceInputs, ElementsAre(2, 0, 1)) << "only the looks change places";
    swapper.ReplaceInteractable(false);
    EXPECT_THROW(Press("0"), std::runtime_error);
    swapper.ReplaceActive(false);
    EXPECT_FALSE(Shows("Piece00") || Shows("Piece02"));
}

TEST_F(Puzzle, EachChecksAndResetsUnderItsPlainNamesToo) {
    auto& changer = Make<GimmicChange>(R"(GimmicChange: {changeObjects: [Piece00], changeSprites: ["", ""],
      changeAnswers: ["1"]})",
                                       &GimmicChange::OnChangeInput);
    // Without autocheck a tap reports nothing. The reset returns the piece from look 1 to look 0,
    // so the first check fails; the next tap leads to look 1 again, and the second check clears.
    Press("0");
    changer.ChangeReset();
    changer.ChangeCheck();
    Press("0");
    changer.ChangeCheck();
    EXPECT_THAT(Events(), ElementsAre("wrong", "clear"));

    auto& pad = Make<GimmicTenkey>("GimmicTenkey: {tenkeyObjects: [Piece00, Piece01], tenkeyInputMax: 2, "
                                   "tenkeyAnswers: [\"01\"]}",
                                   &GimmicTenkey::OnTenkeyInput);
    Press("1");
    // Without this reset the pad would hold the 1 and take just one more key, giving "10" instead
    // of "01".
    pad.TenkeyReset();
    Press("01");
    pad.TenkeyCheck();
    EXPECT_THAT(Events(), ElementsAre("clear"));

    // A reset also lets go of the place that was tapped first.
    auto& swapper =
        Make<GimmicReplace>(R"(GimmicReplace: {replaceObjects: [Piece00, Piece01], replaceAnswers: ["10"]})",
                            &GimmicReplace::OnReplaceInput);
    // If this selection survived the reset, the next tap on Piece00 would only let go of it, the
    // tap on Piece01 would select, and the order would stay 01.
    Press("0");
    swapper.ReplaceReset();
    Press("01");
    swapper.ReplaceCheck();
    EXPECT_THAT(Events(), ElementsAre("clear"));
}

TEST_F(Puzzle, AKeyOfTwoDigitsCountsAsOneAndTheLabelShowsThemAll) {
    auto& pad = Make<GimmicTenkey>(R"(GimmicTenkey: {tenkeyObjects: [Piece00, Piece01, Piece02], tenkeyInputMax: 2,
      tenkeyDisplay: RichText, tenkeyDisplayLabel: Shown})",
                                   &GimmicTenkey::OnTenkeyInput, "  Shown: {Label: {text: old}}\n");
    EXPECT_EQ(pad.tenkeyDisplayLabel->text, "");
    // Called directly because the pieces cannot send a number of two digits. The keys 12 and 3
    // fill the pad, as the limit counts keys and not digits, and 4 is refused.
    for (const int key : {12, 3, 4})
        pad.OnTenkeyInput(key);
    EXPECT_EQ(pad.tenkeyInput, "123");
    EXPECT_EQ(pad.tenkeyInputCount, 2);
    EXPECT_EQ(pad.tenkeyDisplayLabel->text, "123");
    // The puzzle has no answers, so a check is a plain failure.
    pad.OnTenkeyCheck();
    EXPECT_THAT(Events(), ElementsAre("wrong"));
    pad.OnTenkeyReset();
    EXPECT_EQ(pad.tenkeyDisplayLabel->text, "");
    pad.TenkeyActive(false);
    EXPECT_FALSE(Shows("Piece01"));
}

TEST_F(Puzzle, AKeyboardTypesItsKeysOverThePlaceholder) {
    // The key A has a wide blank and a line break behind its letter, which must not be typed. Each
    // button sends its message to Keyboard, so the letter comes from the label of the key that was
    // tapped.
    Start(R"(
  UI/Content/Keyboard:
    GimmicKeyboard: {keyboardLabel: Entry, keyboardEnter: Enter, initText: ？？, keyboardInputMax: 2, faildReset: true,
                     keyboardAnswers: [あい]}
    children:
      Entry: {Label: {}}
      A: {Rect: {box: [0, 600, 200, 200]}, Label: {text: "あ\u3000\n"}, Button: {onClick: [{to: Keyboard, message: OnKeyboardInput}]}}
      I: {like: A, Rect: {box: [200, 600, 200, 200]}, Label: {text: い}}
      Enter: {Rect: {box: [400, 600, 200, 200]}, Button: {onClick: [{to: Keyboard, message: OnKeyboardCheck}]}}
)");
    auto& keyboard = app.Get<GimmicKeyboard>("Keyboard");
    Note(keyboard.keyboardClear, "clear");
    Note(keyboard.keyboardFaild, "wrong");
    // The first letter replaces the placeholder, and a failed check brings the placeholder back.
    // The last A finds both places taken and changes nothing; the correct entry stays on display
    // after the clear.
    const std::pair<const char*, const char*> presses[] = {{"I", "い"},   {"Enter", "？？"}, {"A", "あ"},
                                                           {"I", "あい"}, {"A", "あい"},     {"Enter", "あい"}};
    for (const auto& [key, line] : presses) {
        Tap(key);
        EXPECT_EQ(keyboard.GetKeyboardInput(), line);
    }
    // Of the six taps, the A on the full line is the one without a sound.
    EXPECT_EQ(Sounds().size(), 5U) << "a key that does not fit is silent";
    keyboard.OnKeyboardReset();
    keyboard.KeyboardInteractable(false);
    Tap("A");
    // If Enter still worked, the reset line would be checked and add another "wrong" to the
    // events.
    Tap("Enter");
    EXPECT_EQ(keyboard.GetKeyboardInput(), "？？");
    EXPECT_THAT(Events(), ElementsAre("wrong", "clear"));
}

TEST_F(Puzzle, PiecesAreDraggedWithinTheirLimitsUntilAllLieOnTheirTargets) {
    // Bound may move between x 2 and 4 and not at all in y. Its target lies on the edge of that
    // range, so the limit itself can bring it there.
    Start(R"(
  Views/Box/Free: {position: [-3, 0, 0], Collider: {size: [2, 2]}, DragMoveObject: {}}
  Views/Box/Bound: {like: Free, position: [3, 0, 0], DragMoveObject: {dragLimit: true, limitMin: [2, 0, 0], limitMax: [4, 0, 0]}}
  Puzzle: {GimmicDrag: {errorRange: 0.1, dragGimmicSettings: {Free: [-3, 2, 0], Bound: [2, 0, 0]}}}
)");
    auto& puzzle = app.Get<GimmicDrag>("Puzzle");
    Note(puzzle.dragClear, "clear");
    const auto expectAt = [&](const char* piece, float x, float y) {
        EXPECT_NEAR(app.Object(piece).position.x, x, 0.01) << piece;
        EXPECT_NEAR(app.Object(piece).position.y, y, 0.01) << piece;
    };
    // The pieces belong to the Box view, which has to be opened before they can be reached.
    Tap("Screen00/Box");
    // Grabbed off its centre: the piece moves by the pointer's way, 3 right and 2 down, and does
    // not jump to the pointer.
    app.Drag(Pixel(-2.5F, 0.5F), Pixel(0.5F, -1.5F));
    expectAt("Free", 0, -2);
    app.Drag(Pixel(3, 0), Pixel(6, 3));
    expectAt("Bound", 4, 0);
    puzzle.DragReset();
    puzzle.DragInteractable(false);
    app.Drag(Pixel(-3, 0), Pixel(0, 0));
    expectAt("Free", -3, 0);

    puzzle.DragInteractable(true);
    // Ends 0.15 from the target, outside the error range of 0.1. The next drag is stopped at x 2,
    // where Bound lies on its target, so Free alone prevents the clear.
    app.Drag(Pixel(-3, 0), Pixel(-3, 1.85F));
    app.Drag(Pixel(3, 0), Pixel(0, 0));
    EXPECT_THAT(Events(), IsEmpty());
    // Moves Free by 0.1 to y 1.95, which is 0.05 from its target and close enough.
    app.Drag(Pixel(-3, 2), Pixel(-3, 2.1F));
    // Once solved, the puzzle ignores a reset and further drags, so Bound is still at x 2 below.
    puzzle.DragReset();
    app.Drag(Pixel(2, 0), Pixel(4, 0));
    expectAt("Bound", 2, 0);
    EXPECT_THAT(Events(), ElementsAre("clear"));
    puzzle.DragActive(false);
    EXPECT_FALSE(Shows("Free") || Shows("Bound"));
}

TEST_F(Puzzle, PiecesLaidOnEachOthersTargetsAreToldAsAMissOnceUntilOneIsMoved) {
    Start(R"(
  Views/Box/Left: {position: [-3, 0, 0], Collider: {size: [2, 2]}, DragMoveObject: {}}
  Views/Box/Right: {like: Left, position: [3, 0, 0]}
  Puzzle: {GimmicDrag: {errorRange: 0.1, dragGimmicSettings: {Left: [-3, 3, 0], Right: [3, 3, 0]}}}
)");
    auto& puzzle = app.Get<GimmicDrag>("Puzzle");
    Note(puzzle.dragClear, "clear");
    Note(puzzle.dragMiss, "miss");
    Tap("Screen00/Box");
    app.Drag(Pixel(-3, 0), Pixel(3, 3));
    app.Drag(Pixel(3, 0), Pixel(3, 3.05F)); // both on one target, the other bare
    EXPECT_THAT(Events(), IsEmpty());
    // Takes Right to Left's target. Both targets are now covered but by the wrong pieces, which is
    // what counts as a miss.
    app.Drag(Pixel(3, 3.05F), Pixel(-3, 3));
    // Runs another frame to show that an unchanged miss is not told again.
    app.Step();
    EXPECT_THAT(Events(), ElementsAre("miss"));
    app.Drag(Pixel(3, 3), Pixel(3, 3.05F)); // moved within its target: still the same miss
    EXPECT_THAT(Events(), IsEmpty());
    // Taking Left off the targets ends the miss, so laying it back counts as a new one.
    app.Drag(Pixel(3, 3.05F), Pixel(0, 0));
    app.Drag(Pixel(0, 0), Pixel(3, 3));
    EXPECT_THAT(Events(), ElementsAre("miss"));
    // Left is parked on free ground first, so that Right can take its own target without the two
    // lying on each other.
    app.Drag(Pixel(3, 3), Pixel(0, -2));
    app.Drag(Pixel(-3, 3), Pixel(3, 3));
    app.Drag(Pixel(0, -2), Pixel(-3, 3));
    EXPECT_THAT(Events(), ElementsAre("clear"));
}

TEST_F(Puzzle, ButtonsSwitchASpriteByNameOrNumber) {
    Start(R"(
  Lamp: {SpriteRenderer: {}, SpriteController: {sprites: ["samples/changer#Moon", "samples/changer#Flower"]}}
  UI/Content/ByName: {Rect: {box: [0, 600, 200, 200]}, Button: {onClick: [{to: Lamp, message: Change, text: Flower}]}}
  UI/Content/ByNumber: {Rect: {box: [200, 600, 200, 200]}, Button: {onClick: [{to: Lamp, message: ChangeNum, text: "0"}]}}
)");
    auto& lamp = app.Get<SpriteController>("Lamp");
    // The lamp starts without a sprite from its list, for which the number is -1.
    EXPECT_EQ(lamp.GetNowSpriteNum(), -1);
    Tap("ByName");
    // A name that is not in the list leaves the sprite as it was, here Flower with the number 1.
    lamp.Change("Sun");
    EXPECT_EQ(lamp.GetNowSpriteNum(), 1);
    // The button's text "0" is taken as an index into the list, counted from zero.
    Tap("ByNumber");
    EXPECT_EQ(lamp.GetNowSprite(), "Moon");
}

} // namespace
