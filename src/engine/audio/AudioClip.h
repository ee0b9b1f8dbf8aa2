#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct Field;

/// A baked sound, known by its address: "bell_01" is the content's audio/bell_01.ogg. It holds no samples, which the
/// device reads as it plays them, so it is cheap to make and to copy.
class AudioClip {
public:
    AudioClip() = default;

    /// Throws std::runtime_error when there is no such sound.
    explicit AudioClip(std::string address);

    explicit operator bool() const { return !address.empty(); }
    std::filesystem::path File() const;

    /// In seconds. A file that is not Ogg Vorbis has none, and is logged the first time that it is asked for.
    double Length() const;

private:
    std::string address;
};

/// A scene file gives a clip by its address.
void Decode(const Field& field, AudioClip& out);

} // namespace engine
