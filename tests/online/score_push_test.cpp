#include <gtest/gtest.h>

#include "protocol/wire_names.h"
#include "support/test_game.h"
#include "views/menu_frame.h"

// The player's score reaches the sector when he opens the highscores: once for each opening, and only once the
// economy has gone round every planet, so that what it sends is whole.

namespace suns {
namespace {

class ScorePush : public testing::Test {
protected:
    /// The cup button opens the players' menu on its highscores.
    void open_highscores() {
        game.click(players_menu_button_place(game.world().camera.room));
        ASSERT_EQ(game.world().menus.overlay, Overlay::players_menu);
        ASSERT_EQ(game.world().menus.tab, OnlineTab::scores);
    }

    std::size_t scores_sent() const { return game.network.posted_to(update_score_file).size(); }
    std::size_t lists_asked() const { return game.network.posted_to(scores_file).size(); }

    TestGame game;
};

TEST_F(ScorePush, NoneIsSentBeforeTheEconomyHasPassedEveryPlanet) {
    open_highscores();
    EXPECT_EQ(lists_asked(), 1u);
    EXPECT_EQ(scores_sent(), 0u) << "the score of a cycle not yet whole would be sent";
}

TEST_F(ScorePush, ASectorThatFailsIsAskedForTheListAgainButNotSentTheScoreAgain) {
    game.run(row_count);
    game.network.is_cut = true;
    open_highscores();
    ASSERT_EQ(scores_sent(), 1u);

    game.run(4 * frames_per_second);  // Asked again after 1 s and after 2 s more.
    EXPECT_EQ(lists_asked(), 3u);
    EXPECT_EQ(scores_sent(), 1u);
}

}  // namespace
}  // namespace suns
