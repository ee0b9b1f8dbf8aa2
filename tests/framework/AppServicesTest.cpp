/*
 * Exercises the app's links, sharing, fades and long-lived managers against a test host that
 * records the pages opened, the shares and the messages. Press loads a scene with a single button
 * carrying the service under test and taps it. The recorded lists grow across several calls in a
 * test, so later checks look at later entries. The last test drives the title screen through the
 * playtest player instead.
 */
#include "app/Components.h"
#include "engine/storage/Files.h"
#include "library/MainController.h"
#include "library/Utilitie.h"
#include "library/VideoAds.h"
#include "library/myFade.h"
#include "playtest/Player.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace {

struct AppServices : testing::Test {
    void Press(const std::string& service) {
        app.Load("objects: {UI: {Canvas: {}, children: {Service: {Image: {}, Button: {}, " + service + "}}}}");
        app.Tap("Service");
        app.Settle();
    }

    support::TestApplication app{app::Components()};
};

TEST_F(AppServices, ButtonsOpenTheMailAndTheStore) {
    Press("Report: {}");
    Press("Review: {}");
    const std::string mail = "mailto:support@example.com?subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B"
                             "&body=%0A%0A" +
                             engine::PercentEncode("---------以下の内容はそのままで---------\nOS       : Android\n"
                                                   "アプリ       : yorun\nversion      : 1.1.7\nLanguage : Japanese\n");
    EXPECT_THAT(app.host.urls, testing::ElementsAre(mail, links::STORE_ANDROID));
}

TEST_F(AppServices, SharingTakesACopyOfTheIconOrGoesOnWithoutIt) {
    Press("Sns: {snstype: line, isOpen: true, isSend: true}");
    EXPECT_THAT(app.host.urls, testing::ElementsAre(links::LINE));
    // The share refers to a copy in the data folder, not to the packaged icon, and the next check
    // compares the bytes of the two.
    EXPECT_EQ(app.host.shares.at(0).picture, app.host.info.dataPath / "icon.png");
    EXPECT_EQ(engine::ReadFile(app.host.shares[0].picture).value(), engine::Assets::Get().ReadPackageFile("icon.png"));

    // With the package folder pointing nowhere the icon cannot be read. The share must still go
    // out, with an empty picture path.
    app.host.info.packagePath /= "nowhere";
    Press("Sns: {isSend: true}");
    EXPECT_EQ(app.host.shares.at(1).text, std::string(MainController::SNSMESSAGE) + links::STORE_ANDROID);
    EXPECT_EQ(app.host.shares[1].picture, "");
}

TEST_F(AppServices, FadesGoByFramesAndEndOnce) {
    app.Load("objects: {Picture: {Image: {}}, Rising: {Image: {}}, Bare: {}, "
             "Figure: {SpriteRenderer: {}, myFadeSprite: {speed: 0.25}}}");
    // The reference turns false once the object is destroyed, which is how the end of the fade-out
    // is noticed below.
    const Ref picture(&app.Object("Picture"));
    Utilitie::FadeOut(*picture, true);
    Utilitie::FadeIn(app.Object("Rising"));
    EXPECT_TRUE(app.Get<myFade>("Rising").isFadeIn);
    Utilitie::FadeIn(app.Object("Bare"));
    Utilitie::FadeOut(app.Object("Bare"), true);
    // Without an image there is nothing to fade, so neither call may leave a component behind.
    EXPECT_TRUE(app.Object("Bare").Components().empty());

    int ends = 0;
    auto& figure = app.Get<myFadeSprite>("Figure");
    figure.InitFade();
    figure.isFadeIn = true;
    figure.onCompleteFadeIn = [&] { ++ends; };

    app.Step(3);
    // After three frames the alpha has dropped by two steps of 0.01: the first frame does not
    // change it yet.
    EXPECT_FLOAT_EQ(picture->Get<Image>().color.a, 0.98F);
    app.Step(98);
    EXPECT_FALSE(picture);
    // The figure needs a handful of frames and then stays in the scene for the rest of the 101, so
    // a callback that fired on each later frame would be counted here.
    EXPECT_EQ(ends, 1);
    // In steps of 0.25 the fade-in ends at 0.75, one step short of 1.
    EXPECT_EQ(app.Get<SpriteRenderer>("Figure").color.a, 0.75F);
}

