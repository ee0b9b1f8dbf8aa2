#pragma once

#include "bake/Files.h"

namespace bake {

/// Stereo sound in memory, as floats that may exceed full scale until they are levelled.
class Wave {
public:
    static constexpr int rate = 44100, channels = 2;

    static Wave Read(const fs::path& file);
    void WriteWav(const fs::path& file) const;
    void WriteOgg(const fs::path& file) const;

    void Mix(const Wave& other);

    /// Cuts to this length and mixes what rang on into the beginning, as it would sound on a second time round.
    void WrapAround(double seconds);

    /// Drops the end that is too quiet to hear and fades out what is left, so that it cannot click.
    void TrimTail();

    /// The root mean square of the loudest stretch of this length, in dB of full scale.
    double Loudness(double seconds) const;
    double PeakDecibels() const;
    void Amplify(double decibels);

    double Seconds() const { return static_cast<double>(samples.size()) / (rate * channels); }
    const std::vector<float>& Samples() const { return samples; }

private:
    void Write(const fs::path& file, int format) const;

    std::vector<float> samples; ///< left and right in turn
};

} // namespace bake
