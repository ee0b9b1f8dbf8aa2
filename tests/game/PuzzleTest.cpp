// The book, the braiding cup and the microwave.

#include "app/Components.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Scripts/YorunGimmicBook.h"
#include "game/Scripts/YorunGimmicCup.h"
#include "game/Scripts/YorunGimmicMaicrowave.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Every test gets a fresh app and an empty event list. Press relies on the keys that Make loads,
// so Make has to run before it.
struct GamePuzzle : testing::Test {
    /// A scene with six keys, each showing its number, and the puzzle, which is wired to them as a stage does it.
    template <class T>
    T& Make(const std::string& puzzleYaml) {
        std::string yaml = "include: [shared/sound]\nobjects:\n  Eye: {position: [0, 0, -10], Camera: {main: true}}\n";
        // The keys stand one unit apart and their colliders are one unit wide, so neighbours touch
        // without overlapping.
        for (int key = 0; key < 6; ++key)
            yaml +=
                fmt::format("  Key0{0}: {{position: [{0}, 0, 0], Collider: {{size: [1, 1]}}, GimmicEventTrigger: {{}},"
                            " SpriteRenderer: {{sprite: \"ui/joint#Number{0}\"}}}}\n",
                            key);
        app.Load(yaml + puzzleYaml);
        T& puzzle = app.Get<T>("Puzzle");
        puzzle.SubscribeInput(&puzzle, [&puzzle](int key) { puzzle.OnTenkeyInput(key); });
        // Both outcomes go into one list, so a test can check their order as well as their number.
        puzzle.cleared.Subscribe(&puzzle, [this] { events.emplace_back("clear"); });
        puzzle.faild.Subscribe(&puzzle, [this] { events.emplace_back("wrong"); });
        return puzzle;
    }
    void Press(std::string_view keys) {
        // Each character is one tap, in order: "201" taps Key02, Key00 and Key01. Only 0 to 5 name
        // a key.
        for (const char digit : keys)
            app.Tap(std::string("Key0") + digit);
    }
    /// The number that a renderer shows, or "_".
    static char Digit(const SpriteRenderer& renderer) {
        // The last character of the sprite's name is the number, as in "ui/joint#Number3", so this
        // works for single digits only.
        return renderer.IsEnabled() ? renderer.sprite.Name().back() : '_';
    }

    support::TestApplication app{app::Components()};
    std::vector<std::string> events;
};

TEST_F(GamePuzzle, TheBookShowsOnePageAndStopsOrGoesRoundAtItsEnds) {
    app.Load("objects: {A: {}, B: {}, C: {}, Book: {YorunGimmicBook: {bookPages: [A, B, C], startPageNum: 1}}}");
    auto& book = app.Get<YorunGimmicBook>("Book");
    const auto shown = [&] {
        std::string pages;
        // The names of all active pages are joined, so a result of one letter also proves that the
        // other pages are hidden.
        for (const auto& page : book.bookPages)
            pages += page->IsActive() ? page->name : "";
        return pages;
    };
    // The rows build on each other, starting from B. Without repeat, a step past either end leaves
    // the page where it is; with it, a step back from A gives C. In the last row a step of 5 from
    // index 1 reaches 6, beyond the three pages, and shows A.
    const std::tuple<bool, int, const char*> turns[] = {{false, -1, "A"}, {false, -1, "A"}, {true, -1, "C"},
                                                        {false, 1, "C"},  {true, -1, "B"},  {true, 5, "A"}};
    book.OnResetPage();
    EXPECT_EQ(shown(), "B");
    for (const auto& [repeat, step, page] : turns) {
        book.repeatPage = repeat;
        book.OnSelectPage(step);
        EXPECT_EQ(shown(), page);
    }
    // repeatPage is still true from the last row, so the step back from A goes round to C, and the
    // step forward returns to A.
    book.OnPrevPage();
    EXPECT_EQ(shown(), "C");
    book.OnNextPage();
    EXPECT_EQ(shown(), "A");
}

TEST_F(GamePuzzle, AThreadMovesIntoTheEmptyPlaceOfTheCupAndStaysThere) {
    auto& cup = Make<YorunGimmicCup>(R"(
  Puzzle:
    YorunGimmicCup: {tenkeyObjects: [Key00, Key01, Key02, Key03], tenkeyInputMax: 3, tenkeyAnswers: ["201"],
                     autocheck: true, faildReset: true}
)");
    const auto threads = [&] {
        std::string places;
        for (int place = 0; place < 4; ++place)
            places += Digit(cup.RendererOf(place));
        return places;
    };
    cup.OnTenkeyReset();
    // The threads begin as "012_". Thread 1 moves into place 3, giving "0_21", and thread 2 then
    // moves into place 1, which that left empty, giving "02_1".
    Press("12");
    EXPECT_EQ(threads(), "02_1");
    EXPECT_EQ(cup.RendererOf(1).color, engine::GREY);
    // Places 1 and 3 now hold threads that have already moved, and place 2 is empty, so none of
    // the three takes a tap.
    for (const char* taken : {"1", "2", "3"})
        EXPECT_THROW(Press(taken), std::runtime_error) << taken;
    // This is the third input, which fills tenkeyInputMax. The check runs by itself, finds "120"
    // instead of "201", and faildReset puts the threads and their colour back.
    Press("0");
    EXPECT_EQ(threads(), "012_");
    EXPECT_EQ(cup.RendererOf(1).color, engine::WHITE);
    Press("201");
    EXPECT_THAT(events, ElementsAre("wrong", "clear"));
}

