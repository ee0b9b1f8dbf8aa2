/*
 * Exercises the reader of stored files in a ZIP package, and the text and bundle loading built on
 * it, against real archives on disk. The fixture packs files into one package path; a test opens
 * that path as an ApkImpl, looks files up and reads them back. Damaged archives are made by
 * changing bytes of a well-formed one at offsets known from the ZIP format. Since zip adds to an
 * archive that already exists, a test that needs a fresh package removes the old one first. The
 * last test goes through StreamingAssetStream, whose state lasts until the application restarts.
 */
#include "engine/storage/Files.h"
#include "sdk/Extensions/StreamingAssetStream/PathUtil.h"
#include "sdk/Extensions/StreamingAssetStream/StreamingAssetStream.h"
#include "sdk/Extensions/StreamingAssetStream/ZipRecords.h"
#include "support/TestApplication.h"

#include <gmock/gmock.h>

namespace com::mirvok::orvanes::ResourceManagement {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using Files = std::map<std::string, std::string>;

/// Its packages are made by the system's zip program.
class PackageReader : public testing::Test {
protected:
    /// Adds the files to the package, and answers its bytes.
    std::string Zip(const Files& files, const std::string& options) {
        const engine::TemporaryFolder source;
        for (const auto& [name, bytes] : files)
            engine::WriteFileAtomically(source.Path() / name, bytes, engine::Durability::Cached);
        // The cd keeps entry names relative, such as "assets/a". Under -z, zip takes the archive
        // comment from its input, so the 300 zeros from printf end up behind the end record, and a
        // reader has to search backwards for that record.
        const std::string command =
            fmt::format("cd '{}' && printf %0300d 0 | zip -qrX {} '{}' .", source.Path().string(), options, package);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return engine::ReadFile(package).value();
    }

    // Replaces the package with exactly these bytes, where Zip would add to it. Errors from
    // ApkImpl's constructor reach the caller, which the damage tests rely on.
    ApkImpl Open(const std::string& bytes) {
        engine::WriteFileAtomically(package, bytes, engine::Durability::Cached);
        return ApkImpl(package);
    }

