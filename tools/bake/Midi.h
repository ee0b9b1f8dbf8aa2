#pragma once

#include <string_view>

namespace bake {

/// The length in seconds of the music in a MIDI file from abc2midi, closing rests included, through all its changes
/// of tempo. This is where a loop must turn; the rendered sound runs on while its notes die away.
double MidiSeconds(std::string_view bytes);

} // namespace bake
