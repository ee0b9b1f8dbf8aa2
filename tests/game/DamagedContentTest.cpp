// The game over a copy of its content with one file damaged, as an installation that went wrong would leave it. Each
// either plays on in full, or tells the player which file is broken and where, and then ends.

#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "playtest/Player.h"
#include "support/DamagedCopy.h"

#include <functional>
#include <gmock/gmock.h>
#include <regex>

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Change = std::function<std::string(std::string)>;

/// Where `part` first stands in the text from `start` on. It has to be there, or the test is out of date.
std::size_t Find(const std::string& text, const std::string& part, std::size_t start = 0) {
    const std::size_t at = text.find(part, start);
    if (at == std::string::npos)
        throw std::invalid_argument("the content no longer holds " + part);
    return at;
}

Change Becomes(std::string text) {
    return [text = std::move(text)](const std::string&) { return text; };
}

Change Appends(std::string tail) {
    return [tail = std::move(tail)](const std::string& text) { return text + tail; };
}

Change Replaces(std::string part, std::string by) {
    return [part = std::move(part), by = std::move(by)](std::string text) {
        return text.replace(Find(text, part), part.size(), by);
    };
}

/// Keeps only the first two cells of the table's second row, whatever its words: a hint row of title and hint.
std::string SecondRowCutToTwoCells(const std::string& text) {
    static const std::regex row(R"(\n([^,\n]+,"[^"]*"),[^,\n]*,"[^"]*")");
    return std::regex_replace(text, row, "\n$1", std::regex_constants::format_first_only);
}

/// Cuts out what lies from `from` up to `to`.
Change Cuts(std::string from, std::string to) {
    return [from = std::move(from), to = std::move(to)](std::string text) {
        const std::size_t start = Find(text, from);
        return text.erase(start, Find(text, to, start) - start);
    };
}

struct Damage {
    const char* what;
    const char* file;
    Change change;
    /// Opened in place of the title, if given.
    const char* scene;
    /// For what cannot go on: where the notice places the fault, as a pattern. Else the game plays on.
    const char* told;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

/// Every one is a first launch.
const Damage DAMAGES[] = {
    {"a scene with a syntax error", "scenes/Title.yaml", Appends("bad: [\n"), "", R"(scenes/Title\.yaml:85: )"},
    {"a stage with a syntax error", "scenes/Stage03.yaml", Replaces("objects:", "objects: {"), "Stage03",
     R"(scenes/Stage03\.yaml:[0-9]+: )"},
    {"an emptied scene", "scenes/Stage01.yaml", Becomes(""), "Stage01", R"(scenes/Stage01\.yaml:1: )"},
    {"a scene of only comments", "scenes/Title.yaml", Becomes("# nothing\n"), "", R"(scenes/Title\.yaml:1: )"},
    {"a stage without its own part", "scenes/Stage01.yaml", Becomes("include: [shared/stage]\n"), "Stage01",
     R"(scenes/shared/hints\.yaml:[0-9]+: )"},
    {"the opening without its controller", "scenes/Opening.yaml", Cuts("objects:", "change:"), "Opening",
     R"(scenes/Opening\.yaml:1: )"},
    {"music that is no sound", "audio/stage.ogg", Becomes("not a sound"), "Stage01", nullptr},
    {"an effect cut short", "audio/btn_tap.ogg", [](const std::string& text) { return text.substr(0, 100); }, "Stage01",
     nullptr},
    {"a picture that is no picture", "art/town/sc00/Scenery1.webp", Becomes("RIFF"), "Stage01", nullptr},
    {"a blank last line", "data/yorun_SAVEDATA.csv", Appends("\n"), "", nullptr},
    {"blank lines between rows", "data/yorun_PROGRESS.csv", Replaces("\nst01_get_key", "\n\r\n  \nst01_get_key"),
     "Stage01", nullptr},
    {"an empty hint table", "data/yorun_HINT.csv", Becomes(""), "Stage01", R"(yorun_HINT\.csv:1: )"},
    {"a hint row of two cells", "data/yorun_HINT.csv", SecondRowCutToTwoCells, "Stage01", R"(yorun_HINT\.csv:3: )"},
    {"an object table of only its header", "data/yorun_OBJECTDATA.csv",
     [](const std::string& text) { return text.substr(0, text.find('\n') + 1); }, "", R"(yorun_OBJECTDATA\.csv:2: )"},
};

class DamagedContent : public testing::TestWithParam<Damage> {
protected:
    void ExpectTold(const std::vector<std::string>& errors) const {
        ASSERT_EQ(player.host.messages.size(), 1U);
        EXPECT_EQ(player.host.messages.front().title, "よるんの花");
        EXPECT_THAT(player.host.messages.front().text, HasSubstr("ゲームのデータを読みこめません"));
        EXPECT_THAT(player.host.messages.front().text, ContainsRegex(damage.told));
        EXPECT_TRUE(player.host.HasFailed()) << "the run would go on once the notice is closed";
        EXPECT_THAT(errors, ElementsAre(ContainsRegex(damage.told)));
    }

    /// Through the title into the opening, or through the first steps of stage 1 with their sounds and pictures.
    void ExpectToPlayOn(std::vector<std::string> errors) {
        PlayOn();
        // A file that cannot be read is named once, however often it is asked for.
        std::ranges::move(player.log.Take(engine::LogLevel::Error), std::back_inserter(errors));
        if (fs::path(damage.file).extension() == ".csv")
            EXPECT_THAT(errors, IsEmpty());
        else
            EXPECT_THAT(errors, ElementsAre(HasSubstr(fs::path(damage.file).filename())));
    }

    void PlayOn() {
        EXPECT_THAT(player.Look().notices, IsEmpty());
        ASSERT_EQ(player.Look().scene, *damage.scene ? damage.scene : "Title");
        if (!*damage.scene) {
            player.Tap("StartButton");
            player.Settle();
            EXPECT_EQ(playtest::OpenDialogue(), "オープニング");
            return;
        }
        EXPECT_EQ(playtest::OpenDialogue(), "st1冒頭");
        EXPECT_EQ(player.Look().hint, "きつねさんが、なにか持っているかも。");
        EXPECT_THAT(player.Look().music, ElementsAre("stage"));
        player.Read();
        player.Tap("TutorialClose");
        player.Settle();
        for (int visit = 0; visit < 2; ++visit) {
            player.Tap("Sc00_Ghost_02");
            player.Read();
            if (visit == 0)
                player.Tap("UpClose");
            player.Settle();
            engine::Renderer::Get().Capture();
        }
        EXPECT_THAT(player.Look().items, ElementsAre("item_key_01"));
    }

    const Damage& damage = GetParam();
    const support::DamagedCopy copy{damage.file, damage.change};
    playtest::Player player{{.options = {.content = copy.Content()}, .scene = damage.scene}};
};

TEST_P(DamagedContent, PlaysOnInFullOrTellsWhichFileIsBrokenAndWhere) {
    player.Settle();
    player.Wait(1);
    engine::Renderer::Get().Capture();
    const std::vector<std::string> errors = player.log.Take(engine::LogLevel::Error);
    player.log.Take(engine::LogLevel::Warning);
    if (damage.told)
        ExpectTold(errors);
    else
        ExpectToPlayOn(errors);
}

INSTANTIATE_TEST_SUITE_P(, DamagedContent, testing::ValuesIn(DAMAGES), [](const auto& info) {
    std::string name;
    for (bool capital = true; const char letter : std::string_view(info.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = letter == ' ';
    }
    return name;
});

} // namespace
