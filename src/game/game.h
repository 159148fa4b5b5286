#pragma once

#include "combat/units.h"
#include "galaxy/world.h"
#include "online/carrier.h"
#include "online/room_objects.h"

namespace suns {

/// One whole game, from its start-up to its saving. It touches the outside only through its platform.
class Game {
public:
    /// Starts up from what `load_saves` gave.
    Game(Controller saved, const Platform& platform);

    /// Runs one frame and fills the canvas with its picture.
    void frame();

    bool is_over() const { return world.ending.requested; }

    /// The game's end: saves, and lets waiting requests leave. False when the save failed.
    [[nodiscard]] bool shut_down();

    World world;
    Units units;
    Canvas canvas;
    std::optional<Carrier> carrier;  ///< The request carrier: none just after it was dismissed.
    RoomObjects room;

private:
    void take_input_and_answers();
    void run_timers();
    void handle_keys_and_wheel();
    void step();
    void update_particles();
    void run_view();
    void draw_battle_and_controls();
    void run_overlays();
    void merge_sweep_answer();
    void draw_dialog_and_pointer();
    void draw_pointer();
    void keep_carrier();
    void drop_dismissed_carrier();
    void run_players_lists();

    InputReader input_reader_;
};

}  // namespace suns
