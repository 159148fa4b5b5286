#include "music.h"

#include <array>

#include "reverb.h"

namespace suns::synth {
namespace {

constexpr double beat = 1.25;  ///< Seconds.
constexpr double bar_length = 8 * beat;

/// A bell's note, and the beat of the bar that it falls on.
struct Strike {
    double beat;
    int note;
};

/// Notes are MIDI numbers.
struct Bar {
    int bass;
    std::array<int, 4> chord;
    std::vector<Strike> bells;
};

/// In D major. Neighbouring chords share notes, since each melts into the next; the bells keep to the pentatonic scale.
const Bar score[] = {
    {38, {50, 57, 64, 66}, {{2, 81}, {3, 78}, {5, 76}}},             // D add 9
    {35, {54, 57, 62, 66}, {{2, 74}, {5.5, 78}}},                    // B minor 7
    {43, {50, 59, 66, 69}, {{2, 83}, {3, 81}, {5, 78}}},             // G major 9
    {45, {52, 59, 64, 69}, {{2.5, 76}}},                             // A sus 2
    {42, {50, 57, 64, 69}, {{2, 81}, {3, 86}, {5, 88}, {6.5, 81}}},  // D add 9 over F sharp
    {43, {55, 62, 66, 71}, {{2, 86}, {3, 83}, {5.5, 78}}},           // G major 7
    {40, {55, 59, 62, 66}, {{2, 83}, {4, 78}, {5, 76}}},             // E minor 9
    {45, {52, 57, 62, 64}, {{2, 74}, {4, 76}}},                      // A sus 4
};

/// A chord's envelope: it swells while the one before it ebbs.
constexpr double overlap = 4;
constexpr double chord_length = bar_length + overlap;
double swell(double t) { return rise(t, overlap) * rise(chord_length - t, overlap); }

/// A warm tone whose overtones open and close as it breathes.
auto pad(double pitch, double breath, double level) {
    return [=](double t) {
        const double open = swell(t) * (0.42 + 0.12 * std::sin(tau * t / breath));
        const double phase = tau * pitch * t;
        // The closed form of a harmonic series in which each overtone is `open` times the one below it.
        return level * swell(t) * std::sin(phase) / (1 + open * open - 2 * open * std::cos(phase));
    };
}

/// A glassy bell: its overtones die well before its note.
constexpr double bell_length = 6;
auto bell(double pitch, double level) {
    return [=](double t) {
        const auto partial = [&](double ratio, double ring) {
            return std::sin(tau * ratio * pitch * t) * decay(t, ring);
        };
        return level * rise(t, 0.006) * (partial(1, bell_length) + 0.22 * partial(2, 2.5) + 0.07 * partial(4.01, 0.9));
    };
}

/// Each note is two voices a little out of tune with each other, one to either side, which makes it shimmer.
void add_chord(Track& track, double start, const Bar& bar, Noise& chance) {
    for (const int note : bar.chord) {
        for (const double pan : {-0.8, 0.8}) {
            const double detune = 1 + pan * (0.0018 + 0.0008 * chance());
            add(track, {start, chord_length, pan}, pad(hertz(note) * detune, 7 + 2 * chance(), 0.1));
        }
    }
}

/// Each bell is answered by fainter copies from alternate sides.
void add_bells(Track& track, double start, const Bar& bar, Noise& chance) {
    for (const Strike& strike : bar.bells) {
        double level = 0.36 + 0.06 * chance();
        double pan = 0.4 * chance();
        for (const double delay : {0.0, 0.75, 1.5}) {
            add(track, {start + (strike.beat + delay) * beat, bell_length, pan}, bell(hertz(strike.note), level));
            level *= 0.3;
            pan = pan < 0 ? 0.7 : -0.7;
        }
    }
}

/// Bass notes barely overlap: two at once would rumble.
void add_bass(Track& track, double start, const Bar& bar) {
    constexpr double fade = 2, length = bar_length + fade / 2;
    const double pitch = hertz(bar.bass);
    add(track, {start + (chord_length - length) / 2, length}, [=](double t) {
        const double tone = std::sin(tau * pitch * t) + 0.3 * std::sin(2 * tau * pitch * t);
        return 0.2 * rise(t, fade) * rise(length - t, fade) * tone;
    });
}

}  // namespace

Track space_loop() {
    Track track(frames_in(bar_length * std::size(score)));
    const auto start_of = [](const Bar& bar) { return bar_length * static_cast<double>(&bar - score); };
    Noise chance(50);
    for (const Bar& bar : score) {
        add_chord(track, start_of(bar), bar, chance);
        add_bells(track, start_of(bar), bar, chance);
    }
    reverberate_loop(track, {.ring = 7, .wet = 0.45});
    for (const Bar& bar : score) add_bass(track, start_of(bar), bar);  // Kept dry: a hall makes some low notes boom.
    normalise(track, 0.33);
    return track;
}

}  // namespace suns::synth
