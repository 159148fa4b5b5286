/*
 * Runs the whole game frame by frame and watches how the sweep asks the sector for one row after
 * another, merges the answers and shares its single carrier with the lists of the players' menu.
 * The tests steer it through sweep_row, the menu state and dismiss_carrier, and read its course
 * from the requests recorded by the network. Most use a real sector in memory; those on malformed
 * answers hand the text in themselves or call the record reader directly. One test covers the
 * sign-in to the games service.
 */
#include <gmock/gmock.h>

#include "economy/row_pass.h"
#include "galaxy/date_stamp.h"
#include "galaxy/images.h"
#include "galaxy/row_write.h"
#include "online/carrier.h"
#include "protocol/wire.h"
#include "protocol/wire_names.h"
#include "server/embedded_sector.h"
#include "support/passes.h"

namespace suns {
namespace {

constexpr PlayerId rival{777};

class Sweep : public testing::Test {
protected:
    // The clock is built before the game, because the sector needs it, and can be tied to the
    // game's clock only here, when every member exists.
    Sweep() { sector_clock.follow(game.clock); }

    Carrier& carrier() { return game.game().carrier.value(); }
    SectorLink& sector() { return game.world().sector; }

    /// The rows asked for so far, in order.
    std::vector<int> rows_asked() const {
        std::vector<int> rows;
        for (const PostedRequest& request : game.network.posted_to(get_planet_file)) {
            rows.push_back(std::stoi(request.field(id_field)));
        }
        return rows;
    }

    // Sets the menu state directly instead of clicking. The carrier is dismissed so that it does
    // not go on waiting for a row, and the frame run here lets it send the menu's own request
    // before the test looks.
    void open_players_menu(OnlineTab tab) {
        game.world().menus.overlay = Overlay::players_menu;
        game.world().menus.tab = tab;
        dismiss_carrier(game.world().sector);
        game.run();
    }

    /// Runs until the sweep has merged this row once more.
    void sweep_past(Row row) {
        // The sweep may still stand just past the row from an earlier call, and the second wait
        // would then end at once without a new merge. So it must first move on, and then come
        // round again. The row must not be the last one, as the sweep goes from there to 0 and
        // never stands at row + 1. A failed ASSERT ends only this helper; the calling test runs
        // on.
        ASSERT_TRUE(game.run_until([&] { return sector().sweep_row != row + 1; }, 2));
        ASSERT_TRUE(game.run_until([&] { return sector().sweep_row == row + 1; }, 2 * row_count));
    }

    void close_players_menu() {
        game.world().menus.overlay = Overlay::none;
        dismiss_carrier(game.world().sector);
        game.run();
    }

