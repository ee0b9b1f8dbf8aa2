#include "bake/Midi.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

/// Reads the two kinds of number in a MIDI file. Raises at the end of the bytes.
struct Cursor {
    std::string_view bytes;
    size_t at = 0;

    long Fixed(long size) {
        long number = 0;
        while (size-- > 0)
            number = number << 8 | static_cast<unsigned char>(bytes.at(at++));
        return number;
    }

    long Variable() {
        long number = 0, byte = 0;
        do {
            byte = Fixed(1);
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return number;
    }
};

/// Microseconds per quarter note, from each tick on.
using Tempos = std::map<long, long>;

/// Notes the track's changes of tempo and returns its last tick, or 0 if it only conducts: that track's
/// length goes astray in a tune with repeats or long rests, and it may hold controller settings but never a note.
long ReadTrack(Cursor& cursor, Tempos& tempos) {
    constexpr long meta = 0xff, setTempo = 0x51, systemExclusive = 0xf0;
    constexpr long noteOn = 0x90, programChange = 0xc0, pitchBend = 0xe0;
    cursor.at += 4; // "MTrk"
    const long size = cursor.Fixed(4);
    long tick = 0, status = 0;
    bool plays = false;
    for (const size_t end = cursor.at + size; cursor.at < end;) {
        tick += cursor.Variable();
        if (cursor.bytes.at(cursor.at) & 0x80)
            status = cursor.Fixed(1);
        if (status >= systemExclusive) {
            const bool isTempo = status == meta && cursor.Fixed(1) == setTempo;
            const long length = cursor.Variable();
            if (isTempo)
                tempos[tick] = cursor.Fixed(length);
            else
                cursor.at += length;
        } else {
            plays |= (status & 0xf0) == noteOn;
            cursor.at += status >= programChange && status < pitchBend ? 1 : 2;
        }
    }
    return plays ? tick : 0;
}

} // namespace

double MidiSeconds(std::string_view bytes) {
    Cursor cursor{bytes, 10}; // Past "MThd", the header's size and the format.
    const long tracks = cursor.Fixed(2), ticksPerQuarter = cursor.Fixed(2);
    Tempos tempos{{0, 500'000}};
    long end = 0;
    for (long track = 0; track < tracks; ++track)
        end = std::max(end, ReadTrack(cursor, tempos));

    // abc2midi lets each track run a few ticks over: go back to the last whole sixteenth.
    end -= end % (ticksPerQuarter / 4);

    long microseconds = 0;
    std::for_each(tempos.rbegin(), tempos.rend(), [&](const auto& change) {
        if (const auto [tick, tempo] = change; tick < end) {
            microseconds += (end - tick) * tempo / ticksPerQuarter;
            end = tick;
        }
    });
    return static_cast<double>(microseconds) / 1e6;
}

} // namespace bake