/// Six buttons, five mode lamps, and the four digits of the time with their colon.
const char* const OVEN = R"(
  Puzzle:
    YorunGimmicMaicrowave:
      gimmicObjects: [Key00, Key01, Key02, Key03, Key04, Key05]
      gimmicAnswers: ["20300"]
      gimmicDisplayMode: [a, b, c, d, e]
      gimmicDisplaySpriteRenderers: [S0, S1, S2, S3, Colon]
      gimmicDisplaySprites: ["ui/joint#Number0", "ui/joint#Number1", "ui/joint#Number2", "ui/joint#Number3",
                             "ui/joint#Number4", "ui/joint#Number5"]
    children: {a: {}, b: {}, c: {}, d: {}, e: {}, S0: {SpriteRenderer: {}}, S1: {SpriteRenderer: {}},
               S2: {SpriteRenderer: {}}, S3: {SpriteRenderer: {}}, Colon: {SpriteRenderer: {}}}
)";

TEST_F(GamePuzzle, TheMicrowaveTakesAModeAndThenATime) {
    auto& oven = Make<YorunGimmicMaicrowave>(OVEN);
    // The lit modes, and then the time.
    const auto panel = [&] {
        std::string shown;
        for (const auto& mode : oven.gimmicDisplayMode)
            shown += mode->IsActive() ? mode->name : "";
        const auto& slots = oven.gimmicDisplaySpriteRenderers;
        // The colon is the last of the five renderers but is read between the second and third
        // digits, so the text looks like the panel.
        return shown + Digit(*slots[0]) + Digit(*slots[1]) + (slots[4]->IsEnabled() ? ':' : '_') + Digit(*slots[2]) +
               Digit(*slots[3]);
    };
    const std::pair<const char*, const char*> cases[] = {
        {"", "_____"},    {"000", "c_____"},   {"0000", "a_____"}, {"1", "d_____"}, {"12", "e_____"},
        {"20", "a_____"}, {"555555", "____0"}, {"55", "___20"},    {"4", "_1:00"},  {"03012", "10:00"}};
    // The reset makes each row independent. Key 0 steps through a, b and c and round to a, while 1
    // lights d and 2 lights e. Key 5 adds ten seconds, with six presses coming back to 0, 4 adds a
    // minute and 3 adds ten. Setting a time puts the mode lamp out, and the mode keys after it in
    // "03012" change nothing.
    for (const auto& [keys, shown] : cases) {
        oven.OnTenkeyReset();
        Press(keys);
        EXPECT_EQ(panel(), shown) << keys;
    }
    oven.OnTenkeyCheck();
    EXPECT_EQ(panel(), "10:00") << "a wrong answer stays on the panel";
    oven.OnTenkeyReset();
    // Two presses of 0 choose b, three of 4 set 3:00, and the late 1 is ignored, which together
    // meet the answer "20300". The second check adds no event, so a solved oven reports its clear
    // once.
    Press("004441");
    oven.OnTenkeyCheck();
    oven.OnTenkeyCheck();
    EXPECT_THAT(events, ElementsAre("wrong", "clear"));

    oven.TenkeyInteractable(false);
    EXPECT_THROW(Press("0"), std::runtime_error);
    oven.TenkeyActive(false);
    EXPECT_FALSE(app.Object("Key05").IsActive());
}

TEST_F(GamePuzzle, TheMicrowaveBeepsForEveryPressThatChangesAValue) {
    auto& oven = Make<YorunGimmicMaicrowave>(OVEN);
    int beeps = 0;
    const engine::Tracked ears;
    // Sources are told apart by the name of their object, so other sounds that start meanwhile are
    // not counted.
    engine::AudioDevice::Get().sourceStarted.Subscribe(
        &ears, [&](const engine::AudioSource& source) { beeps += source.Object().name == "input_03" ? 1 : 0; });
    // Once the time is being set, the mode keys are dead.
    const std::pair<const char*, int> presses[] = {{"0", 1}, {"12", 2}, {"5", 1}, {"012", 0}, {"34", 2}};
    // Nothing is reset between these rows: the 5 in the third starts the time, which is why "012"
    // is silent in the fourth while "34" still beeps twice.
    for (const auto& [keys, expected] : presses) {
        beeps = 0;
        Press(keys);
        EXPECT_EQ(beeps, expected) << keys;
    }
    // The reset beeps too, once, without any key being pressed.
    beeps = 0;
    oven.OnTenkeyReset();
    EXPECT_EQ(beeps, 1);
}

} // namespace
