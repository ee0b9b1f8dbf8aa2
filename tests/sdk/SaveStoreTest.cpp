/*
 * Tests the saved preferences: the exact bytes of the file, the Base64 backup kept in the engine's
 * preferences, and when either is read or written. Some tests go through XPlayerPrefs, which keeps
 * its values between calls; others write chosen bytes to the file and load them into a separate
 * model with LoadFrom. The backup is left alone by LoadFrom, so damaging the file shows whether
 * loading falls back to it. Infos(), app.Errors() and app.Warnings() are used to tell a silent
 * outcome from a reported one.
 */
#include "SdkTest.h"
#include "sdk/Framework/Base64.h"
#include "sdk/Save/XPlayerPrefs.h"
#include "sdk/Save/XPlayerPrefsSaveModel.h"

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace com::mirvok::orvanes {
namespace {

/// Bit by bit, so that it owes nothing to the library that the store uses.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Lays out the 8 bytes "SAVEDATA", then the payload's CRC-32 and its length, 4 bytes each with the
// lowest first, then the payload. The header is thus 16 bytes long.
std::string Container(const std::string& payload) {
    std::string bytes = "SAVEDATA";
    for (const std::uint32_t number : {Crc32(payload), static_cast<std::uint32_t>(payload.size())})
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(number >> shift);
    return bytes + payload;
}

struct SaveStore : SdkTest {
    // Overwrites the real save file, then loads a fresh model that shares nothing with the one
    // XPlayerPrefs holds.
    XPlayerPrefsSaveModel LoadFrom(std::string_view bytes) {
        WriteFileAtomically(file, bytes, Durability::Cached);
        XPlayerPrefsSaveModel model;
        model.LoadFromData(file.parent_path(), file.filename());
        return model;
    }

    std::filesystem::path file = app.host.info.dataPath / "xplayerprefs.sav";
};

TEST_F(SaveStore, LoadsAFileMadeByHand) {
    ASSERT_EQ(Crc32("123456789"), 0xCBF43926);
    // Covers what the store's own writer does not produce: a null string, a whole number for a
    // float, an unknown member and "IsLoaded" set to true, which the loaded model does not take
    // over.
    const auto model = LoadFrom(Container(R"({
        "strPool": {"name": {"Key": "name", "Value": "あかり"}, "none": {"Key": "none", "Value": null}},
        "floatPool": {"f": {"Key": "f", "Value": 2}}, "intPool": {"Starts": {"Key": "Starts", "Value": -3}},
        "boolPool": {"b": {"Key": "b", "Value": true}}, "vector2Pool": {"v": {"Key": "v", "ValueX": 1, "ValueY": 2.5}},
        "vector3Pool": {"w": {"Key": "w", "ValueX": 1, "ValueY": 2, "ValueZ": 3}}, "IsLoaded": true, "later": [1]})"));
    EXPECT_EQ(model.GetString("name", ""), "あかり");
    // A null value reads as an empty string, not as the caller's default, because the key exists.
    EXPECT_EQ(model.GetString("none", "absent"), "");
    EXPECT_EQ(model.GetFloat("f", 0), 2);
    EXPECT_EQ(model.GetInt("STARTS", 0), -3);
    EXPECT_TRUE(model.GetBool("b", false));
    EXPECT_EQ(model.GetVector2("v", {}), Vec2(1, 2.5));
    EXPECT_EQ(model.GetVector3("w", {}), Vec3(1, 2, 3));
    // Each type has its own pool, so the key "v" of the two-part vectors is not found among the
    // three-part ones.
    EXPECT_EQ(model.GetVector3("v", {}), Vec3(0));
    EXPECT_FALSE(model.IsLoaded());
}

TEST_F(SaveStore, WritesTheFileAndItsBackupByteForByte) {
    XPlayerPrefs::SetInt("Starts", 1);
    // Keys ignore case: this changes the value to 2 but keeps the spelling "Starts" that came
    // first. The string below goes to another pool and leaves the number alone.
    XPlayerPrefs::SetInt("STARTS", 2);
    XPlayerPrefs::SetString("Starts", "x");
    XPlayerPrefs::SetVector2("v", {0.5, 1});
    XPlayerPrefs::Save();
    const std::string expected =
        Container(R"({"strPool":{"Starts":{"Key":"Starts","Value":"x"}},"floatPool":{},)"
                  R"("intPool":{"Starts":{"Key":"Starts","Value":2}},"boolPool":{},)"
                  R"("vector2Pool":{"v":{"Key":"v","ValueX":0.5,"ValueY":1.0}},"vector3Pool":{},"IsLoaded":false})");
    EXPECT_EQ(ReadFile(file), expected);
    // The backup holds the whole container, header included, so it can be checked in the same way
    // as the file.
    EXPECT_EQ(FromBase64(Preferences::Get().GetString("xplayerprefs.sav_bkdata")), expected);
}

TEST_F(SaveStore, NoDamageToTheFileLosesWhatTheBackupHolds) {
    XPlayerPrefs::SetInt("n", 7);
    XPlayerPrefs::Save();
    const std::string sound = *ReadFile(file);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        ASSERT_EQ(LoadFrom(sound.substr(0, at)).GetInt("n", 0), 7) << "cut at " << at;
        // Every value in the header, and in the payload every single bit.
        for (int flip = 1; flip < 256; flip = at < 16 ? flip + 1 : flip * 2) {
            std::string damaged = sound;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            ASSERT_EQ(LoadFrom(damaged).GetInt("n", 0), 7) << "byte " << at << " flipped by " << flip;
        }
    }
    // Byte 15 is the top byte of the length and is 0 here. The flips from 128 to 255 set its sign
    // bit, which makes 128 cases; the other damage falls back to the backup without an error.
    EXPECT_THAT(app.Errors(), SizeIs(128)) << "one for each negative length";

    // Container gives these a correct checksum and length, so they fail only when the JSON is
    // read. That is reported once, and the backup is still used.
    for (const char* unreadable : {"", "{", "null", R"({"intPool":[1]})", R"({"intPool":{"n":{"Value":"x"}}})"}) {
        EXPECT_EQ(LoadFrom(Container(unreadable)).GetInt("n", 0), 7) << unreadable;
        EXPECT_THAT(app.Errors(), SizeIs(1));
    }
}

TEST_F(SaveStore, BeginsEmptyWithoutAFileOrWithBothCopiesDamaged) {
    XPlayerPrefs::SetInt("n", 7);
    XPlayerPrefs::Save();
    // A missing file means a fresh start, even though the backup still holds "n". The restart does
    // not write the file again, as nothing has changed since Save.
    remove(file);
    app.Restart();
    EXPECT_FALSE(XPlayerPrefs::HasKey("n"));

    Preferences::Get().SetString("xplayerprefs.sav_bkdata", "not Base64!");
    const auto model = LoadFrom("SAVE");
    EXPECT_FALSE(model.HasKey("n"));
    EXPECT_TRUE(model.IsLoaded());
}

TEST_F(SaveStore, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    XPlayerPrefs::SetInt("n", 1);
    XPlayerPrefs::Save();
    const auto old = ReadFile(file);
    Infos();

    // A disk that takes no more than a few bytes of a file; the engine's preferences fail with it.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    const rlimit small{.rlim_cur = 16, .rlim_max = unlimited.rlim_max};
    // Without this the signal would kill the process; ignored, it lets the write fail with an
    // error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    XPlayerPrefs::SetInt("n", 2);
    XPlayerPrefs::Save();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_THAT(app.Warnings(), Contains(testing::HasSubstr("xplayerprefs.sav is not being saved")));
    EXPECT_THAT(Infos(), IsEmpty());
    EXPECT_EQ(ReadFile(file), old);

    // Nothing was set in between, so this writes only if the failed save left the change marked as
    // unsaved.
    XPlayerPrefs::Save();
    EXPECT_EQ(LoadFrom(*ReadFile(file)).GetInt("n", 0), 2);
}

TEST_F(SaveStore, WritesOnlyWhatHasChanged) {
    XPlayerPrefs::SetInt("n", 1);
    XPlayerPrefs::Save();
    remove(file);
    Infos();
    XPlayerPrefs::Save();
    EXPECT_THAT(Infos(), IsEmpty());
    // Setting an equal value is enough for Save to report success again, but the data matches what
    // was last written, so the file is not created.
    XPlayerPrefs::SetInt("n", 1);
    XPlayerPrefs::Save();
    EXPECT_THAT(Infos(), ElementsAre("XPlayerPref Data saved."));
    EXPECT_FALSE(exists(file));

    // Writes at once, without a call to Save.
    XPlayerPrefs::DeleteAll();
    EXPECT_FALSE(LoadFrom(ReadFile(file).value()).HasKey("n"));
}

TEST_F(SaveStore, SavesInTheBackgroundAndOnQuitting) {
    XPlayerPrefs::SetFloat("tenth", 0.1F);
    XPlayerPrefs::SetBool("gone", true);
    // Losing focus alone does not save; it does below, once the application is also paused.
    app.Application().SetFocused(false);
    EXPECT_FALSE(exists(file));
    app.Application().SetFocused(true);
    app.Application().SetPaused(true);
    app.Application().SetFocused(false);
    EXPECT_TRUE(exists(file));

    XPlayerPrefs::SetVector3("far", {INFINITY, -INFINITY, NAN});
    XPlayerPrefs::DeleteKey("GONE");
    // Quitting writes the two changes above, which no Save has covered.
    app.Restart();
    EXPECT_EQ(XPlayerPrefs::GetFloat("tenth"), 0.1F);
    // NaN is unequal to itself, so z is checked on its own and only the first two parts are
    // compared.
    EXPECT_EQ(Vec2(XPlayerPrefs::GetVector3("far")), Vec2(INFINITY, -INFINITY));
    EXPECT_TRUE(std::isnan(XPlayerPrefs::GetVector3("far").z));
    EXPECT_FALSE(XPlayerPrefs::HasKey("gone"));
}

TEST_F(SaveStore, TriesAgainAfterJavaHasFailed) {
    // Takes away the function that answers calls to Java, so they fail. GetInt lets the error
    // through, while TrySetInt logs it and returns false.
    const auto answer = std::exchange(app.java.answer, nullptr);
    EXPECT_THROW(XPlayerPrefs::GetInt("n"), JavaError);
    EXPECT_FALSE(XPlayerPrefs::TrySetInt("n", 1));
    EXPECT_THAT(app.Errors(), SizeIs(1));
    app.java.answer = answer;
    // Succeeds without a restart, so a failed start must not be remembered.
    EXPECT_TRUE(XPlayerPrefs::TrySetInt("n", 1));
}

} // namespace
} // namespace com::mirvok::orvanes
