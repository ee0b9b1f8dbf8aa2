// Holds the content against the scripts that need it, and against the rules of docs/content.md.

#include "ScriptNeeds.h"

#include "Commons/Scripts/Game2DAssets/GameSettings.h"
#include "Commons/Scripts/Game2DAssets/GimmicKeyboard.h"
#include "Commons/Scripts/Game2DAssets/GimmicTenkey.h"
#include "Commons/Scripts/Game2DAssets/ItemSettings.h"
#include "Commons/Scripts/GameData.h"
#include "Commons/Scripts/GameManager.h"
#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "Commons/Scripts/TextAssets/TextMarkup.h"
#include "Commons/Scripts/UIAssets/UICharacter.h"
#include "Commons/Scripts/UIAssets/UIText.h"
#include "Commons/Scripts/Utility/Strings.h"
#include "app/Components.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/ShownWith.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "library/CSVReader/CSVReader.h"
#include "library/HintController.h"
#include "library/db/Stage_query.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>
#include <regex>
#include <sstream>

namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::UnorderedElementsAre;
using Names = std::set<std::string>;

class Content : public testing::Test {
protected:
    static std::string Data(const std::string& key) { return engine::Assets::Get().LoadText("yorun_" + key + ".csv"); }

    /// One column of a table, without its header.
    static Names Column(const std::string& key, std::size_t column) {
        Names cells;
        const auto rows = CSVReader::ParseCSV(Data(key));
        for (std::size_t row = 1; row < rows.size(); ++row)
            cells.insert(rows[row].at(column));
        return cells;
    }

    /// Builds a scene without starting it.
    void Open(const std::string& name) { scene = engine::SceneLoader::Get().Build(name); }

    template <class T>
    std::vector<T*> All() {
        return scene->FindAll<T>(true);
    }

    template <class T>
    T& The() {
        return *All<T>().at(0);
    }

    static void ExpectInFont(const std::string& text) {
        EXPECT_EQ(engine::EncodeUtf8(engine::TextLayout(text, {}).missing), "") << text;
    }

    /// In the dialogue window of the open scene.
    void ExpectToFit(const std::string& text) {
        Label& label = *The<UIText>().label;
        label.text = text;
        ExpectInFont(text);
        EXPECT_LE(label.Layout().lines.size(), 3U) << text;
        EXPECT_FALSE(label.Overflows()) << text;
        // A line that the window has to break must not leave a word's last kana alone, as in "泥だらけで" / "の。".
        std::istringstream parts(text);
        for (std::string part; std::getline(parts, part);) {
            label.text = part;
            const auto& lines = label.Layout().lines;
            EXPECT_TRUE(lines.size() < 2 || lines.back().glyphs.size() > 2) << text;
        }
    }

    void ExpectObjects(const ScriptNeeds& needs) {
        GameManager& game = The<GameManager>();
        Names present;
        Names tappable;
        scene->Visit([&](SceneObject& object) { (object.Find<Collider>() ? tappable : present).insert(object.name); });
        present.insert(tappable.begin(), tappable.end());
        for (const auto* lists : {&game.screen->objectList, &game.upScreen->objectList})
            for (const auto& [key, list] : *lists)
                present.insert(key);
        EXPECT_THAT(Lacking(needs.objects, present), IsEmpty());
        EXPECT_THAT(Lacking(needs.tapped, tappable), IsEmpty());
        for (const auto& [list, index] : needs.screenEntries)
            EXPECT_NO_THROW(game.screen->Entry(list, index));
        for (const auto& [list, index] : needs.viewEntries)
            EXPECT_NO_THROW(game.upScreen->Entry(list, index));
    }

    void ExpectSoundsAndClips(const ScriptNeeds& needs) {
        Names sounds;
        for (const auto* table : {&The<SoundManager>().bgmList, &The<SoundManager>().seList})
            for (const SoundManager::SoundData& sound : *table)
                sounds.insert(sound.id);
        EXPECT_THAT(Lacking(needs.sounds, sounds), IsEmpty());
        for (const std::string& clip : needs.clips)
            EXPECT_TRUE(std::ranges::any_of(All<engine::Animator>(), [&](auto* each) { return each->HasClip(clip); }))
                << clip;
    }

