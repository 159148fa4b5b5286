#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <random>
#include <vector>

/// The kit that the sounds are made with. Times are in seconds, pitches in hertz, and full scale is 1.
namespace suns::synth {

inline constexpr int sample_rate = 44100;
inline constexpr double tau = 2 * std::numbers::pi;

struct Frame {
    double left = 0;
    double right = 0;
};

using Track = std::vector<Frame>;

inline std::size_t frames_in(double seconds) { return static_cast<std::size_t>(seconds * sample_rate); }

/// The pitch of a MIDI note: 60 is middle C.
inline double hertz(int note) { return 440 * std::exp2((note - 69) / 12.0); }

/// An envelope that climbs smoothly from 0 to 1 in `seconds`, and stays.
inline double rise(double t, double seconds) {
    const double x = t < seconds ? t / seconds : 1;
    return x * x * (3 - 2 * x);
}

/// An envelope that falls from 1, by 60 dB every `seconds`.
inline double decay(double t, double seconds) { return std::exp(-3 * std::numbers::ln10 * t / seconds); }

/// A pitch that starts at `from` and has all but settled on `to` after `seconds`.
inline double glide(double t, double from, double to, double seconds) {
    return to * std::pow(from / to, std::exp(-3 * t / seconds));
}

/// A sine wave whose pitch may change at every sample.
class Sine {
public:
    double operator()(double pitch) {
        phase_ += tau * pitch / sample_rate;
        if (phase_ > tau) phase_ -= tau;
        return std::sin(phase_);
    }

private:
    double phase_ = 0;
};

/// White noise from -1 to 1, the same for the same seed.
class Noise {
public:
    explicit Noise(unsigned seed) : source_(seed) { source_.discard(8); }
    double operator()() { return 2 * static_cast<double>(source_()) / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand source_;
};

/// A two-pole state-variable filter that can be swept. A resonance of 0.7 is flat; more rings at the cutoff.
class Filter {
public:
    explicit Filter(double resonance = 0.7) : damping_(1 / resonance) {}
    double low_pass(double input, double cutoff) { return step(input, cutoff).low; }
    double band_pass(double input, double cutoff) { return step(input, cutoff).band * damping_; }

private:
    struct Bands {
        double low = 0;
        double band = 0;
    };
    Bands step(double input, double cutoff);

    double damping_;
    Bands memory_;
};

/// When a voice sounds, and where.
struct Placing {
    double start = 0;
    double seconds = 0;
    double pan = 0;  ///< From -1, left, to 1, right.
};

/// Adds `voice(t)` to the track, t counting from the voice's start. What overruns the end wraps round to the beginning.
template <typename Voice>
void add(Track& track, Placing placing, Voice voice) {
    const double angle = (placing.pan + 1) * tau / 8;
    const Frame share{std::cos(angle), std::sin(angle)};
    const std::size_t first = frames_in(placing.start);
    for (std::size_t i = 0; i < frames_in(placing.seconds); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        constexpr double release = 0.02;  // A voice that is cut off dead clicks.
        const double sample = voice(t) * rise(placing.seconds - t, release);
        Frame& frame = track[(first + i) % track.size()];
        frame.left += sample * share.left;
        frame.right += sample * share.right;
    }
}

/// Brings the last `seconds` of the track down to silence.
void fade_out(Track& track, double seconds);

/// Scales the track so that its highest sample is `peak`.
void normalise(Track& track, double peak);

/// Writes 16-bit stereo. Throws when the file cannot be written.
void write_wav(const std::filesystem::path& file, const Track& track);

}  // namespace suns::synth