TEST_F(AppServices, TheServicesWithoutAButtonReachTheirPagesToo) {
    // The names are matched exactly: "LINE" in capitals is not recognised and opens an empty
    // address.
    for (const char* sns : {"line", "twitter", "tiktok", "instagram", "LINE"})
        Utilitie::sns_open(sns);
    Utilitie::privacy_open();
    EXPECT_THAT(app.host.urls,
                testing::ElementsAre(links::LINE, links::TWITTER, links::TIKTOK, links::INSTAGRAM, "", links::PRIVACY));

    Utilitie::Instance().iOS_sns_Send();
    EXPECT_EQ(app.host.shares.at(0).text, std::string(MainController::SNSMESSAGE) + links::STORE_IOS);
    // This path shares the packaged icon itself, unlike the share button, which makes a copy
    // first.
    EXPECT_EQ(app.host.shares[0].picture, app.host.info.packagePath / "icon.png");

    for (const auto& [model, isIPad] :
         {std::pair{"iPad13,4", true}, {"iPad8,1", true}, {"iPhone14,2", false}, {"iPhone12,1", false}, {"", false}}) {
        app.host.info.deviceModel = model;
        EXPECT_EQ(Utilitie::IsIPad(), isIPad) << model;
    }

    app.Load("objects: {Picture: {Image: {color: '#ffffff00'}}, Bare: {}}");
    Utilitie::FadeIn(app.Object("Picture"));
    Utilitie::FadeIn(app.Object("Bare"));
    EXPECT_TRUE(app.Object("Bare").Components().empty());
    app.Step(3);
    // As with fading out, three frames make two steps.
    EXPECT_FLOAT_EQ(app.Get<Image>("Picture").color.a, 0.02F);
    app.Step(100);
    EXPECT_TRUE(app.Get<myFade>("Picture").ismyFadeEnd);
    EXPECT_GT(app.Get<Image>("Picture").color.a, 0.98F);
}

TEST_F(AppServices, TheFirstManagerOfEachKindOutlivesTheScenesAndLaterCopiesGo) {
    // Asking for the instance creates its object on demand. The reference is held through the
    // eight scene loads below and must still be valid after them.
    const Ref made(&VideoAds::Instance());
    EXPECT_EQ(made->Object().name, "__VideoAds");
    // For each type the first scene's object must survive the load of the second, and the second
    // scene's copy must be gone although it came with the new scene.
    for (const std::string type : {"MainController", "Utilitie", "FadeManagerLib", "StageManager"}) {
        app.Load("objects: {" + type + "1: {" + type + ": {}}}", "One");
        app.Load("objects: {" + type + "2: {" + type + ": {}}}", "Two");
        EXPECT_NE(World::Get().FindObject(type + "1"), nullptr) << type;
        EXPECT_EQ(World::Get().FindObject(type + "2"), nullptr) << type;
    }
    EXPECT_TRUE(made) << "one made on demand outlives the scenes as well";
}

TEST(TitleServices, EveryButtonReachesTheDesktop) {
    playtest::Player player;
    player.Settle();
    // The order matters, because the opened pages are compared in sequence: policy, contact and
    // review open one each, sharing leaves one share, and the rating button shows a message.
    for (const char* button : {"PolicyButton", "ContactButton", "ReviewButton", "ShareButton", "RatingButton"}) {
        player.Tap(button);
        player.Settle();
    }
    player.CheckLog();
    EXPECT_THAT(player.host.urls,
                testing::ElementsAre(links::PUBLISHER, testing::StartsWith("mailto:"), links::STORE_ANDROID));
    EXPECT_EQ(player.host.shares.size(), 1U);
    EXPECT_EQ(player.host.messages.at(0).title, "対象年齢について");
}

} // namespace