    /// The tap events that these dialogues raise, which must all exist.
    Names EventsOf(const Names& ids) {
        Names events;
        for (const std::string& id : ids) {
            EXPECT_TRUE(dialogues.contains(id)) << id;
            for (const TextParam& row : dialogues[id].textParams)
                events.insert(row.tapEvent);
        }
        events.erase("");
        return events;
    }

    static Names Lacking(Names wanted, const Names& present) {
        std::erase_if(wanted, [&](const std::string& name) { return present.contains(name); });
        return wanted;
    }

    support::TestApplication app{app::Components()};
    GameData::Table dialogues =
        GameData::ConvertText(GameData::ConvertCsvToRaw(Data("STAGE")), GameData::PACKAGED_HEADER);
    std::unique_ptr<SceneObject> scene;
};

class StageContent : public Content, public testing::WithParamInterface<int> {};

TEST_P(StageContent, HoldsAllThatItsScriptNeeds) {
    const int stage = GetParam();
    Open(fmt::format("Stage{:02}", stage));
    ScriptNeeds needs({fmt::format("YorunStage{:02}.cpp", stage), fmt::format("YorunStage{:02}.h", stage)});
    for (const char* ending : {"冒頭", "開始", "クリア"})
        needs.dialogues.insert(fmt::format("st{}{}", stage, ending));
    needs.checkpoints.insert(fmt::format("st{:02}_clear", stage));
    needs.tapEvents.erase("fadeWait");
    needs.dialogues.erase("st8クリア"); // It has one for each ending.
    if (stage == 2) { // Its script and its scene know the key of stage 1, which its dialogue does not give.
        needs.tapEvents.erase("getKey");
        needs.checkpoints.erase("st01_get_key");
    }

    ExpectObjects(needs);
    ExpectSoundsAndClips(needs);
    EXPECT_EQ(Lacking(EventsOf(needs.dialogues), {"wait", "textup", "fadeWait"}), needs.tapEvents);

    const GameManager& game = The<GameManager>();
    for (const std::string& item : needs.items) {
        EXPECT_TRUE(game.items->SpriteOf(item)) << item;
        EXPECT_TRUE(game.upScreen->Object().FindChild(item)) << item;
        EXPECT_NE(game.items->DescriptionOf(item), "") << item;
        ExpectToFit(game.items->DescriptionOf(item));
    }

    EXPECT_EQ(The<Stage_query>().stagenum, stage);
    EXPECT_EQ(The<HintController>().stagenum, stage);
    EXPECT_THAT(needs.checkpoints, IsSubsetOf(Column("OBJECTDATA", 1)));
    for (const std::string& step : Column("PROGRESS", 0))
        EXPECT_EQ(step.starts_with(fmt::format("st{:02}", stage)), needs.checkpoints.contains(step)) << step;

    for (const auto& view : game.upScreen->Object().Children())
        EXPECT_TRUE(view->name == "TextUp" ||
                    std::ranges::any_of(view->FindAll<Collider>(true),
                                        [](auto* collider) { return collider->size == Collider().size; }))
            << view->name << " has no backdrop to catch presses";
}

INSTANTIATE_TEST_SUITE_P(, StageContent, testing::Range(1, 9), testing::PrintToStringParamName());

TEST_F(Content, TheTownHoldsAllThatItsScriptsNeed) {
    Open("Stage01");
    const ScriptNeeds needs({"YorunManager.h", "YorunManager.cpp", "YorunManagerTown.cpp"});
    ExpectObjects(needs);
    ExpectSoundsAndClips(needs);
    EXPECT_THAT(EventsOf(needs.dialogues), IsEmpty());
    ExpectSoundsAndClips(ScriptNeeds({"YorunStage.cpp", "YorunGimmicMaicrowave.cpp", "YorunTitleManager.cpp"}));
}

TEST_F(Content, WhatStandsOpenInACloseUpStandsOpenOnItsMainScreen) {
    // A close-up's open and shut looks are listed as a pair, the open one first; each needs its like on the main
    // screen behind, drawn while the close-up's open look is switched on.
    Open("Stage01");
    const GameManager& game = The<GameManager>();
    const auto onMainScreen = [&](const SceneObject& object) {
        for (const SceneObject* up = &object; up; up = up->Parent())
            if (up == &game.screen->Object())
                return true;
        return false;
    };
    Names opened;
    for (const engine::ShownWith* shown : All<engine::ShownWith>())
        if (shown->object && !shown->opposite && onMainScreen(shown->Object()))
            opened.insert(shown->object->name);
    std::size_t toggles = 0;
    for (const auto& [key, list] : game.upScreen->objectList)
        if (list.size() == 2 && Contains(list[0]->name, "_Open") && Contains(list[1]->name, "_Close")) {
            ++toggles;
            EXPECT_TRUE(opened.contains(list[0]->name)) << list[0]->name << " opens on no main screen";
        }
    EXPECT_EQ(toggles, 11U);
}

