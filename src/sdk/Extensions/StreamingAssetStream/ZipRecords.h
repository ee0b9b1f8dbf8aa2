#pragma once

#include "sdk/Extensions/StreamingAssetStream/Stream.h"

#include <optional>

// The records of a zip archive that lead to its entries. Each reader starts at the stream's position, answers nothing
// if the record's signature is not there, and raises EndOfStreamError if the record is cut short.

namespace com::mirvok::orvanes::ResourceManagement {

/// An archive that cannot be read. It is no IOError, but may have one nested in it.
struct ZipArchiveException : std::runtime_error {
    using runtime_error::runtime_error;
};

struct ZipEndOfCentralDirectoryBlock {
    static constexpr std::uint32_t SignatureConstant = 0x06054B50;
    static constexpr int SizeOfBlockWithoutSignature = 18;

    std::uint16_t NumberOfThisDisk;
    std::uint16_t NumberOfTheDiskWithTheStartOfTheCentralDirectory;
    std::uint16_t NumberOfEntriesInTheCentralDirectoryOnThisDisk;
    std::uint16_t NumberOfEntriesInTheCentralDirectory;
    std::uint32_t SizeOfCentralDirectory;
    std::uint32_t OffsetOfStartOfCentralDirectoryWithRespectToTheStartingDiskNumber;
    std::string ArchiveComment;

    static std::optional<ZipEndOfCentralDirectoryBlock> TryReadBlock(Stream& stream);
};

struct Zip64EndOfCentralDirectoryLocator {
    static constexpr std::uint32_t SignatureConstant = 0x07064B50;
    static constexpr int SizeOfBlockWithoutSignature = 16;

    std::uint32_t NumberOfDiskWithZip64EOCD;
    std::uint64_t OffsetOfZip64EOCD;
    std::uint32_t TotalNumberOfDisks;

    static std::optional<Zip64EndOfCentralDirectoryLocator> TryReadBlock(Stream& stream);
};

struct Zip64EndOfCentralDirectoryRecord {
    static constexpr std::uint32_t SignatureConstant = 0x06064B50;

    std::uint64_t SizeOfThisRecord;
    std::uint16_t VersionMadeBy;
    std::uint16_t VersionNeededToExtract;
    std::uint32_t NumberOfThisDisk;
    std::uint32_t NumberOfDiskWithStartOfCD;
    std::uint64_t NumberOfEntriesOnThisDisk;
    std::uint64_t NumberOfEntriesTotal;
    std::uint64_t SizeOfCentralDirectory;
    std::uint64_t OffsetOfCentralDirectory;

    static std::optional<Zip64EndOfCentralDirectoryRecord> TryReadBlock(Stream& stream);
};

/// An extra field's tag and size. Its data follows in the stream.
struct ZipGenericExtraField {
    static constexpr int SizeOfHeader = 4;

    std::uint16_t Tag;
    std::uint16_t Size;

    /// Nothing unless the whole field lies before `endExtraField`.
    static std::optional<ZipGenericExtraField> TryReadBlock(Stream& stream, std::int64_t endExtraField);
};

/// The values that were too large for their places in a header.
struct Zip64ExtraField {
    static constexpr std::uint16_t TagConstant = 1;

    std::optional<std::int64_t> UncompressedSize;
    std::optional<std::int64_t> CompressedSize;
    std::optional<std::int64_t> LocalHeaderOffset;
    std::optional<std::int32_t> StartDiskNumber;

    /// In bytes: that of the values that are present.
    int Size() const;

    /// The first extra field before `endExtraField` that has just the values that `wanted` has; else an empty one.
    static Zip64ExtraField GetJustZip64Block(Stream& stream, std::int64_t endExtraField, Zip64ExtraField wanted);
};

struct ZipCentralDirectoryFileHeader {
    static constexpr std::uint32_t SignatureConstant = 0x02014B50;

    std::uint16_t VersionMadeBy;
    std::uint16_t VersionNeededToExtract;
    std::uint16_t GeneralPurposeBitFlag;
    std::uint16_t CompressionMethod;
    std::uint32_t LastModified;
    std::uint32_t Crc32;
    std::int64_t CompressedSize;
    std::int64_t UncompressedSize;
    std::int32_t DiskNumberStart;
    std::uint16_t InternalFileAttributes;
    std::uint32_t ExternalFileAttributes;
    std::int64_t RelativeOffsetOfLocalHeader;
    std::string Filename;

    /// The entry's bytes lie in the archive as they are: neither compressed nor encrypted.
    bool IsStored() const {
        return CompressionMethod == 0 && (GeneralPurposeBitFlag & 1) == 0 && CompressedSize == UncompressedSize;
    }

    static std::optional<ZipCentralDirectoryFileHeader> TryReadBlock(Stream& stream);
};

struct ZipLocalFileHeader {
    static constexpr std::uint32_t SignatureConstant = 0x04034B50;
    static constexpr int SizeOfLocalHeader = 30;

    /// Moves on to the entry's first byte. Never raises.
    static bool TrySkipBlock(Stream& stream);
};

struct ZipHelper {
    /// What stands in a header for a value that is in the Zip64 records.
    static constexpr std::uint32_t Mask32Bit = 0xFFFFFFFF;
    static constexpr std::uint16_t Mask16Bit = 0xFFFF;
    static constexpr int BackwardsSeekingBufferSize = 32;

    /// Searches from the stream's position towards its start, and leaves it on the signature's first byte.
    static bool SeekBackwardsToSignature(Stream& stream, std::uint32_t signatureToFind);
};

struct ZipArchiveUtils {
    struct CentralDirectory {
        std::int64_t expectedNumberOfEntries;
        std::int64_t centralDirectoryStart;
    };

    /// Raises ZipArchiveException.
    static CentralDirectory ReadEndOfCentralDirectory(Stream& stream);
};

} // namespace com::mirvok::orvanes::ResourceManagement
