/*
 * Drives the whole game: construction starts the world up, frame() carries it one step on and
 * draws it, and shut_down() saves it. Within a frame, input and network answers come first, then
 * timers, keys, the simulation step, collisions and particles, and last the picture. The phases
 * pass data through the shared world and units, so their order decides which changes a later phase
 * sees. The optional carrier takes the network answers, and is dropped and made again when the
 * world's state asks for it.
 */
#include "game/game.h"

#include <sstream>

#include "combat/asteroid.h"
#include "combat/battle.h"
#include "galaxy/date_stamp.h"
#include "galaxy/generator.h"
#include "galaxy/images.h"
#include "galaxy/row_write.h"
#include "galaxy/saves.h"
#include "game/developer_keys.h"
#include "game/economy_step.h"
#include "game/fleet_commands.h"
#include "game/keys_and_wheel.h"
#include "game/start_up.h"
#include "game/transfer_report.h"
#include "online/text_entry.h"
#include "views/backdrop.h"
#include "views/banner.h"
#include "views/camera_controls.h"
#include "views/gauge_block.h"
#include "views/menu_frame.h"
#include "views/players_menu.h"
#include "views/rule_contexts.h"
#include "views/view_frame.h"

namespace suns {

// The saved state is moved into the world, and start_up must run before the room's objects are
// placed, since both draw on the world's random source.
Game::Game(Controller saved, const Platform& platform) : world(std::move(saved), platform) {
    start_up(world);
    place_room_objects(room, world.platform.games_service, world.random);
}

void Game::frame() {
    take_input_and_answers();
    run_timers();
    handle_keys_and_wheel();
    step();
    collide_units(world, units);
    update_particles();

    // The picture is made back to front, and two phases that are not drawing fall within it at the places where they
    // have always run: units move over the view, and the sweep's answer is merged after the players' lists.
    run_view();
    move_units(world, units);
    draw_battle_and_controls();
    run_overlays();
    merge_sweep_answer();
    draw_dialog_and_pointer();

    // Comes after the phases that change the grid, the sweep's merge included, so that this
    // frame's edits go out with it.
    write_changed_rows(world.row_post(), world.grid);
    units.sweep();
}

// The order matters: edits are given up and the last transfers reported before the saves are
// written, and finish() comes last so that the requests just queued can still leave.
bool Game::shut_down() {
    give_up_edits(text_entry_context(world));
    finish_transfer_report(world);
    std::ostringstream said;
    // With keep_new_game set, write_saves is not called at all; the result is true and the message
    // stays empty.
    const bool saved = world.ending.keep_new_game || write_saves(world, world.platform.save_folder, said);
    world.ending.not_saved = said.str();
    world.platform.log << world.ending.not_saved;
    world.platform.http.finish();
    return saved;
}

void Game::take_input_and_answers() {
    world.input = input_reader_.next_frame(world.platform.window, world.camera);
    if (world.input.quit) world.ending.requested = true;
    const std::optional<TextAnswer> typed_answer = world.dialog.update(world.input, world.camera);
    world.typed.type(world.input.typed);
    // While the dialog is up, what it holds is the line being typed: an edited name follows it.
    if (world.dialog.is_open()) world.typed.set(world.dialog.typing());
    // The answer is acted on after the typed line is updated.
    if (typed_answer) take_dialog_answer(text_entry_context(world), *typed_answer);

    // Dropping comes before polling, so an answer arriving now cannot reach a carrier already
    // dismissed. The loop empties the queue even with no carrier, and such answers are discarded.
    drop_dismissed_carrier();
    while (const std::optional<HttpAnswer> answer = world.platform.http.poll()) {
        if (carrier) take_answer(*carrier, *answer);
    }
    take_games_answers(room.games_sign_in, world.platform.games_service, world.platform.log);
}

void Game::run_timers() {
    run_lifetimes(world, units);
    Timers& timers = world.timers;
    // start_up arms this timer when the grid holds no galaxy. One stamp serves both the settings
    // and the new rows, so the two agree.
    if (timers.generator.fire()) {
        world.settings.last_catch_up = stamp_now(world.platform.clock);
        generate_galaxy(world.grid, world.random, world.player.id, world.settings.last_catch_up);
        make_backdrop(world);  // The first backdrop had no nebula to show yet.
    }
    // send_asteroid sets this timer again itself, which keeps the asteroids coming.
    if (timers.asteroid.tick()) send_asteroid(world, units);
    // While ships have arrived, the report posts them and sets the timer again; the firing that
    // finds none left writes the destination rows.
    if (timers.transfer_report.tick()) report_guild_transfers(world);

    if (timers.loading_icon.fire()) world.view.loading_angle += 30;
    timers.double_tap.tick();
    timers.input_guard.tick();
    timers.labels.tick();
    if (carrier) run_carrier_timers(carrier_context(world), *carrier);

    world.notifications.tick();
    run_unit_timers(world, units);
}

void Game::handle_keys_and_wheel() {
    pan_with_arrows(world.zoom, world.input.held, world.camera.room);
    turn_wheel(world);
    if (world.input.pressed.has(Key::backspace)) press_backspace(world);
    handle_developer_keys(world, units);
    if (world.input.pressed.has(Key::enter)) commit_or_send(text_entry_context(world));
    run_down_key_timer(room.down_key_timer, world.input.pressed.has(Key::down));
}

void Game::step() {
    run_economy_step(world, units);
    command_fleets(world, units);

    // After this the carrier reflects any dismissal made so far in the frame, before the live text
    // is carried.
    keep_carrier();
    restrain_camera(world);
    silence_maps(world);
    carry_live_text(text_entry_context(world));

    step_units(world, units);
}

// Advances the particle systems once a frame, apart from drawing them, which happens in separate
// layers: orbit trails under the view, explosions over the units, the rest between.
void Game::update_particles() {
    Effects& effects = world.effects;
    for (ParticleSystem* system :
         {&effects.orbit_trails, &effects.star_surface, &effects.star_jet, &effects.shield_sparks, &effects.trails,
          &effects.warp_streaks, &effects.explosions}) {
        system->update();
    }
}

void Game::run_view() {
    canvas.clear();
    canvas.particles(world.effects.orbit_trails);
    run_view_frame(world, units, canvas);
}

void Game::draw_battle_and_controls() {
    const Effects& effects = world.effects;
    for (const ParticleSystem* system :
         {&effects.star_surface, &effects.star_jet, &effects.shield_sparks, &effects.trails, &effects.warp_streaks}) {
        canvas.particles(*system);
    }
    draw_units(world, units, canvas);
    canvas.particles(effects.explosions);
    draw_view_controls(world, canvas);
}

void Game::run_overlays() {
    run_banner(world, canvas);
    run_menus(world, units, canvas);
    run_players_lists();
}

void Game::draw_dialog_and_pointer() {
    world.dialog.draw(canvas, world.platform.typeface, world.camera);
    draw_pointer();
}

void Game::drop_dismissed_carrier() {
    // The exchange clears the flag as it reads it, so one dismissal drops one carrier and the
    // replacement survives the next call.
    if (!std::exchange(world.sector.carrier_dismissed, false)) return;
    carrier.reset();  // Its answer, when it comes, finds nobody waiting for it.
}

void Game::keep_carrier() {
    // A dismissed carrier is replaced in the same call. One dropped later, by run_players_lists,
    // leaves none until the next frame's step.
    drop_dismissed_carrier();
    if (!carrier) carrier = make_carrier(carrier_context(world));
}

void Game::run_players_lists() {
    // Checked again here, so a carrier dismissed since keep_carrier draws no lists.
    drop_dismissed_carrier();
    if (!carrier || !carrier_draws(world.menus, world.sector, *carrier)) return;
    if (world.menus.overlay == Overlay::players_menu) draw_players_lists(world, *carrier, canvas);
}

void Game::merge_sweep_answer() {
    // Nothing drops the carrier since the lists ran. A list carrier, which `carrier_draws` may have turned away, has
    // no sweep answer to merge.
    if (carrier) show_work(world.menus, world.view, sweep_step(merge_context(world), *carrier));
}

void Game::draw_pointer() {
    const Viewport viewport(world.camera, world.platform.window.size());
    // Cancels the zoom: when the camera covers half the room's width the factor is 0.5, and the
    // pointer keeps its size in the window.
    const double unzoomed = world.camera.size.x / world.camera.room.x;
    canvas.image(pointer_image, 0, viewport.to_room(input_reader_.pointer_in_window()), {.scale = unzoomed});
}

}  // namespace suns
