#pragma once

#include <AL/alc.h>
#include <memory>

namespace desktop {

/// An open OpenAL device with its context made current.
class OpenAlOutput {
public:
    /// The system's default output, or nothing when the machine has none. This can take a good part of a second.
    static std::unique_ptr<OpenAlOutput> OpenDefault();

    /// Takes the device over. `attributes` is the context's zero-terminated list.
    OpenAlOutput(ALCdevice* device, const ALCint* attributes);
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;
    ~OpenAlOutput();

    /// False once the output has gone, as when headphones are unplugged.
    bool IsConnected() const;

    /// Mixing costs processor time even when there is only silence to mix.
    void SetMixing(bool wanted);

private:
    ALCdevice* device;
    ALCcontext* context;
    bool mixing = true;
};

} // namespace desktop
