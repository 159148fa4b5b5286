#pragma once

#include <iosfwd>
#include <string>

#include "platform/games_service.h"
#include "platform/random.h"
#include "platform/timer.h"

// Three objects that the room places at its start. Only the sign-in leaves a trace, one line in the log.

namespace suns {

/// The answer kind that reports the signed-in player.
inline constexpr int signed_in_answer = 1002;

/// `games_sign_in`: signs the player in to the device's games service, which knows him by another name.
struct GamesSignIn {
    std::string player_name = "Anon";
    double player_id = -1;
};

/// `advert`: has room for an advertisement, and shows none.
struct Advert {};

/// `down_key_timer`: its timer runs for a second after each press of the Down key, and nothing waits for it.
struct DownKeyTimer {
    Timer timer;
};

struct RoomObjects {
    GamesSignIn games_sign_in;
    Advert advert;
    DownKeyTimer down_key_timer;
};

/// The three objects' creation.
void place_room_objects(RoomObjects& room, GamesService& games_service, Random& random);

/// Takes the games service's answers.
void take_games_answers(GamesSignIn& sign_in, GamesService& games_service, std::ostream& log);

/// `down_key_timer`'s step.
void run_down_key_timer(DownKeyTimer& down_key_timer, bool down_pressed);

}  // namespace suns
