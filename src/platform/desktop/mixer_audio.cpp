#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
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
void limit(float& peak, std::span<float> samples) {
    constexpr float ceiling = 0.89F;  // -1 dB, which leaves room for the system's resampling.
    constexpr float release = 1 - 1.0F / sample_rate;
    for (float& sample : samples) {
        peak = std::max({ceiling, peak * release, std::abs(sample)});
        sample *= ceiling / peak;
    }
}

/// The samples of a sound file, as the mixer plays them but in whole numbers; nothing when it cannot be read.
std::optional<std::vector<std::int16_t>> read_wav(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return std::nullopt;
    SDL_AudioCVT conversion;
    const int converts =
        SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2, sample_rate);
    if (converts < 0) {
        SDL_FreeWAV(bytes);
        return std::nullopt;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(size) * std::max(conversion.len_mult, 1));
    std::copy_n(bytes, size, work.begin());
    SDL_FreeWAV(bytes);
    int converted = static_cast<int>(size);
    if (converts > 0) {
        conversion.buf = work.data();
        conversion.len = converted;
        if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
        converted = conversion.len_cvt;
    }
    std::vector<std::int16_t> samples(converted / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return samples;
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

MixerAudio::Device::Device(Mix& mix) {
    if (!open_mixer() && !open_silent_mixer()) {
        throw std::runtime_error(fmt::format("cannot start the sound mixer: {}", SDL_GetError()));
    }
    Mix_AllocateChannels(0);
    Mix_SetPostMix(mix_in, &mix);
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
        bool is_read = false;
        if (sound->is_music) {
            clip.music.reset(Mix_LoadMUS(file.c_str()));
            is_read = clip.music != nullptr;
        } else if (std::optional<std::vector<std::int16_t>> samples = read_wav(file)) {
            clip.samples = std::move(*samples);
            is_read = true;
        }
        if (!is_read) {
            throw std::runtime_error(fmt::format("cannot read the sound {}: {}", file.string(), SDL_GetError()));
        }
    }
}

MixerAudio::~MixerAudio() {
    // The clips go before the mixer closes.
    const std::lock_guard lock(mix_.mutex);
    for (Voice& voice : mix_.voices) voice.clip = nullptr;
}

void MixerAudio::mix_in(void* mix, Uint8* stream, int size) {
    Mix& to = *static_cast<Mix*>(mix);
    const std::span out(reinterpret_cast<float*>(stream), size / sizeof(float));
    {
        const std::lock_guard lock(to.mutex);
        for (Voice& voice : to.voices) {
            for (std::size_t done = 0; voice.clip && done < out.size();) {
                const std::vector<std::int16_t>& samples = voice.clip->samples;
                const std::size_t count = std::min(out.size() - done, samples.size() - voice.next);
                const float scale = voice.clip->gain / 32768;
                for (std::size_t i = 0; i < count; ++i) out[done + i] += samples[voice.next + i] * scale;
                done += count;
                voice.next += count;
                if (voice.next < samples.size()) continue;
                voice.next = 0;
                if (!voice.loops || samples.empty()) voice.clip = nullptr;
            }
        }
    }
    limit(to.recent_peak, out);
}

void MixerAudio::play(const Sound& sound, int priority, Looping looping) {
    if (!sound.is_music) return play_effect(sound, priority, looping == Looping::forever);

    const Clip& clip = clips_.at(&sound);
    music_ = &sound;
    Mix_VolumeMusic(clip.music_volume);
    Mix_FadeInMusic(clip.music.get(), looping == Looping::forever ? -1 : 0, music_fade_in);
}

void MixerAudio::set_gain(const Sound& sound, double gain) {
    // Rounded up to the mixer's steps, in which a faint sound should not vanish.
    const auto volume = static_cast<int>(std::ceil(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
    Clip& clip = clips_.at(&sound);
    if (sound.is_music) {
        clip.music_volume = volume;
        if (music_ == &sound) Mix_VolumeMusic(volume);
    } else {
        const std::lock_guard lock(mix_.mutex);
        clip.gain = static_cast<float>(volume) / MIX_MAX_VOLUME;
    }
}

bool MixerAudio::is_playing(const Sound& sound) const {
    if (music_ == &sound) return Mix_PlayingMusic() != 0;
    const std::lock_guard lock(mix_.mutex);
    return voice_count(sound) > 0;
}

void MixerAudio::stop(const Sound& sound) {
    if (music_ == &sound) Mix_HaltMusic();
    const std::lock_guard lock(mix_.mutex);
    for (Voice& voice : mix_.voices) {
        if (voice.sound == &sound) voice.clip = nullptr;
    }
}

void MixerAudio::play_effect(const Sound& sound, int priority, bool loops) {
    const std::lock_guard lock(mix_.mutex);
    const int chosen = voice_for(sound);
    Voice& voice = mix_.voices[chosen];
    if (voice.clip && voice.priority > priority) return;
    voice = {&sound, &clips_.at(&sound), 0, loops, priority, ++voices_started_};
}

/// The voice that will be missed least: a free one, or else the oldest of the lowest priority. A sound that has its
/// fill of voices takes one of its own.
int MixerAudio::voice_for(const Sound& sound) const {
    const bool has_its_fill = voice_count(sound) >= most_voices_per_sound;
    const auto worth = [&](int chosen) {
        const Voice& voice = mix_.voices[chosen];
        return std::tuple(has_its_fill && !is_on(chosen, sound), voice.clip != nullptr, voice.priority, voice.serial);
    };
    // A loop, not a view of the numbers: clang 14, which ./check's clang-tidy is, cannot read GCC 12's range views.
    int least_missed = 0;
    for (int voice = 1; voice < voice_limit; ++voice)
        if (worth(voice) < worth(least_missed)) least_missed = voice;
    return least_missed;
}

bool MixerAudio::is_on(int voice, const Sound& sound) const {
    return mix_.voices[voice].sound == &sound && mix_.voices[voice].clip;
}

int MixerAudio::voice_count(const Sound& sound) const {
    int count = 0;
    for (int voice = 0; voice < voice_limit; ++voice) count += is_on(voice, sound);
    return count;
}

}  // namespace suns
