#include "effects.h"

#include <array>
#include <stdexcept>

#include "music.h"
#include "reverb.h"

namespace suns::synth {
namespace {

Track finished(Track track, Hall hall, double peak) {
    reverberate(track, hall);
    fade_out(track, hall.ring / 3);
    normalise(track, peak);
    return track;
}

/// The value a `share` of the way between two others, in equal ratios, which is how the ear counts.
double between(double from, double to, double share) { return from * std::pow(to / from, share); }

/// A drum-like blow that drops to `pitch`. It is overdriven so that small loudspeakers have overtones to play.
auto thud(double pitch, double seconds, double level) {
    return [=, sine = Sine()](double t) mutable {
        const double tone = sine(glide(t, 2.5 * pitch, pitch, seconds / 4));
        return level * rise(t, 0.004) * std::tanh(2 * tone * decay(t, seconds));
    };
}

/// Noise that darkens from `brightness` as it dies, and billows like fire.
auto roar(double brightness, double seconds, unsigned seed) {
    return [=, noise = Noise(seed), tone = Filter(), billow = Filter()](double t) mutable {
        const double cutoff = glide(t, brightness, brightness / 8, seconds / 2);
        const double makeup = std::sqrt(sample_rate / cutoff) / 2;  // The less the filter lets by, the more it needs.
        const double flame = tone.low_pass(noise(), cutoff) * makeup;
        const double swell = 1 + 14 * billow.low_pass(noise(), 22);
        return rise(t, 0.003) * decay(t, seconds) * std::tanh(flame * swell);
    };
}

/// A warp drive, whose tone and rushing air follow `pitch(t)` and `level(t)`.
void add_drive(Track& track, double seconds, auto pitch, auto level) {
    for (const double pan : {-0.7, 0.7}) {
        Noise noise(pan < 0 ? 1 : 2);
        Filter air(4), soften;
        Sine root, fifth;
        add(track, {0, seconds, pan}, [&](double t) {
            const double now = pitch(t) * (1 + 0.006 * pan);
            const double rush = soften.low_pass(air.band_pass(noise(), 3 * now), 5000);
            return level(t) * (0.3 * root(now) + 0.15 * fifth(1.5 * now) + 2.5 * rush);
        });
    }
}

/// A laser bolt: short and soft, because dozens play at once.
Track shot() {
    constexpr double seconds = 0.13;
    Track track(frames_in(seconds));
    Sine body, edge;
    add(track, {0, seconds}, [&](double t) {
        const double pitch = glide(t, 1500, 330, 0.11);
        return rise(t, 0.003) * decay(t, 0.2) * (body(pitch) + 0.3 * decay(t, 0.1) * edge(2.01 * pitch));
    });
    normalise(track, 0.13);
    return track;
}

/// An explosion, deeper, longer and louder with `size`: 0 for a fighter, 1 for a capital ship.
Track explosion(double size) {
    const double seconds = between(0.7, 4, size);
    const double brightness = between(3600, 1100, size);
    const auto seed = static_cast<unsigned>(brightness);
    Track track(frames_in(seconds));
    add(track, {0, seconds}, thud(between(105, 40, size), 0.6 * seconds, 0.45));
    add(track, {0, seconds, -0.6}, roar(brightness, seconds, seed));
    add(track, {0, seconds, 0.6}, roar(brightness, seconds, seed + 1));
    return finished(track, {.ring = 0.8 * seconds, .wet = 0.4}, between(0.3, 0.65, size));
}

/// A fleet drops out of warp: a falling rush that lands with a thud.
Track warp_arrival() {
    constexpr double landing = 0.4;
    Track track(frames_in(2.2));
    add_drive(
        track, 1.8, [](double t) { return glide(t, hertz(88), hertz(50), 0.8); },
        [](double t) { return rise(t, landing) * decay(t, 1.9); });
    add(track, {landing, 1.2}, thud(hertz(38), 1.1, 0.3));
    return finished(track, {.ring = 1.8, .wet = 0.6}, 0.4);
}

/// A freighter leaves: its drive winds up and is gone in a glint.
Track warp_departure() {
    constexpr double jump = 0.7;
    Track track(frames_in(1.8));
    add_drive(
        track, jump, [](double t) { return between(hertz(50), hertz(81), std::pow(t / jump, 2)); },
        [](double t) { return rise(t, jump) * rise(jump - t, 0.1); });
    Sine glint;
    add(track, {jump - 0.05, 0.9}, [&](double t) { return 0.3 * rise(t, 0.01) * decay(t, 0.9) * glint(hertz(86)); });
    return finished(track, {.ring = 1.5, .wet = 0.6}, 0.22);
}

struct Recipe {
    const Sound* sound;
    Track (*make)();
};

/// One recipe for each sound of the game's list.
constexpr std::array recipes{
    Recipe{&background_music, space_loop},
    Recipe{&shot_sound, shot},
    Recipe{&explosion_a, [] { return explosion(0); }},
    Recipe{&explosion_b, [] { return explosion(0.25); }},
    Recipe{&explosion_c, [] { return explosion(0.5); }},
    Recipe{&explosion_d, [] { return explosion(0.75); }},
    Recipe{&big_explosion, [] { return explosion(1); }},
    Recipe{&wave_warp_sound, warp_arrival},
    Recipe{&trade_warp_sound, warp_departure},
};

}  // namespace

Track synthesise(const Sound& sound) {
    for (const Recipe& recipe : recipes) {
        if (recipe.sound == &sound) return recipe.make();
    }
    throw std::runtime_error("no recipe for " + std::string(sound.name));
}

}  // namespace suns::synth
