#include "Commons/Scripts/SoundAssets/SoundManager.h"
#include "engine/core/World.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Scripts/YorunGalaryManager.h"
#include "playtest/Player.h"
#include "sdk/GameConsts.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using engine::Preferences;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class Menus : public testing::Test {
protected:
    void TearDown() override { player.CheckLog(); }

    void Enter(const std::string& scene) {
        engine::World::Get().LoadScene(scene);
        player.Settle();
    }

    void Press(const std::string& name) {
        player.Tap(name);
        player.Settle();
    }

    /// The names that hold `part`, of all that a press can reach.
    std::vector<std::string> Reachable(const std::string& part) const {
        std::vector<std::string> names;
        for (const headless::Target& target : player.Look().targets)
            if (target.name.find(part) != std::string::npos)
                names.push_back(target.name);
        return names;
    }

    static std::vector<std::string> ShownUnder(const engine::SceneObject& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.Children())
            if (child->IsActive())
                names.push_back(child->name);
        return names;
    }

    /// Where the one object of that name lies at rest, shown or not.
    static engine::Box InWindow(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        engine::World::Get().Root().Visit([&](engine::SceneObject& object) {
            if (object.name == name)
                found.push_back(&object);
        });
        if (found.size() != 1)
            throw std::runtime_error(name + " is not one object");
        return InWindow(*found.front());
    }

    static engine::Box InWindow(const engine::SceneObject& object) {
        const engine::Placement placement = engine::Canvas::Locate(object);
        return placement.box.Through(placement.pose);
    }

    /// Enters the scene on each screen that the game is laid out for, phones from 9:21 to a 3:4 tablet and a desktop
    /// window wider than tall, bare and, unless `bare`, with a notch and a system bar, and runs `check` there.
    void OnEveryScreen(const std::string& scene, const std::function<void(engine::Vec2)>& check, bool bare = false) {
        using Insets = std::vector<std::pair<float, float>>;
        const Insets insets = bare ? Insets{{0.0F, 0.0F}} : Insets{{0.0F, 0.0F}, {90.0F, 30.0F}, {0.0F, 160.0F}};
        for (const engine::Vec2 size : {engine::Vec2(720, 1280), engine::Vec2(1080, 2340), engine::Vec2(1080, 2520),
                                        engine::Vec2(1536, 2048), engine::Vec2(1280, 1920), engine::Vec2(1600, 1200)})
            for (const auto& [top, bottom] : insets) {
                SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
                             " insets " + std::to_string(static_cast<int>(top)) + "," +
                             std::to_string(static_cast<int>(bottom)));
                engine::Screen::Get().width = static_cast<int>(size.x);
                engine::Screen::Get().height = static_cast<int>(size.y);
                engine::Screen::Get().topInset = top;
                engine::Screen::Get().bottomInset = bottom;
                Enter(scene);
                check(size);
            }
    }

    static engine::SceneObject& Pictures() { return engine::World::Get().Root().Child("Pictures"); }
    static bool IsShown(const std::string& name) { return engine::World::Get().FindObject(name) != nullptr; }

    playtest::Player player;
};

} // namespace

TEST_F(Menus, TheTitleShowsAndPlaysTheLastEnding) {
    struct Case {
        int ending;
        std::string picture;
        std::string music;
    };
    for (const Case& c : {Case{0, "Nightfall", "title"}, {2, "Treasure", "wakai"}, {1, "Farewell", "title"}}) {
        SCOPED_TRACE(c.ending);
        Preferences::Get().SetInt("Ending", c.ending);
        Preferences::Get().Remove("Ending1");
        Preferences::Get().Remove("Ending2");
        Enter("Title");
        for (const std::string picture : {"Nightfall", "Farewell", "Treasure"})
            EXPECT_EQ(IsShown(picture), picture == c.picture) << picture;
        EXPECT_THAT(player.Look().music, ElementsAre(c.music));
        EXPECT_EQ(Reachable("OmakeButton").empty(), c.ending == 0);
        // The last ending opens its picture in the gallery, even if that was never stored.
        for (const int ending : {1, 2})
            EXPECT_EQ(Preferences::Get().GetInt("Ending" + std::to_string(ending)), ending == c.ending ? 1 : 0)
                << ending;
    }
}

