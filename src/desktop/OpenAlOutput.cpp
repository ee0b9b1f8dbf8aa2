#include "desktop/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <array>
#include <utility>

namespace desktop {

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // Plain stereo: the sounds are mixed already, and nothing is placed in space. The limiter would cost five times
    // as much processor time as the mixing. With no effect sends, each of the library's 256 mixing voices is smaller
    // by 3 KiB.
    constexpr std::array<ALCint, 7> ATTRIBUTES{
        ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    auto output = std::make_unique<OpenAlOutput>(device, ATTRIBUTES.data());
    return output->context ? std::move(output) : nullptr;
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, const ALCint* attributes)
    : device(device), context(alcCreateContext(device, attributes)) {
    alcMakeContextCurrent(context);
}

OpenAlOutput::~OpenAlOutput() {
    alcMakeContextCurrent(nullptr);
    if (context)
        alcDestroyContext(context);
    alcCloseDevice(device);
}

bool OpenAlOutput::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void OpenAlOutput::SetMixing(bool wanted) {
    if (std::exchange(mixing, wanted) != wanted)
        (wanted ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(device);
}

} // namespace desktop
