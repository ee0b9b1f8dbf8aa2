/*
 * Checks the SDK's helpers against a Java side that the test controls. A test scripts the answers,
 * calls a bridge and checks the returned value, the calls noted in app.java.calls or the lines
 * taken from the log; taking lines also empties the log. The host's platform and language and the
 * clock are changed in place to steer the choice of links, rating calls and sharing. The last test
 * lets the desktop's own Java side answer instead.
 */
#include "SdkTest.h"
#include "desktop/DesktopJava.h"
#include "sdk/GameConsts.h"
#include "sdk/Links.h"
#include "sdk/OVCoreUtils.h"
#include "sdk/OrvanesAppRate.h"
#include "sdk/OrvanesNativeShare.h"
#include "sdk/Save/XPlayerPrefs.h"

namespace com::mirvok::orvanes {
namespace {

using Utilities = SdkTest;

TEST_F(Utilities, QuestionsFallBackWhenJavaFailsAndCommandsRaise) {
    // Replaces the answers that the phone installed, so that each Java method called now raises.
    // The calls up to ShowAlertDialog must absorb that; the last three must let the JavaError
    // reach their caller.
    app.java.answer = [](const auto&) -> JavaValue { throw JavaError("broken"); };
    for (const auto question : {OVCoreUtils::GetAppVersion, OVCoreUtils::GetAppName, OVCoreUtils::GetDeviceCRC})
        EXPECT_EQ(question(), "unknown");
    EXPECT_FALSE(OVCoreUtils::IsDebugVersion());
    EXPECT_EQ(OVCoreUtils::EncodeBase64("a"), "");
    EXPECT_FALSE(OVCoreUtils::JoinQQGroup());
    EXPECT_TRUE(OVCoreUtils::GetGameConf().IsCn);
    EXPECT_NO_THROW(OVCoreUtils::ShowAlertDialog("a", "b"));
    EXPECT_THROW(OVCoreUtils::ShowAchievement(), JavaError);
    EXPECT_THROW(OVCoreUtils::GetDataFromAPK("a"), JavaError);
    EXPECT_THROW(OVCoreUtils::ExecApplicationQuit(), JavaError);
}

TEST_F(Utilities, EachBridgeCallsItsJavaMethodAndPassesTheAnswerOn) {
    using Invocation = support::ScriptedJava::Invocation;
    const std::string core = OVCoreUtils::JAVA_CLASS;
    const std::string apk = "com.mirvok.ovjniutils.ovcoreutils.apk.OVApkUtils";
    const JavaObject activity = app.java.ACTIVITY;
    // Lets a bridge that returns nothing stand in the same table: it yields a null JavaValue,
    // which equals the empty answer of its row.
    const auto done = [](auto bridge) {
        return [bridge]() -> JavaValue {
            bridge();
            return {};
        };
    };
    // A row holds the call that Java must receive, the answer it gives and the bridge between
    // them, which has to pass that answer on unaltered.
    const struct {
        Invocation call;
        JavaValue answer;
        std::function<JavaValue()> bridge;
    } CASES[] = {
        {{core, "broadcastCommand", {activity, 1001, ""}}, {}, done([] { OVCoreUtils::BroadcastCommand(1001, ""); })},
        {{core, "broadcastCommand", {activity, 1003, "a1"}}, {}, done([] { OVCoreUtils::UnlockAchievement("a1"); })},
        {{core, "broadcastCommand", {activity, 1004, ""}}, {}, done([] { OVCoreUtils::ShowAchievement(); })},
        {{core, "openShareDialog", {activity, "【t】\nd u", "p"}}, {}, done([] {
             OVCoreUtils::SocialShare("t", "d", "u", "p");
         })},
        {{core, "showAlertDialog", {activity, "t", "d"}}, {}, done([] { OVCoreUtils::ShowAlertDialog("t", "d"); })},
        {{core, "execApplicationQuit", {}}, {}, done([] { OVCoreUtils::ExecApplicationQuit(); })},
        {{core, "readTextFileFromAssets", {activity, "f"}},
         "text",
         [] { return OVCoreUtils::ReadTextFileFromAssets("f"); }},
        {{core, "encodeBase64", {"v"}}, "dg==", [] { return OVCoreUtils::EncodeBase64("v"); }},
        {{core, "decodeBase64", {"dg=="}}, "v", [] { return OVCoreUtils::DecodeBase64("dg=="); }},
        {{core, "getDeviceCRC", {activity}}, "c0ffee", [] { return OVCoreUtils::GetDeviceCRC(); }},
        {{core, "getAppName", {activity}}, "yorun", [] { return OVCoreUtils::GetAppName(); }},
        {{core, "getAppVersion", {activity}}, "1.1.7", [] { return OVCoreUtils::GetAppVersion(); }},
        {{core, "isDebugVersion", {activity}}, true, [] { return OVCoreUtils::IsDebugVersion(); }},
        {{core, "isAppOnDevice", {activity, "jp.app"}}, true, [] { return OVCoreUtils::IsAppOnDevice("jp.app"); }},
        {{activity.className, "joinQQGroup", {}}, true, [] { return OVCoreUtils::JoinQQGroup(); }},
        {{apk, "getDataFromAssets", {activity, "f"}}, JavaBytes{7}, [] { return OVCoreUtils::GetDataFromAssets("f"); }},
        {{apk, "getDataFromAPK", {activity, "f"}}, JavaBytes{8}, [] { return OVCoreUtils::GetDataFromAPK("f"); }},
    };
    for (const auto& bridgeCase : CASES) {
        const auto& [call, answer, bridge] = bridgeCase;
        // Forgets the calls of the row before, so that the comparison with a single call also
        // catches a bridge that calls Java twice.
        app.java.calls.clear();
        app.java.answer = [&bridgeCase](const Invocation&) { return bridgeCase.answer; };
        EXPECT_EQ(bridge(), answer) << call.method;
        EXPECT_EQ(app.java.calls, std::vector{call}) << call.method;
    }
    EXPECT_THAT(Infos(), Contains("UnlockAchievement: a1"));
}

TEST_F(Utilities, OnlyAndroidAsksForARatingAndOnlyTheDesktopAndAndroidLogTheBackground) {
    const struct {
        Platform platform;
        bool isEditor;
        std::vector<std::string> calls;
        std::vector<std::string> lines;
    } CASES[] = {
        {Platform::Android,
         false,
         {"with", "setRemindInterval", "showRateDialogIfMeetsConditions"},
         {"Show RateApp", "AppGoesToBackground"}},
        {Platform::Android, true, {}, {"AppGoesToBackground"}},
        {Platform::Ios, false, {}, {}},
        {Platform::Desktop, false, {}, {"AppGoesToBackground"}},
    };
    for (const auto& [platform, isEditor, calls, lines] : CASES) {
        app.Restart();
        app.host.info.platform = platform;
        app.host.info.isEditor = isEditor;
        app.java.calls.clear();
        // Drops whatever the restart and the row before have logged; otherwise those lines would
        // join the ones expected below.
        Infos();
        OrvanesAppRate::Init();
        OrvanesAppRate::ShowRateApp();
        OrvanesAppRate::AppGoesToBackground(true);
        std::vector<std::string> called;
        for (const auto& call : app.java.calls)
            called.push_back(call.method);
        EXPECT_EQ(called, calls) << static_cast<int>(platform) << isEditor;
        EXPECT_EQ(Infos(), lines) << static_cast<int>(platform) << isEditor;
    }
}

TEST_F(Utilities, LinksFollowThePlatformAndTheChannel) {
    // Empty text, a JSON null, a cut-off object and an IsCn of the wrong type each leave the
    // default, under which the game counts as Chinese.
    for (const char* useless : {"", "null", "{", R"({"IsCn": "no"})"}) {
        phone.SetGameConf(useless);
        EXPECT_EQ(GameConsts::GAME_PP_URL(), links::PRIVACY_ANDROID_CHINA) << useless;
    }
    // An absent key keeps its default, as AnalyticsChannelID does. That the link changes now shows
    // that the earlier failures were not remembered.
    phone.SetGameConf(R"({"IsCn": false, "Other": 1})");
    EXPECT_EQ(GameConsts::GAME_PP_URL(), links::PRIVACY_ANDROID);
    EXPECT_EQ(OVCoreUtils::GetGameConf().AnalyticsChannelID, "AppStore");
    EXPECT_EQ(GameConsts::GAME_REVIEW_URL(), "market://details?id=" + app.host.info.identifier);
    app.host.info.platform = Platform::Ios;
    EXPECT_EQ(GameConsts::GAME_REVIEW_URL(), links::REVIEWS_IOS);
    app.host.info.platform = Platform::Desktop;
    EXPECT_EQ(GameConsts::GAME_PP_URL(), links::PUBLISHER);
}

TEST_F(Utilities, DigestsAndBase64MatchKnownValues) {
    using Encrypter = OVCoreUtils::Encrypter;
    EXPECT_EQ(OVCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(OVCoreUtils::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Inputs of 0, 1, 2 and 3 bytes cover each kind of padding: 花 is E8 8A B1 in UTF-8, which
    // fills four characters without any "=".
    for (const auto& [text, coded] : {std::pair{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"花", "6Iqx"}}) {
        EXPECT_EQ(Encrypter::Base64Encode(text), coded);
        EXPECT_EQ(Encrypter::Base64Decode(coded), text);
    }
    // The UTF-16 bytes come in little-endian order: U+82B1 is B1 82, which gives "sYI="; the other
    // order would give "grE=".
    EXPECT_EQ(Encrypter::Base64Encode(Encrypter::Encoding::Utf16, "花"), "sYI=");
    EXPECT_EQ(Encrypter::Base64Decode(Encrypter::Encoding::Utf16, "sYI="), "花");
    // This decodes to the single byte FF, which is not valid UTF-8, so the input comes back
    // unchanged. A character outside the alphabet raises instead.
    EXPECT_EQ(Encrypter::Base64Decode("/w=="), "/w==");
    EXPECT_THROW(Encrypter::Base64Decode("a*=="), std::invalid_argument);
}

TEST_F(Utilities, AScreenshotIsSharedEvenWhileGameTimeStands) {
    const std::string file = app.host.info.dataPath / "datas/screencapture.jpg";
    // With game time at a standstill, a delay counted in it would never end, so the share must not
    // depend on it to be done within 0.3 s.
    Clock::Get().timeScale = 0;
    OrvanesNativeShare::Instance().ShareScreenShot("t", "d", "u");
    app.Wait(0.3);
    EXPECT_THAT(ReadFile(file).value(), testing::StartsWith("\xFF\xD8"));

    std::filesystem::remove(file);
    // A folder in the file's place makes the next write fail. The error is taken below, since one
    // left in the log would fail the test, and the only dialog noted is that of the first share.
    std::filesystem::create_directory(file);
    OrvanesNativeShare::Instance().ShareTexture("", "d", "u", Bitmap(2, 2));
    app.Wait(0.3);
    EXPECT_THAT(app.Errors(), SizeIs(1));
    EXPECT_THAT(phone.CallsOf("openShareDialog"), ElementsAre(JavaArguments{app.java.ACTIVITY, "【t】\nd u", file}));
}

TEST_F(Utilities, TheDesktopAnswersWithWhatItHas) {
    // Answers in app.java's place while it lives. It is destroyed at the end of this body, before
    // the fixture's application is.
    desktop::DesktopJava java;
    OVCoreUtils::BroadcastCommand(GameConsts::OpenCadpa, "");
    OVCoreUtils::ShowAchievement();
    OVCoreUtils::ShowAlertDialog("title", "text");
    OVCoreUtils::SocialShare("", "d", "u", "");
    ASSERT_THAT(app.host.messages, SizeIs(2));
    EXPECT_EQ(app.host.messages[1].text, "text");
    // An empty title leaves out the whole "【】" line.
    EXPECT_EQ(app.host.shares.at(0).text, "d u");

    WriteFileAtomically(app.host.info.packagePath / "a.txt", "A");
    // Written for real, so that the absolute path below is refused for lying outside the package
    // and not for want of a file.
    WriteAsset("outside.txt", "secret");
    EXPECT_EQ(OVCoreUtils::ReadTextFileFromAssets("a.txt"), "A");
    EXPECT_EQ(OVCoreUtils::GetAppName(), "よるんの花");
    EXPECT_EQ(OVCoreUtils::GetDataFromAPK("assets/a.txt"), JavaBytes{'A'});
    EXPECT_THROW(OVCoreUtils::GetDataFromAssets("../data/outside.txt"), JavaError);
    EXPECT_THROW(OVCoreUtils::GetDataFromAssets(content.Path() / "data/outside.txt"), JavaError);

    for (const auto& [language, chinese] : {std::pair{Language::ChineseSimplified, true},
                                            {Language::ChineseTraditional, false},
                                            {Language::Japanese, false}}) {
        app.host.info.language = language;
        EXPECT_EQ(OVCoreUtils::isChineseUser(), chinese);
    }

    EXPECT_EQ(XPlayerPrefs::GetSavePath(), app.host.info.dataPath / "xplayerprefs.sav");
    app.Restart(); // The store saves on quitting, for which it needs this Java side.
}

} // namespace
} // namespace com::mirvok::orvanes