    std::ostringstream log;
    FollowingClock sector_clock;  // The game's, whose stamps it holds back when they lie ahead.
    std::shared_ptr<Sector> shared_sector = std::make_shared<Sector>(":memory:", "5050", log, sector_clock);
    EmbeddedSector door{shared_sector};
    TestGame game{{.sector = &door}};
};

TEST_F(Sweep, AsksForEveryRowInTurnAndLoadsOnceAt497) {
    EXPECT_FALSE(game.pictures_of(loading_image).empty());
    ASSERT_TRUE(game.run_until([&] { return sector().sector_loaded; }, 600));
    EXPECT_EQ(sector().sweep_row, loaded_row);
    const std::vector<int> asked = rows_asked();
    ASSERT_EQ(asked.size(), 498u) << "one request for each of rows 0 to 496, and one for 497";
    for (std::size_t at = 0; at < asked.size(); ++at) EXPECT_EQ(asked[at], static_cast<int>(at));
    game.run();
    EXPECT_TRUE(game.pictures_of(loading_image).empty());

    ASSERT_TRUE(game.run_until([&] { return sector().sweep_row == 498; }, 10));
    // Past row 497 the flag is set again within one frame and the sweep moves to the last row, so
    // no second loading lap is needed.
    sector().sector_loaded = false;  // As when the player hands his attack over.
    game.run();
    EXPECT_TRUE(sector().sector_loaded);
    EXPECT_EQ(sector().sweep_row, last_row);

    ASSERT_TRUE(game.run_until([&] { return sector().sweep_row == 1; }, 10));
    EXPECT_EQ(rows_asked().back(), 1) << "after row 499 the sweep starts again at 0";
}

TEST_F(Sweep, NeverTakesTheHomePlanetFromTheSector) {
    const Planet home = game.home();
    const Fleet ships{{7, 7}};
    set_fleet(home.ships(), ships);
    // The 500 ships and the foreign owner would show at once if the record were merged. Starting
    // at the last row takes the sweep round the end of the grid in a few frames instead of a whole
    // lap.
    PlanetRecord stranger{.id = home_row, .date = 9e9, .ships = {500}, .owner = PlayerId{777}};
    game.world().requests.update_planet(stranger);
    sector().sweep_row = last_row;
    dismiss_carrier(game.world().sector);
    ASSERT_TRUE(game.run_until([&] { return sector().sweep_row == 1; }, 10));
    EXPECT_EQ(values_of(home.ships()), ships.values);
    EXPECT_EQ(home.owner(), game.player());
}

TEST_F(Sweep, AfterAFailureItAsksAgainByItselfAfterAPauseThatGrowsUntilAnAnswerComes) {
    game.world().server.base = "https://sector.example";
    game.network.is_cut = true;
    dismiss_carrier(game.world().sector);
    game.run();
    const Row waiting_at = sector().sweep_row;
    const Row economy_at = game.world().economy.pass_row;
    // The frame just run sent the request that fails, so the last one recorded is the first of the
    // series for the waiting row.
    const std::size_t first_asked = rows_asked().size() - 1;

    // The frames from each request for the row to the next.
    const auto pauses_within = [&](int frames) {
        // Counts frames since the previous request, or since the call for the first entry. Frames
        // after the last request are left out, so a pause still running does not appear.
        std::vector<int> pauses;
        std::size_t asked = rows_asked().size();
        for (int frame = 1, since = 0; frame <= frames; ++frame) {
            game.run();
            ++since;
            if (rows_asked().size() == asked) continue;
            asked = rows_asked().size();
            pauses.push_back(std::exchange(since, 0));
        }
        return pauses;
    };
    const int second = frames_per_second;
    // The pause doubles from 1 second to 32 and stays there. The seven pauses add up to 95
    // seconds, and the last ends on the last frame run, which still counts.
    const int frames = (1 + 2 + 4 + 8 + 16 + 32 + 32) * second;
    EXPECT_THAT(pauses_within(frames), testing::ElementsAre(second, 2 * second, 4 * second, 8 * second, 16 * second,
                                                            32 * second, 32 * second));
    EXPECT_EQ(sector().sweep_row, waiting_at);
    for (std::size_t at = first_asked; at < rows_asked().size(); ++at) EXPECT_EQ(rows_asked()[at], waiting_at);
    EXPECT_EQ(game.world().economy.pass_row, (economy_at + frames) % row_count) << "one row a frame, as ever";

    open_players_menu(OnlineTab::scores);
    game.run(2 * second);
    EXPECT_TRUE(game.shows_text(text_no_connection)) << "also after the list has been asked for again";
    close_players_menu();

    // The sector comes back in the middle of the longest pause, and the sweep goes on by itself.
    pauses_within(16 * second);
    game.network.is_cut = false;
    // The index of the first request sent after the connection is back, which must be for the row
    // that failed and not for the one after it.
    const std::size_t asked_when_back = rows_asked().size();
    ASSERT_TRUE(game.run_until([&] { return sector().sweep_row > waiting_at + 15; }, 32 * second));
    EXPECT_EQ(rows_asked().at(asked_when_back), waiting_at) << "the row that failed is asked for again";

    // Once an answer has come, the next failure is asked again after the shortest pause.
    game.network.is_cut = true;
    // The sweep is running freely, so its next request goes out in the first frame and fails.
    // Pauses of 1 and 2 seconds follow; the next, of 4, would end after these four seconds. Had
    // the pause not been reset, it would begin at 32.
    EXPECT_THAT(pauses_within(4 * second), testing::ElementsAre(1, second, 2 * second));
}

TEST_F(Sweep, ThePlayersMenuHoldsTheSweepUntilItClosesItselfAfter4000Frames) {
    game.run(50);
    open_players_menu(OnlineTab::global_chat);
    const Row held_at = sector().sweep_row;
    const std::size_t asked = rows_asked().size();
    EXPECT_EQ(game.network.posted_to(chat_file).back().field(channel_field), "1");

    // Opening the menu has already run one frame, so this makes 3996 with the menu open, and the
    // five below pass the limit of 4000.
    game.run(3995);
    EXPECT_EQ(game.world().menus.overlay, Overlay::players_menu);
    EXPECT_EQ(sector().sweep_row, held_at);
    EXPECT_EQ(rows_asked().size(), asked);
    game.run(5);
    EXPECT_EQ(game.world().menus.overlay, Overlay::none);
    EXPECT_EQ(game.world().notifications.queue.back(), (Notification{" ", InfoKind::players_menu_closed, home_row}));
    game.run(5);
    // The request at this index is the first after the menu has closed: the sweep takes up the row
    // it was held at and skips none.
    EXPECT_EQ(rows_asked().at(asked), held_at);
    EXPECT_GT(sector().sweep_row, held_at);
}

TEST_F(Sweep, AListAskedForWhenTheMenuIsForcedShutNeverReachesTheMerge) {
    game.network.one_way_frames = 5;
    open_players_menu(OnlineTab::scores);
    const Row held_at = sector().sweep_row;
    game.world().menus.overlay = Overlay::none;  // As when the view changes under it.
    game.run(30);
    // The carrier is not dismissed here, so the answer to the list is still on its way when the
    // sweep goes on. With five frames each way, the 30 frames hold three row requests, and the
    // first must be for the held row. Had the list's answer been taken for that row's, the sweep
    // would have gone on to the next.
    EXPECT_EQ(rows_asked().at(rows_asked().size() - 3), held_at);
    EXPECT_GT(sector().sweep_row, held_at);
}

TEST_F(Sweep, TheMemberListGoesBackToTheGuildChatOnceItsTabIsLeft) {
    game.world().menus.guild_panel = GuildPanel::members;
    // The scores tab is open from the start, so the member list is already out of sight. Its
    // request still goes out in this frame while the panel falls back to the chat; the carrier
    // awaits the scores only from the next frame.
    open_players_menu(OnlineTab::scores);
    EXPECT_TRUE(game.network.posted.back().goes_to(guild_members_file)) << "the last request is awaited";
    EXPECT_EQ(game.world().menus.guild_panel, GuildPanel::guild_chat);
    game.run();
    EXPECT_EQ(carrier().awaited, Awaited::scores);
}

TEST_F(Sweep, AnAnswerToARowWrittenMeanwhileIsAskedForAgainAFewTimesAtMost) {
    game.network.one_way_frames = 3;
    sector().sector_loaded = true;
    const Row row = 30;
    sector().sweep_row = row;
    dismiss_carrier(game.world().sector);
    game.run();
    const Planet planet = bare_planet(game, row, game.player(), {{40}});
    write_row(game.world().row_post(), planet);  // Sent after the request, so its answer knows nothing of it.
    ASSERT_TRUE(game.run_until([&] { return sector().sweep_row != row; }, 30));
    std::vector<int> asked = rows_asked();
    // The first answer left the sector before the write and is thrown away, and the second is
    // merged. The 40 ships checked below would be lost if the outdated copy were taken.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), row), 2);
    EXPECT_EQ(planet.ships(ShipType::type_i), 40);

    // A long battle writes its row at every ship lost: the sweep leaves such a row for its next lap.
    const Row battle_row = row + 1;
    const Planet battle = bare_planet(game, battle_row, game.player(), {{40}});
    // A write in every frame makes each answer outdated on arrival, so only the limit of
    // most_outdated_answers can move the sweep on. The bound of 100 frames keeps the loop from
    // running forever if it does not.
    for (int frame = 0; frame < 100 && sector().sweep_row == battle_row; ++frame) {
        write_row(game.world().row_post(), battle);
        game.run();
    }
    EXPECT_EQ(sector().sweep_row, battle_row + 1);
    asked = rows_asked();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), battle_row), most_outdated_answers);
}

