/*
 * Checks the exact text that leaves for the sector, using an Http double that records each post
 * and never answers. One helper calls the request methods with fixed values, and the tests compare
 * what was recorded with the posting switch on and off. A further test sends unsound numbers and
 * separators and looks at single fields of the body.
 */
#include "protocol/requests.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "support/records.h"

namespace suns {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps each request as "file body".
struct RecordingHttp final : Http {
    RequestId post(std::string url, std::string form_body) override {
        constexpr std::string_view folder = "https://sector.example/OnlineHighscores/";
        EXPECT_THAT(url, testing::StartsWith(std::string(folder)));
        posted.push_back(url.substr(folder.size()) + " " + form_body);
        // Ids are the running count of posts, starting at 1, so a test can tell from an id how
        // many requests went out before it.
        return RequestId{posted.size()};
    }
    std::optional<HttpAnswer> poll() override { return std::nullopt; }
    void finish() override {}

    std::vector<std::string> posted;
};

struct RequestsTest : testing::Test {
    void post_one_of_each() {
        requests.send_message("a&b=c+d%", PlayerId{8}, 2081300000.7, PlayerId{7}, "", "Zoé", ChatChannel::private_chat);
        requests.get_chat(PlayerId{7}, ChatChannel::guild_chat);
        requests.destroy_message(2081300000, PlayerId{7});
        // This name encodes to base64 text with a slash and equals signs, so the body shows that
        // base64 is URL-encoded in its turn.
        requests.send_score("???a", 0, PlayerId{7});
        requests.update_score({"Ann", 12.5, PlayerId{7}, 1, 2, 3, 4.25, "Red Suns", PlayerId{9}, 5});
        // The values 1 to 5 select display, displayress, displayship, displayscience and
        // displaydef, in that order.
        for (const int sort : {1, 2, 3, 4, 5}) requests.get_scores(static_cast<ScoreSort>(sort), PlayerId{7}, 10);
        requests.get_guild_members(PlayerId{9});
        requests.send_guild_invitation("Red", PlayerId{9}, PlayerId{8});
        requests.send_banishment(PlayerId{8});
        requests.get_planet(499);
        requests.send_ships({1, 2, 3, 4, 5, 6, 7}, 12);
        // Fractions, which go as whole numbers but in the fleet.
        PlanetRecord planet = full_planet_record();
        planet.attack_countdown += 0.9;
        planet.date += 0.5;
        planet.resources += 0.9;
        planet.ships[6] += 0.5;
        planet.research += 0.5;
        planet.defence += 0.5;
        planet.gauges[0] += 0.5;
        // Tells cutting from rounding: 39.5 must go out as 39, whereas rounding would give 40.
        planet.gauges[3] -= 0.5;
        requests.update_planet(planet);
    }

    // Has to stay above `requests`, which is built from it: members are initialised in the order
    // of their declaration.
    RecordingHttp http;
    Requests requests{http, "https://sector.example/", "5050"};
};

// The bytes are spelled out here rather than through the names of the fields, so that a name changed by mistake, on
// which the game and the sector would still agree, fails this test.
TEST_F(RequestsTest, EveryBodyHasItsFieldsInTheWiresOrder) {
    post_one_of_each();
    // The order of the list is the order of the calls in the helper. In the guildkick body,
    // guildinvit is "0$0", a value that read_invitation() reads as no invitation.
    EXPECT_THAT(
        http.posted,
        ElementsAre(
            "addmessage.php id=2081300000&strd=a%26b%3Dc%2Bd%25&destid=8&dated=2081300000&envoyeurid=7"
            "&destname=&envoyeurname=Zo%C3%A9&type=2&hash=5050",
            "displaychat.php id=7&type=3&hash=5050", "destroymessage.php dated=2081300000&envoyeurid=7&hash=5050",
            "addscore.php name=Pz8%2FYQ%3D%3D&score=0&id=7&hash=5050",
            "update.php score=12.5&name=QW5u&id=7&ress=1&ship=2&science=3&def=4.25&guildname=Red%20Suns"
            "&guildid=9&grade=5&hash=5050",
            "display.php id=7&no_lines=10&hash=5050", "displayress.php id=7&no_lines=10&hash=5050",
            "displayship.php id=7&no_lines=10&hash=5050", "displayscience.php id=7&no_lines=10&hash=5050",
            "displaydef.php id=7&no_lines=10&hash=5050", "displayguild.php id=9&hash=5050",
            "guildinvit.php guildinvit=Red%249&id=8&hash=5050",
            "guildkick.php guildname=0&guildid=8&guildinvit=0%240&id=8&hash=5050", "getplanet.php id=499&hash=5050",
            "sendship.php typea=1&typeb=2&typec=3&typed=4&typee=5&typef=6&typeg=7&id=12&hash=5050",
            "updateplanet.php id=12&alarmatk=30&flotteatk=1%242.5%243%244%245%246%247%248&idatk=2"
            "&date=3000000000&ress=99&typea=11&typeb=12&typec=13&typed=14&typee=15&typef=16&typeg=17"
            "&science=20&def=21&idnow=7&idname=Ann&varress=10&varship=20&varscience=30&vardef=39"
            "&idguildname=Red&idguild=9&hash=5050"));
}

TEST_F(RequestsTest, WithTheSwitchOffOnlyListsAreAskedFor) {
    requests.posting = false;
    post_one_of_each();
    // Seven of the recorded files begin with "display": the chat, the five score lists and the
    // guild. getplanet.php also only asks, yet it is held back by the switch.
    EXPECT_THAT(http.posted, testing::AllOf(testing::SizeIs(7), testing::Each(testing::StartsWith("display"))));
    EXPECT_EQ(requests.get_planet(1), RequestId::none);
    // A list request still goes out and is the eighth post. The get_planet() call before it took
    // no number, as it never reached the Http.
    EXPECT_EQ(requests.get_guild_members(PlayerId{9}), RequestId{8});
}

TEST_F(RequestsTest, NoSeparatorAndNoUnsoundNumberLeaves) {
    // The numbers end up inside a range: negative ones, NaN and infinity go as 0, and 1e300 goes
    // as 1e15. -0.5 must not leave a minus sign, since a hyphen separates fields.
    requests.update_planet({.id = 1,
                            .attack_countdown = -0.5,
                            .attack_fleet = {-3, std::nan("")},
                            .resources = std::numeric_limits<double>::infinity(),
                            .ships = {1e300},
                            .owner_name = "-|$",
                            .guild_name = "-|$"});
    const std::string& body = http.posted.at(0);
    EXPECT_THAT(body, HasSubstr("&alarmatk=0&flotteatk=0%240%240%240%240%240%240%240&"));
    EXPECT_THAT(body, HasSubstr("&ress=0&typea=1000000000000000&"));
    EXPECT_THAT(body, HasSubstr("&idname=%E2%88%92%C2%A6%24&"));
    // The dollar sign is replaced in a guild name but kept in the owner's name above: an
    // invitation joins guild name and id with a dollar sign, as in "Red$9".
    EXPECT_THAT(body, HasSubstr("&idguildname=%E2%88%92%C2%A6%C2%A7&"));
}

}  // namespace
}  // namespace suns
