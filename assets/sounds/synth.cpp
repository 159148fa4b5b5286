/*
 * Carries out the kit's sample-by-sample filtering, its finishing passes over a whole track, and
 * the writing of WAV files. The filter keeps its state between calls, so samples must reach it in
 * order, while fading and scaling rewrite the track in place. The writer builds the whole file in
 * memory from nested chunks.
 */
#include "synth.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace suns::synth {
namespace {

template <int width>
std::string little_endian(long value) {
    std::string bytes;
    // The cast keeps the low eight bits: 44100, or 0xAC44, becomes 44 AC 00 00.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& content) {
    return tag + little_endian<4>(std::ssize(content)) + content;
}

}  // namespace

Filter::Bands Filter::step(double input, double cutoff) {
    // The tangent makes the digital cutoff land on the one asked for; it must stay below half the
    // sample rate.
    const double slope = std::tan(std::numbers::pi * cutoff / sample_rate);
    const double band = (memory_.band + slope * (input - memory_.low)) / (1 + slope * (slope + damping_));
    const double low = memory_.low + slope * band;
    memory_ = {2 * low - memory_.low, 2 * band - memory_.band};
    return {low, band};
}

void fade_out(Track& track, double seconds) {
    for (std::size_t i = 0; i < frames_in(seconds); ++i) {
        const double gain = rise(static_cast<double>(i) / sample_rate, seconds);
        // Counts back from the last frame, whose gain is 0, so the track must last at least
        // `seconds`.
        Frame& frame = track[track.size() - 1 - i];
        frame = {frame.left * gain, frame.right * gain};
    }
}

void normalise(Track& track, double peak) {
    double highest = 0;
    for (const Frame& frame : track) highest = std::max({highest, std::abs(frame.left), std::abs(frame.right)});
    const double gain = peak / highest;
    for (Frame& frame : track) frame = {frame.left * gain, frame.right * gain};
}

void write_wav(const std::filesystem::path& file, const Track& track) {
    constexpr int pcm = 1, channels = 2, bits = 16, frame_size = channels * bits / 8;
    const std::string format = little_endian<2>(pcm) + little_endian<2>(channels) + little_endian<4>(sample_rate) +
                               little_endian<4>(sample_rate * frame_size) + little_endian<2>(frame_size) +
                               little_endian<2>(bits);
    std::string samples;
    for (const Frame& frame : track) {
        // Half of full scale becomes 16384; beyond full scale the value would wrap.
        for (const double sample : {frame.left, frame.right}) samples += little_endian<2>(std::lround(sample * 32767));
    }

    std::ofstream out(file, std::ios::binary);
    // Flushed first, so that the check below also sees late write errors.
    out << chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)) << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace suns::synth
