/*
 * Runs a game against test doubles, frame by frame. Input methods queue events on the scripted
 * window and then call run(), which turns the clock, ticks the network and lets the game draw a
 * frame; the picture methods read the marks which that frame left on the canvas. Closing shuts the
 * game down, moves the clock on and calls start(), which loads the same save folder again.
 */
#include "support/test_game.h"

#include "galaxy/saves.h"

namespace suns {

using Kind = InputEvent::Kind;

TestGame::TestGame(const Options& options) : clock(options.clock ? *options.clock : own_clock_), random(options.seed) {
    // Must be set before start(), which already runs frames.
    network.sector = options.sector;
    start();
}

void TestGame::start() {
    // The arguments are evaluated first, so the saves are loaded before emplace() destroys the
    // previous game.
    game_.emplace(load_saves(save_folder.path(), random, clock, log).value(),
                  Platform{window, typeface, audio, network, games_service, clock, random, save_folder.path(), log});
    run(3);
}

void TestGame::run(int frames) {
    for (; frames > 0; --frames) {
        // Turns own_clock_, not clock: with a borrowed clock this has no effect on the time the
        // game reads, so two games sharing one do not turn it twice.
        own_clock_.advance(1.0 / frames_per_second);
        network.tick();
        game_->frame();
    }
}

bool TestGame::run_until(const std::function<bool()>& condition, int most_frames) {
    // The condition is tested before each frame, so one that holds at the outset runs none, and
    // once more after the last.
    for (; most_frames > 0 && !condition(); --most_frames) run();
    return condition();
}

void TestGame::close_for(double seconds) {
    if (!game_->shut_down()) throw std::runtime_error(log.str());
    // Unlike run(), this turns the clock in use, even a borrowed one, so time also passes for the
    // game that lent it.
    clock.advance(seconds);
    start();
}

void TestGame::close_window_for(double seconds) {
    window.events.push_back({Kind::quit});
    run();
    if (!game_->is_over()) throw std::runtime_error("a closed window left the game running");
    close_for(seconds);
}

void TestGame::look_at(Row row) {
    View& view = world().view;
    view.level = ViewLevel::planet;
    view.shows_star = false;
    view.planet_on_view = row;
    view.system_on_view = planet(row).star_system();
    run(2);
}

void TestGame::send_pointer(Kind kind, Vec2 at) {
    // Room positions become window positions by the camera as it stands now. The result is kept so
    // that release() lets go at the same window point, even if the camera has moved since.
    pointer_in_window_ = Viewport(world().camera, window.size()).to_window(at);
    window.events.push_back({kind, pointer_in_window_});
    run();
}

void TestGame::press(Vec2 at) { send_pointer(Kind::pointer_pressed, at); }
void TestGame::move_to(Vec2 at) { send_pointer(Kind::pointer_moved, at); }

void TestGame::release() {
    window.events.push_back({Kind::pointer_released, pointer_in_window_});
    run();
}

void TestGame::click(Vec2 at) {
    press(at);
    release();
}

void TestGame::drag(Vec2 from, Vec2 to) {
    press(from);
    move_to(to);
    release();
}

void TestGame::tap_key(Key key) {
    window.events.push_back({.kind = Kind::key_pressed, .key = key});
    window.events.push_back({.kind = Kind::key_released, .key = key});
    run(2);
}

void TestGame::type(std::string text) {
    window.events.push_back({.kind = Kind::text_typed, .text = std::move(text)});
    run();
}

void TestGame::turn_wheel(int notches_up) {
    // The count is the size of the number and its sign gives the direction: -3 queues three
    // wheel_down events. 0 queues none, but a frame still runs.
    window.events.insert(window.events.end(), std::abs(notches_up),
                         {notches_up > 0 ? Kind::wheel_up : Kind::wheel_down});
    run();
}

std::vector<std::string> TestGame::texts() const {
    std::vector<std::string> texts;
    for (const Mark& mark : game_->canvas.marks()) {
        if (const auto* text = std::get_if<marks::Text>(&mark)) texts.emplace_back(game_->canvas.text_of(*text));
    }
    return texts;
}

bool TestGame::shows_text(std::string_view text) const {
    const std::vector<std::string> shown = texts();
    // Matches a whole text, not a part of one.
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

std::vector<marks::Picture> TestGame::pictures_of(const Image& image) const {
    std::vector<marks::Picture> pictures;
    for (const Mark& mark : game_->canvas.marks()) {
        const auto* picture = std::get_if<marks::Picture>(&mark);
        // Images are told apart by address, so the very object that the game draws must be passed.
        if (picture && picture->image == &image) pictures.push_back(*picture);
    }
    return pictures;
}

}  // namespace suns
