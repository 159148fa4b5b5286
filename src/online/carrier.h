#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "galaxy/controller.h"
#include "online/catch_up.h"
#include "protocol/chat_record.h"
#include "protocol/score_record.h"

// The request carrier holds the one request whose answer the game waits for. In the players' menu it fetches the open
// tab's list; everywhere else it walks the planet sweep over every row, one answer at a time.

namespace suns {

inline constexpr std::string_view text_waiting = "Please wait for the highscores to load...";
inline constexpr std::string_view text_sweeping = "playrs list bug";
inline constexpr std::string_view text_ready = "Ready";
inline constexpr std::string_view text_no_connection = "Please check your internet connection...";
/// The sector inside the game needs no connection: when it fails, its database cannot be used.
inline constexpr std::string_view text_own_sector_closed = "Your own sector cannot be opened...";

/// Once the sweep's cursor has come this far, the sector counts as loaded.
inline constexpr Row loaded_row = 497;

inline constexpr int first_menu_timeout = 4000;  ///< Frames that the players' menu stays open without a list action.
inline constexpr int later_menu_timeout = 3000;

/// After a failed request the carrier asks again by itself, so that a sector that was away for a moment does not leave
/// the sweep standing for good: first after this many frames, then after twice as long for each failure that follows,
/// up to the longest pause. The first good answer makes the pause short again.
inline constexpr int first_pause_after_failure = frames_per_second;
inline constexpr int longest_pause_after_failure = 32 * frames_per_second;

/// A battle on one of the player's planets writes its row at every ship lost, and an answer that left the sector
/// before such a write is asked for again. After this many such answers in a row the sweep leaves the row for its next
/// lap, so that a long battle on a slow sector cannot hold it there.
inline constexpr int most_outdated_answers = 3;

enum class CarrierKind { list, sweep };

/// What the carrier's awaited request asks for.
enum class Awaited { planet, scores, chat, members };

/// `carrier`. Made by the controller's step whenever there is none; dropped by any action that needs another
/// list.
struct Carrier {
    CarrierKind kind = CarrierKind::sweep;  ///< Fixed when it is made.
    PlayerId player = no_player;            ///< The player, as the highscore request names him.
    bool on_own_sector = false;             ///< The sector is the one inside the game.
    RequestId awaited_request = RequestId::none;
    Awaited awaited = Awaited::planet;
    std::string text{text_waiting};  ///< What it shows while there is no list.
    std::string accepted_answer;
    Timer menu_timeout{first_menu_timeout};  ///< Closes a players' menu left alone too long.
    Timer ask_again;                         ///< Runs while a failed request waits to be asked again.
    int failures = 0;                        ///< Failed answers since the last good one.
    int outdated_answers = 0;                ///< Answers for the sweep's row that this game's writes made stale.

    // The accepted answer, read once.
    std::vector<ScoreRecord> scores;  ///< Highscores or guild members.
    std::vector<ChatRecord> messages;

    bool is_ready() const { return text == text_ready; }
};

/// What the carrier reads and changes besides itself: the requests that it posts, the sector link, the menus whose
/// lists it fetches, the player and his scores, and the banner.
struct CarrierContext {
    Requests& requests;
    SectorLink& sector;
    Menus& menus;
    const Identity& player;
    const Scores& scores;
    Notifications& notifications;
    bool on_own_sector = false;  ///< The sector is the one inside the game.
};

/// The carrier's creation: posts what the open overlay and tab call for.
Carrier make_carrier(const CarrierContext& context);

/// Takes the answer that the carrier waits for, and ignores every other.
void take_answer(Carrier& carrier, const HttpAnswer& answer);

/// The carrier's timers: one closes a players' menu that has been open too long, so that the sweep goes on; the other
/// asks again for what failed.
void run_carrier_timers(const CarrierContext& context, Carrier& carrier);

/// The first steps of the carrier's drawing: the guild tab's member list goes back to the chat once the tab is left,
/// and a list carrier goes without a word once its menu has been closed. False when it is to draw nothing.
bool carrier_draws(Menus& menus, SectorLink& sector, const Carrier& carrier);

/// Merges the awaited planet once it is there, moves to the next row and asks for it. Gives what the merged planet's
/// work came to.
WorkReport sweep_step(const MergeContext& merge, Carrier& carrier);

/// Tells the sector the player's scores and guild, once his scores have been counted.
void push_score(Requests& requests, const Identity& player, const Scores& scores);

/// The carrier is to go: the next step makes one that asks for what is needed then.
inline void dismiss_carrier(SectorLink& sector) { sector.carrier_dismissed = true; }

}  // namespace suns
