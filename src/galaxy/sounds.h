#pragma once

#include <array>

#include "galaxy/controller.h"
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

/// The one way to the speakers for what happens in a battle. A battle is heard only while the player sees it, and as
/// loud as its planet is large on the screen.
class BattleSounds {
public:
    BattleSounds(Audio& audio, const View& view) : audio_(audio), view_(view) {}

    bool hears(Row battle) const { return view_.shows(battle); }
    bool is_playing(const Sound& sound) const { return audio_.is_playing(sound); }

    /// One more voice of the sound, at this share of the battle's loudness.
    void play(Row battle, const Sound& sound, double share = 1) const {
        if (!hears(battle)) return;
        audio_.set_gain(sound, share * view_.planet_scale);
        audio_.play(sound, usual_priority, Looping::once);
    }

    /// The sound, unless a voice of it is playing still.
    void play_alone(Row battle, const Sound& sound) const {
        if (!is_playing(sound)) play(battle, sound);
    }

    /// A sound whose loudness follows the view frame by frame, heard or not, and so is set apart from its start.
    void follow_view(const Sound& sound) const { audio_.set_gain(sound, view_.planet_scale); }
    void start_alone(Row battle, const Sound& sound, int priority) const {
        if (hears(battle) && !is_playing(sound)) audio_.play(sound, priority, Looping::once);
    }

private:
    Audio& audio_;
    const View& view_;
};

}  // namespace suns
