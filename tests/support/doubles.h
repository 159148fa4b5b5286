#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/games_service.h"
#include "platform/http.h"
#include "platform/typeface.h"
#include "platform/window.h"

namespace suns {

/// Stands still until it is turned.
class HandClock final : public Clock {
public:
    double now() const override { return first_day + seconds_ / seconds_per_day; }
    void advance(double seconds) { seconds_ += seconds; }

    static constexpr double first_day = 21000;

private:
    double seconds_ = 0;
};

/// Reads a clock that may be made after it, such as that of a game made after its sector; until then it stands at
/// the hand clock's first day.
class FollowingClock final : public Clock {
public:
    double now() const override { return followed_ ? followed_->now() : HandClock::first_day; }
    void follow(const Clock& clock) { followed_ = &clock; }

private:
    const Clock* followed_ = nullptr;
};

/// A window that nobody sees, whose events a test writes.
class ScriptedWindow final : public Window {
public:
    Vec2 size() const override { return pixels; }
    std::optional<InputEvent> poll() override;
    void present(const Canvas&, const Camera&) override {}

    Vec2 pixels{1920, 1080};
    std::deque<InputEvent> events;
};

/// Every character is half an em wide.
class EvenTypeface final : public Typeface {
public:
    double advance(char32_t) const override { return 0.5; }
};

/// A sound counts as playing until it is stopped.
class RecordingAudio final : public Audio {
public:
    struct Record {
        int plays = 0;
        double gain = 1;
        bool is_playing = false;
    };

    void play(const Sound& sound, int priority, Looping looping) override;
    void set_gain(const Sound& sound, double gain) override { records_[&sound].gain = gain; }
    bool is_playing(const Sound& sound) const override { return of(sound).is_playing; }
    void stop(const Sound& sound) override { records_[&sound].is_playing = false; }

    Record of(const Sound& sound) const;

private:
    std::map<const Sound*, Record> records_;
};

class ScriptedGamesService final : public GamesService {
public:
    void sign_in() override { ++sign_ins; }
    std::optional<GamesAnswer> poll() override;

    int sign_ins = 0;
    std::deque<GamesAnswer> answers;
};

struct PostedRequest {
    RequestId id;
    std::string url;
    std::string body;

    /// The decoded value of a field of the body; empty when there is none.
    std::string field(std::string_view name) const;
    /// Whether it was posted to the endpoint of this file.
    bool goes_to(std::string_view file) const;
};

/// The line between a game and its sector. It records what is posted; without a sector, only the test answers.
class TestNetwork final : public Http {
public:
    RequestId post(std::string url, std::string form_body) override;
    std::optional<HttpAnswer> poll() override;
    void finish() override;

    /// Lets one frame pass on the line.
    void tick() { ++frame_; }

    void answer(RequestId id, std::string text);

    /// The requests posted to one endpoint file, oldest first.
    std::vector<PostedRequest> posted_to(std::string_view file) const;

    Http* sector = nullptr;
    int one_way_frames = 0;  ///< How long a request takes to the sector, and its answer back.
    bool is_cut = false;     ///< Every request fails.
    bool records = true;     ///< Turn it off for long runs.
    std::vector<PostedRequest> posted;

private:
    template <class T>
    struct UnderWay {
        long due;
        T cargo;
    };

    void deliver(long until_frame);

    long frame_ = 0;
    std::uint64_t last_id_ = 0;
    std::deque<UnderWay<PostedRequest>> outward_;
    std::deque<UnderWay<HttpAnswer>> homeward_;
};

}  // namespace suns
