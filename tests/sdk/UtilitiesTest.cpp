#include "SdkTest.h"
#include "desktop/DesktopJava.h"
#include "sdk/GameConsts.h"
#include "sdk/Links.h"
#include "sdk/OVCoreUtils.h"
#include "sdk/OrvanesNativeShare.h"
#include "sdk/Save/XPlayerPrefs.h"

namespace com::mirvok::orvanes {
namespace {

using Utilities = SdkTest;

TEST_F(Utilities, QuestionsFallBackWhenJavaFailsAndCommandsRaise) {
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

TEST_F(Utilities, LinksFollowThePlatformAndTheChannel) {
    for (const char* useless : {"", "null", "{", R"({"IsCn": "no"})"}) {
        phone.SetGameConf(useless);
        EXPECT_EQ(GameConsts::GAME_PP_URL(), links::PRIVACY_ANDROID_CHINA) << useless;
    }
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
    for (const auto& [text, coded] : {std::pair{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"花", "6Iqx"}}) {
        EXPECT_EQ(Encrypter::Base64Encode(text), coded);
        EXPECT_EQ(Encrypter::Base64Decode(coded), text);
    }
    EXPECT_EQ(Encrypter::Base64Encode(Encrypter::Encoding::Utf16, "花"), "sYI=");
    EXPECT_EQ(Encrypter::Base64Decode(Encrypter::Encoding::Utf16, "sYI="), "花");
    EXPECT_EQ(Encrypter::Base64Decode("/w=="), "/w==");
    EXPECT_THROW(Encrypter::Base64Decode("a*=="), std::invalid_argument);
}

TEST_F(Utilities, AScreenshotIsSharedEvenWhileGameTimeStands) {
    const std::string file = app.host.info.dataPath / "datas/screencapture.jpg";
    Clock::Get().timeScale = 0;
    OrvanesNativeShare::Instance().ShareScreenShot("t", "d", "u");
    app.Wait(0.3);
    EXPECT_THAT(ReadFile(file).value(), testing::StartsWith("\xFF\xD8"));

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    OrvanesNativeShare::Instance().ShareTexture("", "d", "u", Bitmap(2, 2));
    app.Wait(0.3);
    EXPECT_THAT(app.Errors(), SizeIs(1));
    EXPECT_THAT(phone.CallsOf("openShareDialog"), ElementsAre(JavaArguments{app.java.ACTIVITY, "【t】\nd u", file}));
}

TEST_F(Utilities, TheDesktopAnswersWithWhatItHas) {
    desktop::DesktopJava java;
    OVCoreUtils::BroadcastCommand(GameConsts::OpenCadpa, "");
    OVCoreUtils::ShowAchievement();
    OVCoreUtils::ShowAlertDialog("title", "text");
    OVCoreUtils::SocialShare("", "d", "u", "");
    ASSERT_THAT(app.host.messages, SizeIs(2));
    EXPECT_EQ(app.host.messages[1].text, "text");
    EXPECT_EQ(app.host.shares.at(0).text, "d u");

    WriteFileAtomically(app.host.info.packagePath / "a.txt", "A");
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