/// Where a row's stamp from a clock far ahead comes from.
enum class StampAhead { in_an_answer, in_the_save };

// Joins the fixture with a parameter, so the test below runs once for each way in which such a
// stamp can reach the row.
class StampsAhead : public Sweep, public testing::WithParamInterface<StampAhead> {};

TEST_P(StampsAhead, AreBroughtBackSoThatTheNextHonestRecordIsTaken) {
    constexpr Row row = 30;
    constexpr PlayerId stranger{4242};
    constexpr double far_ahead = 1e15;
    constexpr double far_off = 100'000;  // No attack comes in the meantime.
    if (GetParam() == StampAhead::in_an_answer) {
        game.world().requests.update_planet({.id = row,
                                             .attack_countdown = far_off,
                                             .date = far_ahead,
                                             .ships = {5},
                                             .owner = stranger,
                                             .owner_name = "Mal"});
        sweep_past(row);
    } else {
        bare_planet(game, row, stranger, {{5}}).date() = far_ahead;
        // Closing and opening the game sends the row through the save, and the stamp must be cut
        // back when it is loaded.
        game.close_for(1);
    }
    EXPECT_EQ(game.planet(row).owner(), stranger);
    EXPECT_LE(game.planet(row).date(), stamp_within_allowance(far_ahead, game.clock));

    // The row's stamp may still lie ahead by the whole allowance. After this wait an honest stamp
    // of the present is later, even when rounded down. A row left at 1e15 would turn down every
    // honest record.
    game.clock.advance(stamp_allowance_seconds + 2);
    const PlanetRecord honest{.id = row,
                              .attack_countdown = far_off,
                              .date = std::floor(stamp_now(game.clock)),
                              .ships = {9},
                              .owner = rival,
                              .owner_name = "Ada"};
    game.world().requests.update_planet(honest);
    sweep_past(row);
    EXPECT_EQ(game.planet(row).owner(), rival);
    EXPECT_EQ(game.planet(row).owner_name(), "Ada");
    EXPECT_EQ(game.planet(row).date(), honest.date);
}

