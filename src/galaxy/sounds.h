#pragma once

#include <array>

#include "platform/audio.h"

namespace suns {

inline constexpr Sound background_music{"snd_spaceloop", true};
inline constexpr Sound shot_sound{"snd_shot"};
inline constexpr Sound explosion_a{"snd_exploa"};  ///< Five explosions, each deeper and longer.
inline constexpr Sound explosion_b{"snd_explob"};
inline constexpr Sound explosion_c{"snd_exploc"};
inline constexpr Sound explosion_d{"snd_explod"};
inline constexpr Sound big_explosion{"snd_bigexplo"};
inline constexpr Sound wave_warp_sound{"snd_quantum"};    ///< An attack wave drops out of warp.
inline constexpr Sound trade_warp_sound{"snd_quantum2"};  ///< A trade ship goes to warp.

/// The one list of the game's sounds: the audio loads each from its file, the build synthesises each by its recipe
/// (in assets/sounds), and the sound tests check each. A sound left out of it is neither made nor loaded.
inline constexpr std::array game_sounds{&background_music, &shot_sound,      &explosion_a,
                                        &explosion_b,      &explosion_c,     &explosion_d,
                                        &big_explosion,    &wave_warp_sound, &trade_warp_sound};

/// Of everything but the trade ship's warp.
inline constexpr int usual_priority = 2;

/// Plays an effect once at this gain.
inline void play_effect(Audio& audio, const Sound& sound, double gain, int priority = usual_priority) {
    audio.set_gain(sound, gain);
    audio.play(sound, priority, Looping::once);
}

}  // namespace suns
