#include "reverb.h"

namespace suns::synth {
namespace {

/// Lengths in frames. They are primes, so that no two echoes keep falling together.
constexpr std::size_t delays[] = {1009, 1327, 1657, 2039, 2411, 2843, 3259, 3671, 4127, 4597, 5087, 5647};

/// The share of a sudden change that survives a wall: high notes die first.
constexpr double brightness = 0.65;

/// A feedback delay network: every line feeds all the others, so that echoes multiply into a wash.
class Echoes {
public:
    explicit Echoes(Hall hall) : wet_(hall.wet / std::sqrt(std::size(delays) / 2)) {
        for (const std::size_t delay : delays) {
            lines_.push_back({std::vector<double>(delay), decay(static_cast<double>(delay) / sample_rate, hall.ring)});
        }
    }

    Frame operator()(Frame dry) {
        double sum = 0;
        for (Line& line : lines_) {
            line.out += brightness * (line.feedback * line.samples[line.head] - line.out);
            sum += line.out;
        }
        const double reflection = 2 * sum / std::size(delays);

        Frame heard = dry;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            const auto side = i % 2 == 0 ? &Frame::left : &Frame::right;
            const double polarity = i % 4 < 2 ? 1 : -1;
            heard.*side += wet_ * line.out;
            line.samples[line.head] = polarity * dry.*side + lines_[(i + 1) % lines_.size()].out - reflection;
            if (++line.head == line.samples.size()) line.head = 0;
        }
        return heard;
    }

private:
    struct Line {
        std::vector<double> samples;
        double feedback = 0;
        double out = 0;
        std::size_t head = 0;
    };

    double wet_;
    std::vector<Line> lines_;
};

}  // namespace

void reverberate(Track& track, Hall hall) {
    Echoes echoes(hall);
    for (Frame& frame : track) frame = echoes(frame);
}

void reverberate_loop(Track& track, Hall hall) {
    Echoes echoes(hall);
    for (const Frame& frame : track) echoes(frame);  // A first lap fills the hall.
    for (Frame& frame : track) frame = echoes(frame);
}

}  // namespace suns::synth