TEST_F(Sweep, ARecordAheadWithinTheSectorsAllowanceIsTakenOnce) {
    constexpr Row row = 30;
    constexpr double three_minutes = 180;
    const PlanetRecord ahead{
        .id = row,
        .attack_countdown = 100'000,
        .attacker = dominion,
        .date = std::floor(stamp_now(game.clock) + three_minutes / seconds_per_day * stamps_per_day),
        .resources = 9000,
        .ships = {5},
        .owner = rival,
        .owner_name = "Ada"};
    game.world().requests.update_planet(ahead);
    sweep_past(row);
    ASSERT_EQ(game.planet(row).owner(), rival);
    ASSERT_EQ(game.planet(row).resources(), 9000);

    // What this game has seen happen there since; the sector's copy is still the same record, ahead of the clock.
    const Planet planet = game.planet(row);
    planet.set_owner(xahor);
    fill(planet.stocks(), 50);
    // The sector's record still lies ahead of the clock, so comparing it with the present would
    // make it look new on every lap. It must be recognised as the one already taken, or the
    // changes made above would be lost.
    for (int lap = 0; lap < 2; ++lap) sweep_past(row);
    EXPECT_EQ(planet.owner(), xahor);
    EXPECT_EQ(planet.resources(), 9 * 50);

    PlanetRecord next = ahead;
    next.date += 1;
    next.resources = 1800;
    game.world().requests.update_planet(next);
    sweep_past(row);
    EXPECT_EQ(planet.owner(), rival) << "a record stamped later is newer, however far ahead";
    EXPECT_EQ(planet.resources(), 1800);

    // This game takes the planet and writes it with its own stamp; then the rival's game, whose clock runs ahead,
    // writes its copy again under the stamp that it has held all along.
    planet.set_owner(game.player());
    // The renewed stamp comes from this game's clock and replaces the one taken over with the
    // rival's record. The same record, sent again under its old date, therefore counts as newer
    // and is taken a second time.
    send_row(game.world().row_post(), planet, Stamp::renew);
    next.resources = 4500;
    game.world().requests.update_planet(next);
    sweep_past(row);
    EXPECT_EQ(planet.owner(), rival) << "the row no longer holds the copy that its date was once cut from";
    EXPECT_EQ(planet.resources(), 4500);
}

INSTANTIATE_TEST_SUITE_P(Sweep, StampsAhead, testing::Values(StampAhead::in_an_answer, StampAhead::in_the_save),
                         [](const auto& info) {
                             // GoogleTest would otherwise number the two cases; names in a suite
                             // must be unique and made of letters, digits and underscores.
                             return info.param == StampAhead::in_an_answer ? "InAnAnswer" : "InTheSave";
                         });

}  // namespace
}  // namespace suns

