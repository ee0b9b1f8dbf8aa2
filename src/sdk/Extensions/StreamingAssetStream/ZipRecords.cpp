/*
 * Finds a zip archive's central directory from the end of the file and reads the records on the
 * way to an entry's bytes. ReadEndOfCentralDirectory comes first: it searches backwards for the
 * end record and follows the Zip64 locator if a value there is masked. From the start it answers,
 * file headers can be read one after another, each leaving the stream at the next. A header's
 * local offset then leads to the local header, which is skipped to reach the data. All of them
 * share the stream's position, so the order of reads and seeks matters throughout.
 */
#include "sdk/Extensions/StreamingAssetStream/ZipRecords.h"

namespace com::mirvok::orvanes::ResourceManagement {
namespace {

// The types of the arguments decide how many bytes are taken, and the comma fold reads them from
// left to right. Changing a field's type or its place in a call shifts all that follows.
template <class... Numbers>
void ReadInto(Stream& stream, Numbers&... numbers) {
    ((numbers = stream.ReadLittleEndian<Numbers>()), ...);
}

/// The record whose signature comes next, with those fields read in order.
template <class Record, class... Numbers>
std::optional<Record> TryRead(Stream& stream, Numbers Record::*... fields) {
    // The four bytes are consumed even if they do not match; the stream is not moved back.
    if (stream.ReadLittleEndian<std::uint32_t>() != Record::SignatureConstant)
        return std::nullopt;
    Record record{};
    ReadInto(stream, record.*fields...);
    return record;
}

void Require(bool holds, const char* message) {
    if (!holds)
        throw ZipArchiveException(message);
}

// Stream positions are signed, so a value with the top bit set has no counterpart and is refused
// rather than turned negative.
std::int64_t Signed(std::uint64_t value, const char* tooBig) {
    Require(value >> 63 == 0, tooBig);
    return static_cast<std::int64_t>(value);
}

template <class Number>
void ReadIfWanted(Stream& stream, std::optional<Number>& value, const char* tooBig) {
    // An absent value has no bytes in the field, so nothing may be read for it.
    if (!value)
        return;
    ReadInto(stream, *value);
    Require(*value >= 0, tooBig);
}

/// `end` is where the ordinary end record starts.
std::optional<ZipArchiveUtils::CentralDirectory> ReadZip64End(Stream& stream, std::int64_t end) {
    using Locator = Zip64EndOfCentralDirectoryLocator;
    // The search looks at bytes before this position. A locator takes 4 + 16 bytes, so one that
    // lies directly before the end record is met first, at `end` - 20.
    stream.Seek(end - Locator::SizeOfBlockWithoutSignature);
    if (!ZipHelper::SeekBackwardsToSignature(stream, Locator::SignatureConstant))
        return std::nullopt;
    // The search left the stream on the signature, so the block is there. The offset in it leads
    // to the Zip64 record, which must stand exactly at that place.
    stream.Seek(Signed(Locator::TryReadBlock(stream).value().OffsetOfZip64EOCD, "FieldTooBigOffsetToZip64EOCD"));
    const auto record = Zip64EndOfCentralDirectoryRecord::TryReadBlock(stream);
    Require(record.has_value(), "Zip64EOCDNotWhereExpected");
    const ZipArchiveUtils::CentralDirectory directory{
        Signed(record->NumberOfEntriesTotal, "FieldTooBigNumEntries"),
        Signed(record->OffsetOfCentralDirectory, "FieldTooBigOffsetToCD")};
    // Differing counts mean that entries lie on other disks, which cannot be reached through this
    // one stream.
    Require(record->NumberOfEntriesTotal == record->NumberOfEntriesOnThisDisk, "SplitSpanned");
    return directory;
}

} // namespace

std::optional<ZipEndOfCentralDirectoryBlock> ZipEndOfCentralDirectoryBlock::TryReadBlock(Stream& stream) {
    using Block = ZipEndOfCentralDirectoryBlock;
    // These fields take 16 bytes; with the comment's length, read below, they make up the 18 that
    // follow the signature.
    auto block = TryRead(stream, &Block::NumberOfThisDisk, &Block::NumberOfTheDiskWithTheStartOfTheCentralDirectory,
                         &Block::NumberOfEntriesInTheCentralDirectoryOnThisDisk,
                         &Block::NumberOfEntriesInTheCentralDirectory, &Block::SizeOfCentralDirectory,
                         &Block::OffsetOfStartOfCentralDirectoryWithRespectToTheStartingDiskNumber);
    if (block) {
        const std::int64_t length = stream.ReadLittleEndian<std::uint16_t>();
        // A comment that is cut short harms no entry.
        block->ArchiveComment = stream.ReadExactly(static_cast<std::size_t>(std::min(length, stream.Remaining())));
    }
    return block;
}

std::optional<Zip64EndOfCentralDirectoryLocator> Zip64EndOfCentralDirectoryLocator::TryReadBlock(Stream& stream) {
    using Locator = Zip64EndOfCentralDirectoryLocator;
    return TryRead(stream, &Locator::NumberOfDiskWithZip64EOCD, &Locator::OffsetOfZip64EOCD,
                   &Locator::TotalNumberOfDisks);
}

std::optional<Zip64EndOfCentralDirectoryRecord> Zip64EndOfCentralDirectoryRecord::TryReadBlock(Stream& stream) {
    using Record = Zip64EndOfCentralDirectoryRecord;
    return TryRead(stream, &Record::SizeOfThisRecord, &Record::VersionMadeBy, &Record::VersionNeededToExtract,
                   &Record::NumberOfThisDisk, &Record::NumberOfDiskWithStartOfCD, &Record::NumberOfEntriesOnThisDisk,
                   &Record::NumberOfEntriesTotal, &Record::SizeOfCentralDirectory, &Record::OffsetOfCentralDirectory);
}

std::optional<ZipGenericExtraField> ZipGenericExtraField::TryReadBlock(Stream& stream, std::int64_t endExtraField) {
    // Fewer than 4 bytes cannot hold a tag and a size. This also ends the caller's loop when the
    // extra fields are used up.
    if (endExtraField - stream.Position() < SizeOfHeader)
        return std::nullopt;
    ZipGenericExtraField field{};
    ReadInto(stream, field.Tag, field.Size);
    // A size that runs over the end would make the caller read into the entry's comment or the
    // next header.
    if (endExtraField - stream.Position() < field.Size)
        return std::nullopt;
    return field;
}

// Sizes and offset take 8 bytes, the disk number 4. With only the two sizes present the result is
// 16.
int Zip64ExtraField::Size() const {
    return (UncompressedSize ? 8 : 0) + (CompressedSize ? 8 : 0) + (LocalHeaderOffset ? 8 : 0) +
           (StartDiskNumber ? 4 : 0);
}

Zip64ExtraField Zip64ExtraField::GetJustZip64Block(Stream& stream, std::int64_t endExtraField, Zip64ExtraField wanted) {
    while (const auto field = ZipGenericExtraField::TryReadBlock(stream, endExtraField)) {
        // The field does not say which values it holds, so its size must equal that of the wanted
        // ones. With a wanted offset alone, a field of 8 bytes matches and one of 24 is passed
        // over.
        if (field->Tag == TagConstant && field->Size == wanted.Size()) {
            // The order of these reads is that of the values in the field; absent ones are skipped
            // without leaving a gap.
            ReadIfWanted(stream, wanted.UncompressedSize, "FieldTooBigUncompressedSize");
            ReadIfWanted(stream, wanted.CompressedSize, "FieldTooBigCompressedSize");
            ReadIfWanted(stream, wanted.LocalHeaderOffset, "FieldTooBigLocalHeaderOffset");
            ReadIfWanted(stream, wanted.StartDiskNumber, "FieldTooBigStartDiskNumber");
            return wanted;
        }
        // The stream stands behind the tag and size, so moving by the size leads to the next
        // field.
        stream.Seek(field->Size, SeekOrigin::Current);
    }
    return {};
}

std::optional<ZipCentralDirectoryFileHeader> ZipCentralDirectoryFileHeader::TryReadBlock(Stream& stream) {
    using Header = ZipCentralDirectoryFileHeader;
    auto header =
        TryRead(stream, &Header::VersionMadeBy, &Header::VersionNeededToExtract, &Header::GeneralPurposeBitFlag,
                &Header::CompressionMethod, &Header::LastModified, &Header::Crc32);
    if (!header)
        return header;
    // Read into locals first, because sizes, offset and disk number may be mere masks, and the
    // lengths are needed only to find the way.
    std::uint32_t compressedSize = 0, uncompressedSize = 0, offset = 0;
    std::uint16_t nameLength = 0, extraLength = 0, commentLength = 0, disk = 0;
    ReadInto(stream, compressedSize, uncompressedSize, nameLength, extraLength, commentLength, disk,
             header->InternalFileAttributes, header->ExternalFileAttributes, offset);
    header->Filename = stream.ReadExactly(nameLength);

    // The 0 is a placeholder: its presence asks for the value, and the number read from the extra
    // field replaces it.
    const auto wantIf = [](bool masked) { return masked ? std::optional(0) : std::nullopt; };
    const std::int64_t endExtraField = stream.Position() + extraLength;
    const Zip64ExtraField large = Zip64ExtraField::GetJustZip64Block(
        stream, endExtraField,
        {wantIf(uncompressedSize == ZipHelper::Mask32Bit), wantIf(compressedSize == ZipHelper::Mask32Bit),
         wantIf(offset == ZipHelper::Mask32Bit), wantIf(disk == ZipHelper::Mask16Bit)});
    // An absolute target, since the search may have stopped anywhere in the extra fields. It leads
    // past the comment to the next header.
    stream.Seek(endExtraField + commentLength);

    // Without a matching Zip64 field the header's own value stands, even if it equals the mask.
    header->UncompressedSize = large.UncompressedSize.value_or(uncompressedSize);
    header->CompressedSize = large.CompressedSize.value_or(compressedSize);
    header->RelativeOffsetOfLocalHeader = large.LocalHeaderOffset.value_or(offset);
    header->DiskNumberStart = large.StartDiskNumber.value_or(disk);
    return header;
}

bool ZipLocalFileHeader::TrySkipBlock(Stream& stream) {
    if (stream.Remaining() < SizeOfLocalHeader || stream.ReadLittleEndian<std::uint32_t>() != SignatureConstant)
        return false;
    // With the signature before them and the two lengths after them, these make up the header's 4
    // + 22 + 4 = 30 bytes.
    constexpr int UP_TO_THE_LENGTHS = 22;
    stream.Seek(UP_TO_THE_LENGTHS, SeekOrigin::Current);
    std::uint16_t nameLength = 0, extraLength = 0;
    ReadInto(stream, nameLength, extraLength);
    // The lengths come from this header, not from the central directory, whose extra field may
    // have another length. A name of 9 and an extra field of 3 bytes put the data 42 bytes after
    // the signature's start. Data that would begin past the end counts as a failure.
    return stream.Seek(nameLength + extraLength, SeekOrigin::Current) <= stream.Length();
}

bool ZipHelper::SeekBackwardsToSignature(Stream& stream, std::uint32_t signatureToFind) {
    std::uint32_t window = 0; // Carried from one piece to the next, for a signature that lies across two.
    // From position 100 the pieces are 68 to 99, 36 to 67, 4 to 35 and 0 to 3. Reading forwards
    // within a piece saves a seek for every byte.
    for (std::int64_t end = stream.Position(); end > 0; end -= BackwardsSeekingBufferSize) {
        const std::int64_t start = stream.Seek(std::max<std::int64_t>(end - BackwardsSeekingBufferSize, 0));
        const std::string piece = stream.ReadExactly(static_cast<std::size_t>(end - start));
        for (std::int64_t at = end - 1; at >= start; --at) {
            // Going backwards, the byte at `at` becomes the lowest and the one three places later
            // the highest. That is the little-endian value of the four bytes from `at` on, so it
            // compares directly with the signature.
            window = window << 8 | static_cast<unsigned char>(piece[static_cast<std::size_t>(at - start)]);
            if (window == signatureToFind) {
                // Reading the piece moved the stream to its end, so it must be set back for the
                // caller to read the record.
                stream.Seek(at);
                return true;
            }
        }
    }
    return false;
}

ZipArchiveUtils::CentralDirectory ZipArchiveUtils::ReadEndOfCentralDirectory(Stream& stream) try {
    using Block = ZipEndOfCentralDirectoryBlock;
    // The record takes at least 22 bytes, so in a file of 1000 its signature starts at 978 at the
    // latest, and the search goes back from 982. A comment at the end only puts it further
    // forward. A file shorter than 18 bytes already fails at this seek.
    stream.Seek(-Block::SizeOfBlockWithoutSignature, SeekOrigin::End);
    Require(ZipHelper::SeekBackwardsToSignature(stream, Block::SignatureConstant), "SignatureConstant");
    // Kept before the record is read, because the Zip64 locator is looked for from here.
    const std::int64_t start = stream.Position();
    const Block end = Block::TryReadBlock(stream).value();
    Require(end.NumberOfThisDisk == end.NumberOfTheDiskWithTheStartOfTheCentralDirectory &&
                end.NumberOfEntriesInTheCentralDirectory == end.NumberOfEntriesInTheCentralDirectoryOnThisDisk,
            "SplitSpanned");

    CentralDirectory directory{end.NumberOfEntriesInTheCentralDirectory,
                               end.OffsetOfStartOfCentralDirectoryWithRespectToTheStartingDiskNumber};
    // A masked value may also be a real one, such as exactly 65535 entries. If no locator is
    // found, the values of the ordinary record are therefore kept.
    if (end.NumberOfThisDisk == ZipHelper::Mask16Bit || directory.expectedNumberOfEntries == ZipHelper::Mask16Bit ||
        directory.centralDirectoryStart == ZipHelper::Mask32Bit)
        directory = ReadZip64End(stream, start).value_or(directory);
    // The start may equal the length but not exceed it. The number of entries is passed on as the
    // archive states it.
    Require(directory.centralDirectoryStart <= stream.Length(), "FieldTooBigOffsetToCD");
    return directory;
} catch (const IOError&) {
    // Failed seeks arrive here as IOError and are kept nested inside. A ZipArchiveException from
    // the checks above is no IOError and passes through with its own message.
    std::throw_with_nested(ZipArchiveException("CDCorrupt"));
}

} // namespace com::mirvok::orvanes::ResourceManagement
