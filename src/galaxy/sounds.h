#pragma once

#include <array>

#include "platform/audio.h"

namespace suns {

inline constexpr Sound snd_spaceloop{"snd_spaceloop", true};  ///< The background music.
inline constexpr Sound snd_shot{"snd_shot"};
inline constexpr Sound snd_exploa{"snd_exploa"};  ///< Five explosions, each deeper and longer.
inline constexpr Sound snd_explob{"snd_explob"};
inline constexpr Sound snd_exploc{"snd_exploc"};
inline constexpr Sound snd_explod{"snd_explod"};
inline constexpr Sound snd_bigexplo{"snd_bigexplo"};
inline constexpr Sound snd_quantum{"snd_quantum"};    ///< An attack wave drops out of warp.
inline constexpr Sound snd_quantum2{"snd_quantum2"};  ///< A trade ship goes to warp.

/// The one list of the game's sounds: the audio loads each from its file, the build synthesises each by its recipe
/// (in assets/sounds), and the sound tests check each. A sound left out of it is neither made nor loaded.
inline constexpr std::array game_sounds{&snd_spaceloop, &snd_shot,     &snd_exploa,  &snd_explob,  &snd_exploc,
                                        &snd_explod,    &snd_bigexplo, &snd_quantum, &snd_quantum2};

/// Of everything but the trade ship's warp.
inline constexpr int usual_priority = 2;

/// Plays an effect once at this gain.
inline void play_effect(Audio& audio, const Sound& sound, double gain, int priority = usual_priority) {
    audio.set_gain(sound, gain);
    audio.play(sound, priority, Looping::once);
}

}  // namespace suns
