/*
 * Starts the games service's sign-in, later collects its answers into the player's service name
 * and id, and runs the Down key's timer.
 */
#include "online/room_objects.h"

#include <ostream>

#include "platform/text.h"

namespace suns {

void place_room_objects(RoomObjects& room, GamesService& games_service, Random& random) {
    games_service.sign_in();
    room.games_sign_in = {};
    random.reseed();
}

void take_games_answers(GamesSignIn& sign_in, GamesService& games_service, std::ostream& log) {
    // Empties the queue in one call; other kinds of answer are dropped, and a later sign-in
    // overwrites an earlier one.
    while (const std::optional<GamesAnswer> answer = games_service.poll()) {
        if (answer->id != signed_in_answer) continue;
        sign_in.player_name = answer->name;
        sign_in.player_id = answer->account_id;
        log << "GOOGLE SERVICES: User " << sign_in.player_name << " with ID " << number_text(sign_in.player_id)
            << " has logged in\n";
    }
}

void run_down_key_timer(DownKeyTimer& down_key_timer, bool down_pressed) {
    // Ticked before it is set, so a press gets its full second.
    down_key_timer.timer.tick();
    if (down_pressed) down_key_timer.timer.set(frames_per_second);
}

}  // namespace suns