TEST_F(Menus, TheTitlesHeaderClearsTheTopInsetOnly) {
    const auto heightOfRatingButton = [this](float top, float bottom) {
        engine::Screen::Get().topInset = top;
        engine::Screen::Get().bottomInset = bottom;
        Enter("Title");
        return headless::PixelReaching("RatingButton").y;
    };
    const float plain = heightOfRatingButton(0, 0);
    EXPECT_NEAR(heightOfRatingButton(90, 30), plain + 90, 1);
}

TEST_F(Menus, TheTitlesFooterAndAPicturesOverlayClearTheirEdges) {
    const auto heights = [this](float top, float bottom) {
        engine::Screen::Get().topInset = top;
        engine::Screen::Get().bottomInset = bottom;
        Enter("Title");
        const float footer = InWindow("PolicyButton").y;
        Enter("Galary");
        Press("Prints/Screen00");
        return std::array{footer, InWindow("ClosePicture").y, InWindow("NamePlate").y};
    };
    const auto plain = heights(0, 0);
    const auto inset = heights(90, 30);
    // The footer and the buttons rise by the bottom inset; the name plate comes down by the top one.
    const std::array<float, 3> moves{-30, -30, 90};
    for (std::size_t part = 0; part < moves.size(); ++part)
        EXPECT_NEAR(inset.at(part) - plain.at(part), moves.at(part), 1) << part;
}

TEST_F(Menus, OnEveryScreenTheWindowKeepsToThePageAndTheBarsToTheScreen) {
    // A rounding of the pose may put an edge a hair outside.
    const auto within = [](const engine::Box& inner, const engine::Box& outer) {
        return outer.Contains(engine::Box::Around(inner.Middle(), inner.Size() - 1.0F));
    };
    OnEveryScreen("Stage01", [&](engine::Vec2 size) {
        const float scale = std::min(size.x / 1280, size.y / 1920);
        const engine::Box page = engine::Box::Around(size / 2.0F, engine::Vec2(1280, 1920) * scale);
        for (const char* name : {"Portraits", "TextPaper", "TextNext", "MoveLeft", "MoveRight"})
            EXPECT_TRUE(within(InWindow(name), page)) << name;
        const engine::Box paper = InWindow("TextPaper");
        for (const char* name : {"ItemBar", "LogButton", "AutoButton", "MemoButton", "HintButton", "MenuButton"}) {
            EXPECT_TRUE(within(InWindow(name), engine::Box::At({0, 0}, size))) << name;
            EXPECT_FALSE(InWindow(name).Touches(paper)) << name;
        }
    });
}

