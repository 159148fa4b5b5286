#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include <SDL_mixer.h>

#include "platform/audio.h"

namespace suns {

/// Audio through SDL_mixer, of which a process has only one. However much plays at once, the output does not clip.
class MixerAudio final : public Audio {
public:
    /// Loads `<sound_folder>/<name>.wav` for each sound; only these may be played. Without a sound device everything
    /// works, unheard. Throws std::runtime_error, naming the file, when one cannot be read.
    MixerAudio(const std::filesystem::path& sound_folder, std::span<const Sound* const> sounds);

    void play(const Sound& sound, int priority, Looping looping) override;
    void set_gain(const Sound& sound, double gain) override;
    bool is_playing(const Sound& sound) const override;
    void stop(const Sound& sound) override;

private:
    static constexpr int channel_count = 32;

    /// Keeps the mixer open, with a limiter on its output.
    class Device {
    public:
        Device();
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

    private:
        float recent_peak_ = 0;  ///< The limiter's memory; only the audio thread touches it.
    };

    /// A loaded sound: either an effect or music.
    struct Clip {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
        int music_volume = MIX_MAX_VOLUME;
    };

    /// What was last started on a channel.
    struct Voice {
        const Sound* sound = nullptr;
        int priority = 0;
        std::uint64_t serial = 0;  ///< Lower is older.
    };

    void play_effect(const Sound& sound, int priority, int loops);
    int channel_for(const Sound& sound) const;
    bool is_on(int channel, const Sound& sound) const;
    int voice_count(const Sound& sound) const;

    Device device_;
    std::map<const Sound*, Clip> clips_;
    std::array<Voice, channel_count> voices_;
    std::uint64_t voices_started_ = 0;
    const Sound* music_ = nullptr;  ///< The music that was last started.
};

}  // namespace suns