    // Must stay declared before package, whose initializer asks it for the path.
    engine::TemporaryFolder folder;
    std::string package = folder.Path() / "game.apk";
};

TEST_F(PackageReader, ListsAndReadsBackWhatZipStored) {
    std::string noise;
    // 70000 bytes is more than 65536, so a size or offset cut to 16 bits would show up as wrong
    // contents.
    for (std::size_t i = 0; i < 70000; ++i)
        noise += static_cast<char>(i * i >> 3);
    // The s suffix keeps the zero byte in the image's contents; as a plain literal the string
    // would end before it and be empty.
    const Files files = {{"assets/Data/sub/y.txt", noise},      {"assets/Data/x.txt", "x"}, {"assets/empty", ""},
                         {"assets/絵/りんどう.png", "\0\xFF"s}, {"assets/bin/code", "b"},   {"res/a.txt", "r"}};
    for (const char* options : {"-0", "-0 -D", "-0 -z", "-0 -fz"}) {
        SCOPED_TRACE(options);
        std::filesystem::remove(package);
        // 999 equal bytes shrink under -9, so this entry is compressed. The reader leaves it out,
        // and with no other entry even the root directory counts as missing.
        Zip({{"assets/packed.txt", std::string(999, 'p')}}, "-9");
        const ApkImpl packed(package);
        EXPECT_FALSE(packed.TryGetInfo("packed.txt"));
        EXPECT_THROW(packed.GetFiles("/", "", SearchOption::AllDirectories), DirectoryNotFoundError);
        // Adds to the archive that already holds packed.txt, so the listing below also proves that
        // one compressed entry does not hide the stored ones.
        Zip(files, options);
        const ApkImpl index(package);
        const auto listed = index.GetFiles("/", "", SearchOption::AllDirectories);
        // Paths lose their "assets/" prefix. The compressed entry, everything under assets/bin and
        // everything outside assets are left out.
        EXPECT_THAT(listed, ElementsAre("Data/sub/y.txt", "Data/x.txt", "empty", "絵/りんどう.png"));
        for (const std::string& path : listed)
            EXPECT_EQ(index.ReadAllBytes(path), files.at("assets/" + path)) << path;
        EXPECT_TRUE(index.DirectoryExists("Data/sub"));
    }
}

TEST_F(PackageReader, FindsFilesInAnyCaseAndDirectoriesInTheirOwn) {
    Zip({{"assets/Data/x.txt", ""}, {"assets/Data/sub/y(1).txt", ""}, {"assets/Ａあ", ""}}, "-0");
    const ApkImpl index(package);
    constexpr auto TOP = SearchOption::TopDirectoryOnly;
    constexpr auto ALL = SearchOption::AllDirectories;
    // "q/.." cancels out, and the empty and "." steps are dropped, which leaves DATA/X.TXT; that
    // matches Data/x.txt because files are found in any case.
    EXPECT_TRUE(index.TryGetInfo("q/..//./DATA/X.TXT"));
    EXPECT_FALSE(index.TryGetInfo("Data"));
    EXPECT_FALSE(index.DirectoryExists("data"));
    // The answers begin with the directory as the caller wrote it, leading slash included, but
    // with the doubled slash at its end reduced to one.
    EXPECT_THAT(index.GetFiles("/Data//", "", TOP), ElementsAre("/Data/x.txt"));
    EXPECT_THAT(index.GetFiles("Data", "*.TXT", ALL), ElementsAre("Data/sub/y(1).txt", "Data/x.txt"));
    // The parentheses stand for themselves, so a pattern must not be handed to a regular
    // expression unescaped.
    EXPECT_THAT(index.GetFiles("Data", "Y(1).txt", ALL), ElementsAre("Data/sub/y(1).txt"));
    // Case is ignored beyond ASCII too, here for full-width letters, and "?" stands for one
    // character, not one byte: あ takes three bytes in UTF-8.
    EXPECT_THAT(index.GetFiles("/", "ａ?", TOP), ElementsAre("Ａあ"));
    // "Dat" is a prefix of "Data" but not a directory, so matching must stop at a whole path step.
    EXPECT_THROW(index.GetFiles("Dat", "", ALL), DirectoryNotFoundError);
    EXPECT_THROW(index.OpenRead("none"), FileNotFoundError);

    // The raw string contains the quotation marks themselves, and they are stripped. Three dots
    // and a leading dot make ordinary names, not steps to be resolved.
    EXPECT_EQ(PathUtil::NormalizeRelativePath(R"("a/.../.b")", true), "/a/.../.b/");
    // The first ".." takes back "a" and the second would climb above the root, which is an error
    // and not a lookup that finds nothing.
    EXPECT_THAT([&] { index.TryGetInfo("a/../../b"); }, ThrowsMessage<IOError>(StrEq("AAA")));
    EXPECT_THAT([&] { index.TryGetInfo("a?.txt"); }, ThrowsMessage<IOError>(StrEq("Invalid characters:a?.txt")));

    // Joins assets/Data/x.txt, still in the package. The two differ only in case, so a lookup in
    // any case could not tell them apart, and the constructor refuses the package.
    Zip({{"assets/data/X.txt", ""}}, "-0");
    EXPECT_THAT([&] { ApkImpl{package}; },
                ThrowsMessage<InvalidOperationError>(StrEq("Paths duplicate! assets/data/X.txt")));
}

// Sorted without regard to case, the second package reads Data/a.txt, DATA/b.txt, Data/c.txt. The
// files of one directory need not be neighbours then, so a search must neither give up at the
// first namesake nor stop at the next one.
TEST_F(PackageReader, FindsADirectoryAmongItsNamesakesInOtherCases) {
    const std::pair<Files, std::vector<std::string>> cases[] = {
        {{{"assets/DATA/a.txt", ""}, {"assets/Data/b.txt", ""}}, {"Data/b.txt"}},
        {{{"assets/Data/a.txt", ""}, {"assets/DATA/b.txt", ""}, {"assets/Data/c.txt", ""}},
         {"Data/a.txt", "Data/c.txt"}},
        {{{"assets/DATA/a.txt", ""}, {"assets/Data/sub/b.txt", ""}, {"assets/data/c.txt", ""}}, {"Data/sub/b.txt"}},
    };
    for (const auto& [files, listed] : cases) {
        std::filesystem::remove(package);
        Zip(files, "-0");
        const ApkImpl index(package);
        EXPECT_TRUE(index.DirectoryExists("Data")) << listed[0];
        EXPECT_THAT(index.GetFiles("Data", "", SearchOption::AllDirectories), testing::ElementsAreArray(listed));
        EXPECT_FALSE(index.DirectoryExists("dATA"));
    }
}

TEST_F(PackageReader, AStreamNeverLeavesItsEntry) {
    Zip({{"assets/a", "0123456789"}, {"assets/b", "secret"}}, "-0");
    // The ApkImpl is a temporary that is gone after this statement, so the stream has to work
    // without its reader.
    const auto stream = ApkImpl(package).OpenRead("a");
    std::string buffer(64, ' ');
    stream->Seek(-4, SeekOrigin::End);
    // The position is 10 - 4 = 6, so four bytes are left. The buffer has room for 64, and reading
    // on would run into the bytes that follow this entry.
    EXPECT_EQ(buffer.substr(0, stream->Read(buffer)), "6789");
    // Seeking past the end is allowed and reads nothing. The largest value would overflow if it
    // were added to the entry's offset in the package unchecked.
    for (const std::int64_t beyond : {11L, std::numeric_limits<std::int64_t>::max()}) {
        stream->Seek(beyond);
        EXPECT_EQ(stream->Read(buffer), 0U);
    }
    // 10 - 11 = -1 lies before the entry's start, which is refused, unlike a position past its
    // end.
    EXPECT_THROW(stream->Seek(-11, SeekOrigin::End), IOError);
    EXPECT_FALSE(stream->CanWrite());
    // The plus signs turn the lambdas into plain function pointers, which gives the list a single
    // element type.
    for (const auto refused : {+[] { Stream::Write({}); }, +[] { Stream::SetLength(0); },
                               +[] { Stream::SetPosition(0); }, +[] { Stream::Flush(); }})
        EXPECT_THROW(refused(), NotSupportedError);
    stream->Dispose();
    EXPECT_THROW(stream->Read(buffer), ObjectDisposedError);
}

TEST_F(PackageReader, NamesWhatIsDamaged) {
    const std::string sound = Zip({{"assets/a", "0123456789"}}, "-0 -D -fz");
    const std::size_t header = sound.find("PK\1\2");
    const std::size_t end64 = sound.find("PK\6\6");
    const std::size_t locator = sound.find("PK\6\7");
    const std::size_t end = sound.find("PK\5\6");
    // Skips the 46 fixed bytes of the central header, the 8 of the name "assets/a" and the 4 that
    // open the extra field, and so lands on the 64-bit uncompressed size that -fz puts there.
    const std::size_t largeSize = header + 46 + 8 + 4;
    const auto changed = [&](const std::map<std::size_t, char>& changes) {
        std::string bytes = sound;
        for (const auto& [at, byte] : changes)
            bytes[at] = byte;
        return bytes;
    };
    // A '\x80' goes into the top byte of a little-endian 64-bit field and makes it negative as a
    // signed number. The 1 at end64 + 50 adds 65536 to the directory's offset, past the end of
    // this small file. The 9 at header + 29 makes the name length 8 + 9 * 256 = 2312, which also
    // runs off the end.
    const std::pair<std::string, const char*> cases[] = {
        {sound.substr(0, 10), "CDCorrupt"},
        {sound.substr(0, end), "SignatureConstant"},
        {changed({{end + 4, 1}}), "SplitSpanned"},
        {changed({{locator + 15, '\x80'}}), "FieldTooBigOffsetToZip64EOCD"},
        {changed({{end64, 0}}), "Zip64EOCDNotWhereExpected"},
        {changed({{end64 + 39, '\x80'}}), "FieldTooBigNumEntries"},
        {changed({{end64 + 50, 1}}), "FieldTooBigOffsetToCD"},
        {changed({{header, 0}}), "Number of entries does not match"},
        {changed({{header + 29, 9}}), "CentralDirectoryInvalid"},
        {changed({{largeSize + 7, '\x80'}}), "FieldTooBigUncompressedSize"},
        {changed({{0, 0}}), "Local file header corrupt"},
    };
    // The extra parentheses keep the comma in the capture list from splitting the macro's
    // arguments.
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT(([&, &bytes = bytes] { Open(bytes); }), ThrowsMessage<ZipArchiveException>(StrEq(message)))
            << message;

    // Bit 0 of the flags marks encryption and method 8 is deflate. Both sizes stay equal here, so
    // comparing them is not enough to recognize a stored entry; such an entry is skipped without
    // an error.
    EXPECT_FALSE(Open(changed({{header + 8, 1}})).TryGetInfo("a")) << "encrypted, with equal sizes";
    EXPECT_FALSE(Open(changed({{header + 10, 8}})).TryGetInfo("a")) << "deflated, with equal sizes";

    // Tries each cut and each byte set to 0xFF. Opening may fail with ZipArchiveException, lose
    // the entry or still read ten bytes; another exception fails the test. The contents are not
    // compared, because the changed byte may be one of them.
    for (std::size_t at = 0; at < sound.size(); ++at)
        for (const std::string& bytes : {sound.substr(0, at), changed({{at, '\xFF'}})})
            try {
                const ApkImpl index = Open(bytes);
                EXPECT_TRUE(!index.TryGetInfo("a") || index.ReadAllBytes("a").size() == 10) << at;
            } catch (const ZipArchiveException&) {
            }
}

TEST_F(PackageReader, AnEntryLongerThanThePackageFailsOnlyWhenItIsRead) {
    std::string bytes = Zip({{"assets/a", "0123456789"}, {"assets/b", "b"}}, "-0");
    // Searches for the name, not just the signature, because without -D the directory "assets/"
    // has a central header of its own. The name follows 46 fixed bytes.
    const std::size_t header = bytes.find("assets/a", bytes.find("PK\1\2")) - 46;
    for (const char more : {'\1', '\x40'}) { // 64 KiB or 1 GiB more, in both sizes.
        // Offsets 20 and 24 hold the compressed and uncompressed sizes. Byte 2 adds 65536, giving
        // 65546; the second round sets byte 3 as well and leaves byte 2 as it was.
        for (const std::size_t size : {header + 20, header + 24})
            bytes[size + (more == 1 ? 2 : 3)] = more;
        const ApkImpl index = Open(bytes);
        EXPECT_THAT(index.GetFiles("/", "", SearchOption::TopDirectoryOnly), ElementsAre("a", "b"));
        EXPECT_EQ(index.ReadAllBytes("b"), "b");
        EXPECT_THROW(index.ReadAllBytes("a"), EndOfStreamError);
        EXPECT_THROW(index.OpenRead("a"), EndOfStreamError) << "before any reader makes room for it";
    }
}

TEST_F(PackageReader, ReadsTextsAndBundlesFromTheHostsPackage) {
    support::TestApplication app;
    app.host.info.contentPath = package;
    // The package does not exist yet. The failure is remembered: the second Initialize below does
    // not throw, but lookups are refused until the restart.
    EXPECT_THROW(StreamingAssetStream::Initialize(), FileNotFoundError);
    // The bundle starts with four bytes holding 9, the length of what follows; they are not part
    // of the bundle's bytes. The s suffix keeps their zeros.
    Zip({{"assets/utf8", "\xEF\xBB\xBF一\r\n\n二\r三\n"},
         {"assets/utf16", "\xFF\xFE\x42\x30\x3C\xD8\x19\xDF"},
         {"assets/broken", "a\xE3\x81"},
         {"assets/bundle", "\x09\0\0\0"s + "123456789"}},
        "-0");
    StreamingAssetStream::Initialize();
    EXPECT_THROW(StreamingAssetStream::FileExists("utf8"), InvalidOperationError) << "a failed scan is not tried again";

    app.host.info.contentPath = desktop::ContentFolder();
    app.Restart();
    app.host.info.contentPath = package;
    StreamingAssetStream::Initialize();
    // "\r\n", "\n" and "\r" each end a line, and the last line break does not open a fifth one.
    // The byte order mark is not part of the first line.
    EXPECT_THAT(StreamingAssetStream::ReadAllLines("utf8"), ElementsAre("一", "", "二", "三"));
    EXPECT_EQ(StreamingAssetStream::ReadAllText("utf16"), "あ🌙");
    // The cut-off three-byte sequence becomes one replacement character in text, while
    // ReadAllBytes below returns it untouched.
    EXPECT_EQ(StreamingAssetStream::ReadAllText("broken"), "a\uFFFD");
    EXPECT_EQ(StreamingAssetStream::Root(), package);
    EXPECT_THAT(StreamingAssetStream::GetFiles("/"), ElementsAre("broken", "bundle", "utf16", "utf8"));
    EXPECT_FALSE(StreamingAssetStream::DirectoryExists("utf8"));
    EXPECT_EQ(StreamingAssetStream::ReadAllBytes("broken"), "a\xE3\x81");
    EXPECT_THAT([] { StreamingAssetStream::OpenRead(""); }, ThrowsMessage<ArgumentError>(StrEq("Empty path")));
    EXPECT_THAT([] { StreamingAssetStream::ReadAllBytes(""); }, ThrowsMessage<ArgumentError>(StrEq("Empty path")));
    // 0xCBF43926 is the CRC-32 of "123456789", so the checksum covers the bundle without its four
    // leading bytes.
    EXPECT_EQ(StreamingAssetStream::LoadAssetBundleAsync("bundle", 0xCBF43926).get().bytes, "123456789");
    EXPECT_THROW(StreamingAssetStream::LoadAssetBundle("bundle", 1), std::runtime_error);
    for (const auto& lookUp : {std::function([] { StreamingAssetStream::LoadAssetBundle("Bundles/none"); }),
                               std::function([] { StreamingAssetStream::ThrowFileNotFound("Bundles/none"); })}) {
        try {
            lookUp();
            ADD_FAILURE() << "a missing file was found";
        } catch (const FileNotFoundError& error) {
            EXPECT_STREQ(error.what(), "File not found");
            EXPECT_EQ(error.fileName, "Bundles/none") << "the path as the caller gave it";
        }
    }
}

} // namespace
} // namespace com::mirvok::orvanes::ResourceManagement