TEST_F(Menus, NoButtonThatActsOnTheSceneLiesWhereTheDialogueWindowWas) {
    // The tap that a player means for the last line often comes as the window closes, on the window or on its next
    // button. What appears in their place then must not be a button that moves, leaves a close-up or a room, or
    // closes what the line led to: no button of the bars but the window's own, and no close or back button of any
    // panel but those that only a press on the bars opens, over the window.
    const std::set<std::string> windowsOwn{"Dialogue", "InteractBar", "TapCatcher"};
    const std::set<std::string> openedFromTheBars{"LogPanel",  "MemoOffer",  "MemoCanvas",
                                                  "HintPanel", "HintNotice", "MenuPanel"};
    const std::set<const engine::PictureSprite*> leaving{engine::Sprite::Find("ui/bars#Close").Source(),
                                                         engine::Sprite::Find("ui/bars#Back").Source()};
    const auto actsOnTheScene = [&](engine::SceneObject& object) {
        std::vector<engine::SceneObject*> found;
        object.Visit([&](engine::SceneObject& each) {
            const auto* image = each.Find<engine::Image>();
            if (each.Find<engine::Button>() && image && leaving.contains(image->sprite.Source()))
                found.push_back(&each);
        });
        return found;
    };
    // Every scene in which the window opens, with the buttons of its own that it must be seen to hold.
    const std::pair<std::string, std::vector<std::string>> scenes[] = {
        {"Stage01", {"TutorialClose"}},
        {"Stage02", {}},
        {"Stage03", {}},
        {"Stage04", {}},
        {"Stage05", {}},
        {"Stage06", {}},
        {"Stage07", {}},
        {"Stage08", {}},
        {"Opening", {}},
        {"Ending01", {}},
        {"Ending02", {}},
        {"samples/Stage01", {"KeyboardClose"}},
    };
    for (const auto& [scene, own] : scenes)
        OnEveryScreen(scene, [&](engine::Vec2 size) {
            SCOPED_TRACE(scene);
            const engine::Box paper = InWindow("TextPaper");
            const engine::Box next = InWindow("TextNext");
            std::vector<engine::SceneObject*> buttons;
            for (const auto& part : engine::World::Get().Root().Child("UI").Child("Content").Children()) {
                if (part->name == "Header" || part->name == "Footer") {
                    for (const auto& group : part->Children())
                        if (!windowsOwn.contains(group->name))
                            for (auto* button : group->FindAll<engine::Button>(true))
                                buttons.push_back(&button->Object());
                } else if (!openedFromTheBars.contains(part->name)) {
                    std::ranges::copy(actsOnTheScene(*part), std::back_inserter(buttons));
                }
            }
            std::vector<std::string> names;
            for (const engine::SceneObject* button : buttons)
                names.push_back(button->name);
            EXPECT_THAT(names, testing::IsSupersetOf({"MoveLeft", "MoveRight", "MoveCenter", "UpClose", "LogButton",
                                                      "MenuButton", "ItemBox0"}));
            EXPECT_THAT(names, testing::IsSupersetOf(own));
            for (const engine::SceneObject* button : buttons) {
                EXPECT_FALSE(InWindow(*button).Touches(paper)) << button->Path();
                EXPECT_FALSE(InWindow(*button).Touches(next)) << button->Path();
                EXPECT_TRUE(engine::Box::At({0, 0}, size).Contains(InWindow(*button))) << button->Path();
            }
            // The close and back buttons join the row of the option buttons, beside the others.
            for (const char* name : {"UpClose", "MoveCenter"})
                for (const char* other : {"LogButton", "AutoButton", "MemoButton", "HintButton", "MenuButton"})
                    EXPECT_FALSE(InWindow(name).Touches(InWindow(other))) << name << " and " << other;
            // Each of these shows as soon as another is pressed: the back button once the last close-up closes, an
            // arrow once the back button has led out. A quick second tap, a button's width astray, must not meet
            // the one that came in its place.
            const char* moving[] = {"UpClose", "MoveCenter", "MoveLeft", "MoveRight"};
            for (const char* name : moving)
                for (const char* other : moving) {
                    const engine::Box box = InWindow(name);
                    const engine::Box reach = engine::Box::Around(box.Middle(), box.Size() * 3.0F);
                    EXPECT_TRUE(name == other || !reach.Touches(InWindow(other))) << name << " near " << other;
                }
        });
}