TEST_F(Content, TheLastStagesHoldThePuzzlesThatTheirScriptsCheck) {
    // Stage 7 checks the drawer after its nine keys and the braid after its seven threads, so neither checks itself.
    Open("Stage07");
    std::vector<int> lengths;
    for (const GimmicTenkey* pad : All<GimmicTenkey>()) {
        EXPECT_FALSE(pad->autocheck) << pad->Object().name;
        lengths.push_back(pad->tenkeyInputMax);
    }
    EXPECT_THAT(lengths, UnorderedElementsAre(9, 7));

    // Each word that the case takes chooses one of the two endings.
    Open("Stage08");
    EXPECT_THAT(The<GimmicKeyboard>().keyboardAnswers, UnorderedElementsAre("さようなら", "たからもの"));
}

TEST_F(Content, TheOpeningAndTheEndingsHoldTheirPicturesAndEvents) {
    struct Story {
        const char* scene;
        const char* list;
        std::size_t pictures;
        const char* dialogue;
        Names events;
    };
    for (const Story& story : {Story{"Opening", "Ev_Opening", 2, "オープニング", {"blackOut", "runOut"}},
                               Story{"Ending01", "Ev_Ending01", 2, "エンド1", {"change01"}},
                               Story{"Ending02", "Ev_Ending02", 4, "エンド2", {"change02", "change03"}}}) {
        Open(story.scene);
        EXPECT_EQ(The<GameManager>().screen->List(story.list).size(), story.pictures);
        EXPECT_EQ(Lacking(EventsOf({story.dialogue}), {"wait", "textup"}), story.events);
    }
}

TEST_F(Content, EveryDialogueKeepsTheRules) {
    const Names blanking = {"wait",        "fadeWait", "girl",     "girl02",   "girl_out", "writeLetter",
                            "motherCharm", "blackOut", "change01", "change02", "change03"};
    Open("Stage01");
    for (const auto& [id, dialogue] : dialogues) {
        SCOPED_TRACE(id);
        const std::vector<TextParam>& rows = dialogue.textParams;
        ASSERT_GE(rows.size(), 2U);
        EXPECT_EQ(rows.back().character, "End");
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const TextParam& row = rows[i];
            EXPECT_NE(row.character, "End");
            EXPECT_TRUE(engine::ParseAlignment(row.position)) << row.position;
            EXPECT_FALSE(Contains(row.text, "[gimmic="));
            EXPECT_EQ(row.text.empty(), blanking.contains(row.tapEvent)) << "row " << i;
            EXPECT_FALSE(row.text.empty() && i + 2 == rows.size()) << "it ends on a blank row";
            EXPECT_TRUE(row.place == "None" ||
                        The<UICharacter>().Object().FindChild(row.character + '_' + row.situation))
                << "no portrait in row " << i;
            ExpectToFit(FinishedText(row.text));
        }
    }
}

