/*
 * Holds interleaved stereo samples, moves them to and from sound files, and mixes, trims, measures
 * and scales them. Everything changes the samples in place and relies on their number being even,
 * so that left and right stay paired. Levels are in decibels, where 0 is an amplitude of 1.
 */
#include "bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace bake {
namespace {

// Rounds to whole frames before multiplying by the channels, so the result is even: 0.2 seconds
// give 8820 frames and 17640 samples.
size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Wave::rate)) * Wave::channels;
}

// -20 dB gives 0.1.
float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

} // namespace

Wave Wave::Read(const fs::path& file) {
    SndfileHandle sound(file.c_str());
    if (sound.error() || sound.channels() != channels || sound.samplerate() != rate)
        throw std::runtime_error("the sound did not come out as stereo at 44100 Hz");
    Wave wave;
    wave.samples.resize(sound.frames() * channels);
    sound.read(wave.samples.data(), std::ssize(wave.samples));
    return wave;
}

void Wave::WriteWav(const fs::path& file) const {
    Write(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void Wave::WriteOgg(const fs::path& file) const {
    Write(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

void Wave::Write(const fs::path& file, int format) const {
    SndfileHandle sound(file.c_str(), SFM_WRITE, format, channels, rate);
    double quality = 0.6;
    sound.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder takes stack space in proportion to what it is given at once.
    constexpr sf_count_t block = 8192;
    // The block is even, so each write holds whole frames; the last one may be shorter.
    for (sf_count_t done = 0; done < std::ssize(samples); done += block)
        if (const auto count = std::min(block, std::ssize(samples) - done); sound.write(&samples[done], count) != count)
            throw std::runtime_error("cannot write " + file.string() + ": " + sound.strError());
}

// The shorter sound counts as silent beyond its end, so mixing into an empty Wave copies the
// other.
void Wave::Mix(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[i] += other.samples[i];
}

void Wave::WrapAround(double seconds) {
    const size_t length = SamplesIn(seconds);
    // With a length of 10, sample 23 is added to sample 3. An even length keeps the channels
    // apart. A sound shorter than the length is filled up with silence.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::TrimTail() {
    // 60 dB below the sound's own peak is a thousandth of its amplitude.
    const float audible = Amplitude(PeakDecibels() - 60);
    while (!samples.empty() && std::max(std::abs(samples.end()[-2]), std::abs(samples.back())) < audible)
        samples.resize(samples.size() - channels);
    const size_t fade = std::min(samples.size(), SamplesIn(0.005));
    // Runs backwards from the last sample, which becomes zero.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

double Wave::Loudness(double seconds) const {
    const size_t window = SamplesIn(seconds);
    const auto power = [&](size_t i) { return static_cast<double>(samples[i]) * samples[i]; };
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A sliding window: each sample enters the sum, and the one that falls out behind is taken
        // away. A sound shorter than the window is still divided by the full window, so it
        // measures quieter.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / static_cast<double>(window));
}

double Wave::PeakDecibels() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Silence gives minus infinity, by which the studio recognises a silent sound.
    return 20 * std::log10(peak);
}

void Wave::Amplify(double decibels) {
    const float factor = Amplitude(decibels);
    for (float& sample : samples)
        sample *= factor;
}

} // namespace bake