namespace suns {
namespace {

TEST(GamesSignIn, TakesOnlyTheAnswerThatNamesThePlayer) {
    TestGame game;
    EXPECT_EQ(game.games_service.sign_ins, 1);
    const GamesSignIn& sign_in = game.game().room.games_sign_in;
    EXPECT_EQ(sign_in.player_name, "Anon");
    EXPECT_EQ(sign_in.player_id, -1);

    // One answer has another id and one leaves its id out. Both carry a name and an account, which
    // must not be enough.
    game.games_service.answers = {{.id = 7, .name = "Eve", .account_id = 5}, {.name = "Mal", .account_id = 6}};
    game.run();
    EXPECT_EQ(sign_in.player_name, "Anon");
    game.games_service.answers = {{.id = signed_in_answer, .name = "Ada", .account_id = 1234}};
    game.run();
    EXPECT_EQ(sign_in.player_name, "Ada");
    EXPECT_EQ(sign_in.player_id, 1234);
    EXPECT_NE(game.log.str().find("GOOGLE SERVICES: User Ada with ID 1234 has logged in"), std::string::npos);
}

TEST(SweepAnswers, NoAnswerHarmsTheGrid) {
    TestGame game;
    World& world = game.world();
    std::string thousands;
    // Five thousand records for the same row in a single answer, where the sweep expects one.
    for (int record = 0; record < 5000; ++record) thousands += "30x-1-1$2-3-4-5-6|";
    // These mix numbers too large for a double, infinities and NaN, a field of 100,000 separators,
    // a row number beyond any integer type, records without content and bytes that are not valid
    // UTF-8.
    const std::string answers[] = {
        "31x-1e308-inf$nan$-1$9e99-" + std::string(30, '9') + "-nan-1e400-7-8-9-10-11-12-13-1e20-1e20-%FF\xC3-x-y-z|",
        "32x-5-" + std::string(100000, '$') + "|",
        "9999999999999999999x-1-2|",
        "-------|||||",
        "33x-1-1$1$1$1$1$1$1$1-6-0-5-1-1-1-1-1-1-1-1-1-6-\xFF\xFE\xFD-1-1-1-1-\xE2\x82-44|",
        thousands,
    };
    for (const std::string& answer : answers) {
        const Row row = std::atoi(answer.c_str());
        // The sweep is put on the row that the answer names, so that the answer is not turned down
        // merely for its id. Where no usable row is named, it stands on row 40.
        world.sector.sweep_row = row > 0 && row < row_count ? row : 40;
        // The dismissed carrier sends a new request in the next frame, and the text must be handed
        // in under that request's id. The frame after that reads it.
        world.sector.carrier_dismissed = true;
        game.run();
        game.network.answer(game.game().carrier->awaited_request, answer);
        game.run();
        EXPECT_NE(world.sector.sweep_row, row) << "the sweep moves on";
    }
    for (Row row = 0; row < row_count; ++row) {
        for (int cell = 0; cell < column::count; ++cell) ASSERT_TRUE(std::isfinite(world.grid[row].cell(cell)));
    }
    EXPECT_LE(world.grid[31].attack_countdown(), largest_number);
    // The guild stands at the end of the record, behind the broken bytes, so this shows that the
    // fields after them are still read in their places.
    EXPECT_EQ(world.grid[33].guild(), PlayerId{44});
}

TEST(SweepAnswers, AFieldLeftOutIsClearedNotTakenFromTheRecordBefore) {
    // A full record is read first, so that there is a guild that could be carried over into the
    // short record below.
    EXPECT_EQ(read_planet_record("25x-1-0-2-3-4-5-6-7-8-9-10-11-12-13-777-Ada-1-2-3-4-Oaks-777|")->guild,
              PlayerId{777});
    const std::optional<PlanetRecord> bare = read_planet_record("26x-1-0-2-3|");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->guild_name, "0");
    EXPECT_EQ(bare->guild, no_player);
    EXPECT_EQ(read_planet_record("27x-1-0-2-3-4-5-6-7-8-9-10-11-12-13-777-idname|")->owner_name, "idname")
        << "an owner may have a name that reads like a header word";
}

TEST_F(Sweep, APlanetOnViewShowsTheWorkOfItsCatchUpInTheMenu) {
    constexpr Row colony_row = 25;
    game.world().sector.sector_loaded = true;
    const Planet colony = bare_planet(game, colony_row, game.player(), {{10}});
    colony.defence_gauge() = 20;
    fill(colony.stocks(), 1e8);  // A pass works the planet's resources out of its stocks.
    // Brings the planet's resources in line with the stocks just filled, before the row is sent
    // with them.
    recount_holdings(colony);
    send_row(game.world().row_post(), colony, Stamp::renew);
    game.clock.advance(120);  // The record is two minutes old when the sweep comes back to it.
    game.look_at(colony_row);
    // Cleared so that a flash seen below can only come from the frames of the sweep.
    game.world().menus.flashes = {};

    sweep_past(colony_row);
    EXPECT_EQ(colony.zone_built(1), 1);
    EXPECT_EQ(game.world().menus.flash(StatKind::defence).color, colors::green);
    // The wait ends in the frame that merged the row, so the flash still has all its ten frames.
    EXPECT_EQ(game.world().menus.flash(StatKind::defence).frames_left, 10);
}

}  // namespace
}  // namespace suns