TEST_F(Content, TheWordsKeepOneVoice) {
    struct Line {
        std::string speaker, text;
    };
    // The story's rows in playing order: the town's remarks, the opening, the eight stages and the endings.
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator("content/data/dialogue"))
        if (file.path().filename() < "90") // The samples' town is not the story's.
            files.push_back(file.path());
    std::ranges::sort(files);
    std::vector<Line> lines;
    for (const auto& file : files)
        for (const std::string& row : Split(engine::ReadFile(file).value(), "\n")) {
            const std::vector<std::string> cells = Split(row, ",");
            if (!row.starts_with("//") && cells.size() >= 8 && !cells[7].empty())
                lines.push_back({cells[1], cells[7]});
        }
    const std::size_t rows = lines.size();
    const auto hints = CSVReader::ParseCSV(Data("HINT"));
    for (const auto& hint : hints)
        for (const std::size_t cell : {1, 3})
            lines.push_back({"hint", hint.at(cell)});

    // Of each pair, the first is never written, and the second is. そうた writes only kana.
    const std::pair<std::regex, const char*> spellings[] = {
        {std::regex("わすれ"), "忘れ"}, {std::regex("探(?!検)"), "さがす"},        {std::regex("むこう"), "向こう"},
        {std::regex("もみじ"), "紅葉"}, {std::regex("くみひも|組紐"), "組みひも"},
    };
    // His words stand apart, phrase by phrase; a mark or a break needs no space, and a copula keeps to its word.
    const std::regex soutaSpace(" (、|。|！|？|…|」|#n|です|でしょ|だよ|だった|だから)|(「|、|。|！|？|…|#n) |  ");
    std::size_t silences = 0;
    for (const auto& [speaker, text] : lines) {
        SCOPED_TRACE(speaker + ": " + text);
        const bool souta = speaker == "そうた";
        for (const auto& [wrong, right] : spellings)
            EXPECT_FALSE(!souta && std::regex_search(text, wrong)) << "write " << right;
        const bool akari = speaker == "あかり" || speaker == "System"; // She tells the story, and says きつね.
        EXPECT_FALSE(akari && Contains(text, "狐"));
        if (souta) {
            EXPECT_FALSE(std::regex_search(text, soutaSpace));
            for (const char32_t character : engine::DecodeUtf8(text))
                EXPECT_FALSE(character >= U'\u4e00' && character <= U'\u9fff') << "a kanji";
        } else {
            // Signs and letters quoted in 「」 keep their own spaces; a row that is all in 「」 is speech.
            std::string speech =
                text.starts_with("「") && text.ends_with("」") ? text.substr(3, text.size() - 6) : text;
            EXPECT_FALSE(Contains(std::regex_replace(speech, std::regex("「.*?」"), ""), " ")) << "a stray space";
        }
        silences += speaker != "hint" && std::ranges::any_of(Split(text, "#n"), [](const std::string& part) {
                        return part.starts_with("……");
                    });
    }
    // A pause says something only when it is rare.
    EXPECT_LE(silences * 25, rows);

    // Every speaker has a colour of their own, and the ghost is named as the others call him: きつねさん, until the
    // row where あかり calls him お父さん, and お父さん from then on.
    Open("Stage01");
    const auto& colours = The<GameSettings>().CHARA_TEXT_COLORS;
    for (const Line& line : lines)
        EXPECT_TRUE(colours.contains(line.speaker) || line.speaker == "System" || line.speaker == "hint")
            << line.speaker;
    const auto father = std::ranges::find(lines, "お父さん", &Line::speaker);
    ASSERT_NE(father, lines.end());
    EXPECT_EQ(std::prev(father)->speaker, "あかり");
    EXPECT_THAT(std::prev(father)->text, testing::HasSubstr("お父さん"));
    EXPECT_TRUE(std::none_of(father, lines.end(), [](const Line& line) { return line.speaker == "きつねさん"; }));
}

TEST_F(Content, EveryHintNumberHasAHintAndAnAnswer) {
    const auto hints = CSVReader::ParseCSV(Data("HINT"));
    Names numbers = Column("PROGRESS", 5);
    // Hint 0 is shown once every step is done, and counts as unlocked: a step with it would give its answer away.
    EXPECT_FALSE(numbers.contains("0")) << "a step uses hint number 0";
    numbers.insert("0");
    for (const std::string& number : numbers)
        for (const std::size_t cell : {1, 3}) {
            const std::string& text = hints.at(std::stoul(number)).at(cell);
            EXPECT_NE(text, "") << "hint " << number;
            ExpectInFont(text);
        }
}

TEST_F(Content, EverySceneLoadsWithTapAreasForAFingerAndTextsInTheFont) {
    constexpr float FINGER = 119.5F; // Page pixels, less a rounding.
    for (const auto& file : std::filesystem::directory_iterator("content/scenes")) {
        if (!file.is_regular_file())
            continue;
        SCOPED_TRACE(file.path());
        Open(file.path().stem());
        const auto expectRoom = [&](const Component& area, Vec2 size) {
            EXPECT_GE(std::min(size.x, size.y), FINGER) << area.Object().Path();
        };
        for (const Collider* collider : All<Collider>())
            expectRoom(*collider, collider->size * engine::PIXELS_PER_UNIT);
        for (const engine::Control* control : All<engine::Control>())
            expectRoom(*control, engine::Canvas::Locate(control->Object()).box.Size());
        for (const Label* label : All<Label>())
            ExpectInFont(label->text);
    }
}

} // namespace
