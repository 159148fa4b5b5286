#pragma once

#include <string_view>

namespace suns {

/// A sound is known by the address of its one constant; its file is named after it.
struct Sound {
    std::string_view name;
    bool is_music = false;  ///< Music is streamed, on a channel that no effect can take.
};

enum class Looping { once, forever };

class Audio {
public:
    virtual ~Audio() = default;

    /// Starts one more voice of the sound. When voices run short, one of higher priority is the last to give way.
    virtual void play(const Sound& sound, int priority, Looping looping) = 0;

    /// Sets the loudness, 0 to 1, of the sound's present and future voices.
    virtual void set_gain(const Sound& sound, double gain) = 0;

    virtual bool is_playing(const Sound& sound) const = 0;
    virtual void stop(const Sound& sound) = 0;
};

}  // namespace suns
