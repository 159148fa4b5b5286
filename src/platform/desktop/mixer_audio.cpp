#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <tuple>

#include <SDL.h>
#include <fmt/format.h>

namespace suns {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_frames = 1024;

/// Milliseconds. A seamless loop has no quiet beginning of its own.
constexpr int music_fade_in = 2000;

/// More voices of one sound add only loudness, and would crowd the other sounds out.
constexpr int most_voices_per_sound = 8;

/// Turns the whole mix down at once when it would pass the ceiling, and lets it come back over half a second or so.
void limit(void* recent_peak, Uint8* stream, int size) {
    constexpr float ceiling = 0.89F;  // -1 dB, which leaves room for the system's resampling.
    constexpr float release = 1 - 1.0F / sample_rate;
    float& peak = *static_cast<float*>(recent_peak);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), size / sizeof(float))) {
        peak = std::max({ceiling, peak * release, std::abs(sample)});
        sample *= ceiling / peak;
    }
}

/// The mix is in floats, because SDL clips whole-number samples while it sums them, before the limiter sees them.
bool open_mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_frames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool open_silent_mixer() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = open_mixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

}  // namespace

MixerAudio::Device::Device() {
    if (!open_mixer() && !open_silent_mixer()) {
        throw std::runtime_error(fmt::format("cannot start the sound mixer: {}", SDL_GetError()));
    }
    Mix_AllocateChannels(channel_count);
    Mix_SetPostMix(limit, &recent_peak_);
}

MixerAudio::Device::~Device() {
    Mix_CloseAudio();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::MixerAudio(const std::filesystem::path& sound_folder, std::span<const Sound* const> sounds) {
    for (const Sound* sound : sounds) {
        const std::filesystem::path file = sound_folder / fmt::format("{}.wav", sound->name);
        Clip& clip = clips_[sound];
        if (sound->is_music) {
            clip.music.reset(Mix_LoadMUS(file.c_str()));
        } else {
            clip.effect.reset(Mix_LoadWAV(file.c_str()));
        }
        if (!clip.music && !clip.effect) {
            throw std::runtime_error(fmt::format("cannot read the sound {}: {}", file.string(), Mix_GetError()));
        }
    }
}

void MixerAudio::play(const Sound& sound, int priority, Looping looping) {
    const int loops = looping == Looping::forever ? -1 : 0;
    if (!sound.is_music) return play_effect(sound, priority, loops);

    const Clip& clip = clips_.at(&sound);
    music_ = &sound;
    Mix_VolumeMusic(clip.music_volume);
    Mix_FadeInMusic(clip.music.get(), loops, music_fade_in);
}

void MixerAudio::set_gain(const Sound& sound, double gain) {
    // Rounded up: the mixer has few steps, and a faint sound should not vanish.
    const auto volume = static_cast<int>(std::ceil(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
    Clip& clip = clips_.at(&sound);
    if (sound.is_music) {
        clip.music_volume = volume;
        if (music_ == &sound) Mix_VolumeMusic(volume);
    } else {
        Mix_VolumeChunk(clip.effect.get(), volume);
    }
}

bool MixerAudio::is_playing(const Sound& sound) const {
    return music_ == &sound ? Mix_PlayingMusic() != 0 : voice_count(sound) > 0;
}

void MixerAudio::stop(const Sound& sound) {
    if (music_ == &sound) Mix_HaltMusic();
    for (int channel = 0; channel < channel_count; ++channel) {
        if (is_on(channel, sound)) Mix_HaltChannel(channel);
    }
}

void MixerAudio::play_effect(const Sound& sound, int priority, int loops) {
    const int channel = channel_for(sound);
    if (Mix_Playing(channel) && voices_[channel].priority > priority) return;
    voices_[channel] = {&sound, priority, ++voices_started_};
    Mix_PlayChannel(channel, clips_.at(&sound).effect.get(), loops);
}

/// The channel that will be missed least: a free one, or else the oldest voice of the lowest priority. A sound that
/// has its fill of voices takes one of its own.
int MixerAudio::channel_for(const Sound& sound) const {
    const bool has_its_fill = voice_count(sound) >= most_voices_per_sound;
    const auto worth = [&](int channel) {
        const Voice& voice = voices_[channel];
        return std::tuple(has_its_fill && !is_on(channel, sound), Mix_Playing(channel), voice.priority, voice.serial);
    };
    return std::ranges::min(std::views::iota(0, channel_count), {}, worth);
}

bool MixerAudio::is_on(int channel, const Sound& sound) const {
    return voices_[channel].sound == &sound && Mix_Playing(channel);
}

int MixerAudio::voice_count(const Sound& sound) const {
    int count = 0;
    for (int channel = 0; channel < channel_count; ++channel) count += is_on(channel, sound);
    return count;
}

}  // namespace suns
