/*
 * Checks the game's sounds twice over: as files, and as the mixer plays them. The Sounds tests
 * read the built WAV files into floats and compare loudness, pitch, length and the bends in the
 * wave. The Mixer tests have SDL write its output to a file in place of a device, wait until that
 * file has grown by enough sound, and read it back as the same kind of floats. The environment
 * must be set before a MixerAudio is made.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "galaxy/sounds.h"
#include "platform/desktop/mixer_audio.h"
#include "support/temporary_folder.h"

namespace suns {
namespace {

const std::filesystem::path sound_folder = BUILD_FOLDER "/assets/sounds";
// Counts the floats of both channels, 44100 for the left and 44100 for the right, so a tenth of a
// second is 8820 samples.
constexpr std::size_t samples_per_second = 2 * 44100;

// The game's own list, so that every sound added to it is held to these tests too.
constexpr const Sound &music = background_music, &shot = shot_sound, &arrival = wave_warp_sound,
                      &departure = trade_warp_sound;
// The order matters: one test expects each entry to be longer and deeper than the one before it,
// and another floods the voices in this order and then stops the last.
constexpr std::array explosions{&explosion_a, &explosion_b, &explosion_c, &explosion_d, &big_explosion};

std::vector<const Sound*> game_sounds_where(bool is_music) {
    std::vector<const Sound*> sounds;
    for (const Sound* sound : game_sounds) {
        if (sound->is_music == is_music) sounds.push_back(sound);
    }
    return sounds;
}
const std::vector<const Sound*> effects = game_sounds_where(false), tunes = game_sounds_where(true);

/// Left and right by turns; full scale is 1.
using Samples = std::vector<float>;

// Expects 16-bit stereo, and divides by 32768 so that the lowest value, -32768, becomes -1 and
// 16384 becomes 0.5. A file that cannot be loaded throws, which fails the test with SDL's own
// message.
Samples read_wav(const Sound& sound) {
    const std::string file = (sound_folder / sound.name).string() + ".wav";
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    Samples samples;
    for (const float sample : std::span(reinterpret_cast<Sint16*>(bytes), size / 2)) samples.push_back(sample / 32768);
    SDL_FreeWAV(bytes);
    return samples;
}

// Takes the lowest sample into account as well, since a wave may swing further down than up. The
// samples must not be empty.
float peak(std::span<const float> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

/// Grows with pitch: the energy of the changes from sample to sample, over that of the samples.
double brightness(const Samples& samples) {
    double changes = 0, energy = 0;
    // Looks two samples back, because the neighbour in the list belongs to the other channel.
    for (std::size_t i = 2; i < samples.size(); ++i) {
        changes += std::pow(samples[i] - samples[i - 2], 2);
        energy += std::pow(samples[i], 2);
    }
    // Dividing by the energy takes loudness out of the result: twice the volume makes both sums
    // four times as large.
    return changes / energy;
}

/// A click is a sharp bend in the wave.
float sharpest_bend(std::span<const float> samples) {
    Samples bends;
    // This is the change of the slope within one channel. Evenly rising samples 0.1, 0.2, 0.3 give
    // 0, while a jump 0, 0, 0.5 gives 0.5. At least five samples are needed, or there is no bend
    // for peak to look at.
    for (std::size_t i = 4; i < samples.size(); ++i) bends.push_back(samples[i] - 2 * samples[i - 2] + samples[i - 4]);
    return peak(bends);
}

TEST(Sounds, EffectsAreAudibleAndBeginAndEndWithoutAClick) {
    for (const Sound* effect : effects) {
        const Samples samples = read_wav(*effect);
        EXPECT_GT(peak(samples), 0.1) << effect->name;
        // Four samples are two moments of both channels. A wave that starts or stops away from
        // zero would jump there, and be heard as a click.
        EXPECT_LT(peak(std::span(samples).first(4)), 0.001) << effect->name;
        EXPECT_LT(peak(std::span(samples).last(4)), 0.001) << effect->name;
    }
}

TEST(Sounds, EachExplosionIsDeeperAndLonger) {
    for (std::size_t i = 1; i < std::size(explosions); ++i) {
        const Samples smaller = read_wav(*explosions[i - 1]), larger = read_wav(*explosions[i]);
        EXPECT_GT(larger.size(), smaller.size()) << explosions[i]->name;
        EXPECT_LT(brightness(larger), brightness(smaller)) << explosions[i]->name;
    }
}

TEST(Sounds, AShotIsShortAndSofterThanEveryExplosion) {
    const Samples bolt = read_wav(shot);
    // A fifth of a second, or 17640 samples.
    EXPECT_LT(bolt.size(), samples_per_second / 5);
    for (const Sound* explosion : explosions) EXPECT_LT(peak(bolt), peak(read_wav(*explosion)) / 2) << explosion->name;
}

TEST(Sounds, MusicRunsThroughItsSeamWithoutAClickOrAHush) {
    ASSERT_FALSE(tunes.empty());
    for (const Sound* tune : tunes) {
        Samples samples = read_wav(*tune);
        ASSERT_GE(samples.size(), 60 * samples_per_second) << tune->name;
        const std::size_t tenth = samples_per_second / 10;
        EXPECT_GT(peak(std::span(samples).first(tenth)), 0.03) << tune->name;
        EXPECT_GT(peak(std::span(samples).last(tenth)), 0.03) << tune->name;

        // Must be measured before the rotation below, while the start of the tune is still free of
        // the seam.
        const float elsewhere = sharpest_bend(std::span(samples).first(tenth));
        // Brings the last two moments of the tune in front of its first two, as a loop would play
        // them. The eight samples at the front then hold the seam in their middle, and every bend
        // among them reaches across it.
        std::rotate(samples.begin(), samples.end() - 4, samples.end());
        EXPECT_LE(sharpest_bend(std::span(samples).first(8)), 1.5 * elsewhere) << tune->name;
    }
}

/// The real mixer, playing into a file.
class Mixer : public testing::Test {
protected:
    // SDL reads these variables when it opens the audio device, so a test makes its MixerAudio
    // only after this. The disk driver writes to the tape what it would have played, with a pause
    // of 2 milliseconds between writes instead of the real length of the sound.
    Mixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    // The environment belongs to the whole process, so tests that run later would otherwise
    // inherit the disk driver.
    ~Mixer() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    /// Waits until the mixer has put out so much more sound, however slow the machine.
    void listen(double seconds) const {
        // Counts from the present size of the tape, so half a second means 176400 further bytes,
        // whatever the clock says. The mixer must have been made before, because the size of a
        // missing file throws.
        const auto goal = file_size(tape) + static_cast<std::size_t>(seconds * samples_per_second * sizeof(float));
        while (file_size(tape) < goal) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Samples heard() const {
        const std::string bytes = folder.read("tape");
        // The division drops a last sample of which only some bytes have been written, as the
        // mixer may still be at work.
        Samples samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // Stays above the tape, whose path is made from it.
    TemporaryFolder folder;
    std::filesystem::path tape = folder.path() / "tape";
};

TEST_F(Mixer, TheWorstBattleNeitherClipsNorStopsTheMusic) {
    MixerAudio audio(sound_folder, game_sounds);
    audio.play(music, 2, Looping::forever);
    // Forty of each effect are started every 0.15 seconds, for three seconds of sound in all.
    for (int volley = 0; volley < 20; ++volley) {
        for (const Sound* effect : effects) {
            for (int i = 0; i < 40; ++i) audio.play(*effect, 3, Looping::once);
        }
        listen(0.15);
    }

    const Samples samples = heard();
    const float highest = peak(samples);
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(0.8), testing::Lt(0.95)));
    // A clipped wave stays flat at its highest level. Fewer than one sample in 200 may therefore
    // come within a thousandth of the peak.
    const auto flattened = std::ranges::count_if(samples, [&](float s) { return std::abs(s) > 0.999 * highest; });
    EXPECT_LT(flattened, std::ssize(samples) / 200);
    // The effects had priority 3 and the music only 2, yet it must not lose its place to them.
    EXPECT_TRUE(audio.is_playing(music));
}

TEST_F(Mixer, GainScalesASoundThatThenEnds) {
    MixerAudio audio(sound_folder, game_sounds);
    audio.set_gain(shot, 0.25);
    audio.play(shot, 2, Looping::once);
    // Longer than the shot, which another test holds below a fifth of a second, so that it has
    // ended by itself.
    listen(0.5);
    EXPECT_NEAR(peak(heard()), 0.25 * peak(read_wav(shot)), 0.001);
    EXPECT_FALSE(audio.is_playing(shot));
}

TEST_F(Mixer, ALoopingEffectIsHeardSampleForSampleAsItsFileHoldsIt) {
    MixerAudio audio(sound_folder, game_sounds);
    const Samples written = read_wav(shot);
    audio.play(shot, 2, Looping::forever);
    // Half a round more than the three that are compared, because the tape may begin with silence
    // before the sound.
    listen(3.5 * static_cast<double>(written.size()) / samples_per_second);
    audio.stop(shot);

    const Samples samples = heard();
    const auto first_loud = [](const Samples& sound) {
        return std::ranges::find_if(sound, [](float sample) { return std::abs(sample) > 0.01; }) - sound.begin();
    };
    // The same sample passes the threshold first in both, so the difference is where the sound
    // begins on the tape. Found at 5000 on the tape and at 40 in the file, it began at 4960.
    const std::size_t start = first_loud(samples) - first_loud(written);
    ASSERT_GE(samples.size(), start + 3 * written.size());
    // The index wraps at the end of the file, so a gap or an extra sample at either of the two
    // seams would shift what follows and fail.
    for (std::size_t i = 0; i < 3 * written.size(); ++i) {
        ASSERT_NEAR(samples[start + i], written[i % written.size()], 1e-6) << "at sample " << i;
    }
}

TEST_F(Mixer, MusicLoopsUntilItIsStopped) {
    // A short effect passed off as music: it would end well within the half second below if it did
    // not loop.
    const Sound jingle{shot.name, true};
    MixerAudio audio(sound_folder, std::array{&jingle});
    audio.play(jingle, 2, Looping::forever);
    listen(0.5);
    EXPECT_TRUE(audio.is_playing(jingle));
    audio.stop(jingle);
    EXPECT_FALSE(audio.is_playing(jingle));
}

TEST_F(Mixer, VoicesGiveWayByPriorityAndThenByAge) {
    MixerAudio audio(sound_folder, game_sounds);
    const auto flood = [&](const Sound& sound) {
        for (int i = 0; i < 100; ++i) audio.play(sound, 2, Looping::forever);
    };
    audio.play(departure, 3, Looping::forever);
    audio.play(arrival, 2, Looping::forever);
    // These are as important as the arrival and younger, so the arrival would be the first to go
    // if one sound could fill all the voices.
    flood(shot);
    EXPECT_TRUE(audio.is_playing(arrival)) << "one sound alone must not take every voice";

    // Five different sounds together do take the voices. The arrival gives way as the oldest of
    // priority 2, and the departure stays because it has priority 3.
    for (const Sound* explosion : explosions) flood(*explosion);
    EXPECT_TRUE(audio.is_playing(departure));
    EXPECT_FALSE(audio.is_playing(arrival));

    // With the voices full of more important sounds, a newcomer of priority 1 is turned away.
    audio.play(arrival, 1, Looping::forever);
    EXPECT_FALSE(audio.is_playing(arrival));

    // Stopping one sound ends all its copies and frees their voices, so the same request now
    // succeeds.
    audio.stop(*explosions[4]);
    EXPECT_FALSE(audio.is_playing(*explosions[4]));
    audio.play(arrival, 1, Looping::forever);
    EXPECT_TRUE(audio.is_playing(arrival));
}

TEST_F(Mixer, PlaysOnUnheardWithoutADevice) {
    // No driver has this name, so opening the device fails, and the constructor must bear it.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    MixerAudio audio(sound_folder, game_sounds);
    audio.play(music, 2, Looping::forever);
    EXPECT_TRUE(audio.is_playing(music));
}

TEST_F(Mixer, NamesAFileThatIsMissingOrDamagedEvenWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    folder.write("damaged.wav", "RIFF, and then nothing of use");
    for (const Sound& sound : {Sound{"missing"}, Sound{"missing", true}, Sound{"damaged"}, Sound{"damaged", true}}) {
        const std::string file = (folder.path() / sound.name).string() + ".wav";
        // Nothing is played here: the constructor itself must read the files, so that a bad one is
        // reported at the start and not at its first use.
        EXPECT_THAT([&] { MixerAudio(folder.path(), std::array{&sound}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
    }
}

}  // namespace
}  // namespace suns
