#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace suns {

/// Music through SDL_mixer, of which a process has only one, and the effects mixed in alongside it. However much plays
/// at once, the output does not clip.
class MixerAudio final : public Audio {
public:
    /// Loads `<sound_folder>/<name>.wav` for each sound; only these may be played. Without a sound device everything
    /// works, unheard. Throws std::runtime_error, naming the file, when one cannot be read.
    MixerAudio(const std::filesystem::path& sound_folder, std::span<const Sound* const> sounds);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(const Sound& sound, int priority, Looping looping) override;
    void set_gain(const Sound& sound, double gain) override;
    bool is_playing(const Sound& sound) const override;
    void stop(const Sound& sound) override;

private:
    static constexpr int voice_limit = 32;

    /// A loaded sound. An effect stays in whole numbers, left and right by turns at the mixer's rate, half the room
    /// of the mixer's floats; it becomes floats as it plays.
    struct Clip {
        std::vector<std::int16_t> samples;
        float gain = 1;  ///< Read as the effect plays, so that it changes what already plays.
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
        int music_volume = MIX_MAX_VOLUME;
    };

    /// What was last started on a voice.
    struct Voice {
        const Sound* sound = nullptr;
        const Clip* clip = nullptr;  ///< Null once it has ended.
        std::size_t next = 0;        ///< Its next sample.
        bool loops = false;
        int priority = 0;
        std::uint64_t serial = 0;  ///< Lower is older.
    };

    /// What the sound thread works on: the effects that play, and the limiter's memory.
    struct Mix {
        mutable std::mutex mutex;  ///< Over the voices and the clips' gains.
        std::array<Voice, voice_limit> voices;
        float recent_peak = 0;  ///< Only the sound thread touches it.
    };

    /// Keeps the mixer open, adding the effects to its output and limiting the sum.
    class Device {
    public:
        explicit Device(Mix& mix);
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
    };

    static void mix_in(void* mix, Uint8* stream, int size);
    void play_effect(const Sound& sound, int priority, bool loops);
    int voice_for(const Sound& sound) const;
    bool is_on(int voice, const Sound& sound) const;
    int voice_count(const Sound& sound) const;

    Mix mix_;
    Device device_{mix_};
    std::map<const Sound*, Clip> clips_;
    std::uint64_t voices_started_ = 0;
    const Sound* music_ = nullptr;  ///< The music that was last started.
};

}  // namespace suns