TEST_F(Menus, NoButtonOfAPanelLiesOnAButtonThatItOpensOver) {
    // A panel is closed, or gives way to another, by a press on one of its buttons, and what lay beneath shows
    // at once. A quick second tap, or one that lands as the panel goes, must then meet nothing that does something
    // else: closing the backlog must not also close the close-up, nor a notice open a link of the menu under it.
    // Each panel, the buttons that close it or give way to another, and the panels that it may open over; every
    // panel opens over the bars too. On the desktop's windows, which have no notch nor system bar.
    struct Panel {
        std::string name;
        std::vector<std::string> closers;
        std::vector<std::string> over;
    };
    const Panel panels[] = {
        {"LogPanel", {"LogClose"}, {}},
        {"HintPanel", {"HintClose"}, {}},
        {"MenuPanel", {"MenuClose"}, {}},
        {"MemoOffer", {"MemoDecline", "MemoAccept"}, {}},
        {"MemoCanvas", {"MemoClose"}, {}},
        {"HintNotice", {"NoticeClose"}, {"HintPanel"}},
        {"Message", {"MessageClose"}, {"MenuPanel", "JointPanel", "LogPanel", "HintPanel"}},
    };
    OnEveryScreen(
        "Stage01",
        [&](engine::Vec2 size) {
            engine::SceneObject& root = engine::World::Get().Root();
            engine::SceneObject& content = root.Child("UI").Child("Content");
            engine::SceneObject& notice = engine::SceneLoader::Get().Instantiate("shared/message", root);
            player.Settle();
            // A button that covers the screen, as a catcher of presses does, is not on any one spot.
            const auto buttonsOf = [&](engine::SceneObject& part) {
                std::vector<std::pair<std::string, engine::Box>> found;
                for (const engine::Button* button : part.FindAll<engine::Button>(true)) {
                    const engine::Box box = InWindow(button->Object());
                    if (!box.Contains(engine::Box::Around(size / 2.0F, size * 0.9F)))
                        found.emplace_back(button->Object().Path(), box);
                }
                return found;
            };
            const auto bars = [&] {
                auto found = buttonsOf(content.Child("Header"));
                std::ranges::copy(buttonsOf(content.Child("Footer")), std::back_inserter(found));
                return found;
            }();
            EXPECT_GT(bars.size(), 12U);
            for (const Panel& panel : panels) {
                auto beneath = bars;
                for (const std::string& other : panel.over)
                    std::ranges::copy(buttonsOf(content.Child(other)), std::back_inserter(beneath));
                engine::SceneObject& own = panel.name == "Message" ? notice : content.Child(panel.name);
                for (const std::string& closer : panel.closers) {
                    const engine::SceneObject* button = nullptr;
                    own.Visit([&](engine::SceneObject& each) {
                        if (each.name == closer)
                            button = &each;
                    });
                    ASSERT_NE(button, nullptr) << closer;
                    for (const auto& [otherName, other] : beneath)
                        EXPECT_FALSE(InWindow(*button).Touches(other)) << closer << " on " << otherName;
                }
            }
            notice.Destroy();
        },
        true);
}

TEST_F(Menus, TheTitleTakesOnlyTheFirstChoice) {
    player.Settle();
    const engine::Vec2 start = headless::PixelReaching("StartButton");
    player.Tap("LoadButton");
    player.Tap(start);
    player.Settle();
    EXPECT_EQ(player.Look().scene, "Select");
}

TEST_F(Menus, TheTitlesSmallButtonsReachTheHost) {
    player.Settle();
    Press("RatingButton");
    EXPECT_THAT(player.host.messages, ElementsAre(Field(&headless::RecordingHost::Notice::title, "対象年齢について")));
    for (const char* button : {"PolicyButton", "ContactButton", "ReviewButton", "ShareButton"})
        Press(button);
    EXPECT_THAT(player.host.urls, ElementsAre(GameConsts::GAME_PP_URL(), StartsWith("mailto:"), HasSubstr("store")));
    EXPECT_EQ(player.host.shares.size(), 1U);
}

TEST_F(Menus, TheSelectAndTheGalleryApplyTheStoredMutes) {
    for (const char* scene : {"Select", "Galary"}) {
        for (const bool musicOff : {true, false}) {
            SCOPED_TRACE(scene);
            Preferences::Get().SetString("System_MuteBGM", musicOff ? "True" : "False");
            Preferences::Get().SetString("System_MuteSE", musicOff ? "False" : "True");
            Enter(scene);
            EXPECT_EQ(SoundManager::instance->isMuteBGM, musicOff);
            EXPECT_EQ(SoundManager::instance->isMuteSE, !musicOff);
        }
    }
}

TEST_F(Menus, AClearOpensTheNextStageAndNoOther) {
    Preferences::Get().SetInt("ClearStage3", 1);
    Preferences::Get().SetInt("ClearStage7", 1);
    std::vector<std::string> opened;
    for (int stage = 1; stage <= 8; ++stage) {
        Enter("Select");
        Press("Stage0" + std::to_string(stage));
        if (player.Look().scene != "Select")
            opened.push_back(player.Look().scene);
    }
    EXPECT_THAT(opened, ElementsAre("Stage01", "Stage04", "Stage08"));
}

TEST_F(Menus, TheGalleryOpensOnlyTheEndingsReached) {
    for (const auto& [reached, other] : {std::pair{"1", "2"}, {"2", "1"}}) {
        Preferences::Get().SetInt("Ending", std::stoi(reached));
        Preferences::Get().SetInt("Ending"s + other, 0);
        Enter("Title");
        Press("OmakeButton");
        EXPECT_THAT(Reachable("Page"), ElementsAre("NextPage"));
        Press("NextPage");
        Press("NextPage");
        EXPECT_THAT(Reachable("Page"), ElementsAre("PreviousPage"));

        Press("Ending0"s + other);
        EXPECT_THAT(ShownUnder(Pictures()), IsEmpty());
        Press("Ending0"s + reached);
        EXPECT_THAT(ShownUnder(Pictures()), ElementsAre("Ending0"s + reached));

        Press("ClosePicture");
        Press("TitleButton");
        EXPECT_EQ(player.Look().scene, "Title");
    }
}

TEST_F(Menus, TheGalleryCanOpenAStageAsTheSelectDoes) {
    Enter("Galary");
    dynamic_cast<YorunGalaryManager&>(*GameManager::instance).OnSelectButton("Stage03");
    player.Settle();
    EXPECT_EQ(player.Look().scene, "Stage03");
}

TEST_F(Menus, APicturesVariantsAreBrowsedAndBeginAgainWhenItIsReopened) {
    Enter("Galary");
    const engine::SceneObject& shrine = Pictures().Child("Screen06");
    Press("NextPage");
    Press("Screen06");
    EXPECT_THAT(ShownUnder(*engine::World::Get().FindObject("Names")), ElementsAre("Screen06"));
    EXPECT_TRUE(IsShown("MoreVariants"));
    Press("NextVariant");
    Press("NextVariant");
    EXPECT_THAT(ShownUnder(shrine), ElementsAre("Sweeping"));
    EXPECT_THAT(Reachable("Variant"), ElementsAre("PreviousVariant"));
    Press("PreviousVariant");
    EXPECT_THAT(ShownUnder(shrine), ElementsAre("Priest"));

    Press("ClosePicture");
    Press("Screen06");
    EXPECT_THAT(ShownUnder(shrine), ElementsAre("Empty"));
    EXPECT_THAT(Reachable("Variant"), ElementsAre("NextVariant"));

    Press("ClosePicture");
    Press("Screen04");
    EXPECT_THAT(ShownUnder(Pictures()), ElementsAre("Screen04"));
    EXPECT_THAT(Reachable("Variant"), IsEmpty());
    EXPECT_FALSE(IsShown("MoreVariants"));
}

TEST_F(Menus, ATapAnywhereOnAPictureBringsItsOverlayBack) {
    Enter("Galary");
    Press("Screen00");
    Press("HideOverlay");
    EXPECT_THAT(Reachable(""), ElementsAre("Screen00"));
    Press("Screen00");
    Press("ClosePicture");
    EXPECT_THAT(ShownUnder(Pictures()), IsEmpty());
}
