#include "server/web/request_reader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace suns {
namespace {

using namespace std::string_literals;

constexpr std::string_view start = "POST /OnlineHighscores/getplanet.php HTTP/1.1\r\nHost: sector\r\n";

/// The status that refuses a header, or 0 for one that is read, once it has all come.
int status_for(const std::string& header_lines, const std::string& body = "id=1&hash=5050") {
    RequestReader reader(100);
    reader.take(std::string(start) + header_lines + "\r\n" + body);
    const std::optional<Request> request = reader.next();
    if (reader.refusal()) return static_cast<int>(reader.refusal()->status);
    return request ? 0 : -1;
}

TEST(RequestReader, RefusesEveryLengthOrCodingThatCouldBeReadTwoWays) {
    const std::string chunks = "e\r\nid=1&hash=5050\r\n0\r\n\r\n";
    const struct {
        std::string lines;
        int status;
        std::string body = "id=1&hash=5050";
    } cases[] = {
        {"Content-Length: 14\r\n", 0},
        {"content-length:14\r\n", 0},
        {"Content-Length: 14\r\nContent-Length: 14\r\n", 0},
        {"Transfer-Encoding: chunked\r\n", 0, chunks},
        {"Transfer-Encoding: Chunked \r\n", 0, chunks},
        {"Content-Length: 14\r\nContent-Length: 15\r\n", 400},
        {"Content-Length: 14\r\nContent-Length: 014\r\n", 400},
        {"Content-Length: +14\r\n", 400},
        {"Content-Length: 14,14\r\n", 400},
        {"Content-Length: 0x0e\r\n", 400},
        {"Content-Length: -1\r\n", 400},
        {"Content-Length: 14\t\r\n", 400},
        {"Content-Length: 14 \r\n", 400},
        {"Content-Length: \r\n", 400},
        {"Content-Length: 18446744073709551630\r\n", 400},
        {"Content-Length: 14\0 99\r\n"s, 400},
        {"Content-Length : 14\r\n", 400},
        {"Content-Length: 1\r\n 4\r\n", 400},
        {"Content-Length: 24\r\nTransfer-Encoding: chunked\r\n", 400, chunks},
        {"Transfer-Encoding: gzip, chunked\r\n", 501, chunks},
        {"Transfer-Encoding: xchunked\r\n", 501, chunks},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", 501, chunks},
        {"Transfer-Encoding: chunked\r\n", 400, "+e\r\nid=1&hash=5050\r\n0\r\n\r\n"},
        {"Transfer-Encoding: chunked\r\n", 400, "e\r\nid=1&hash=5050XX\r\n0\r\n\r\n"},
        {"Content-Length: 14\nX-Other: 1\r\n", 400},
        {"Content-Length: 14\rX-Other: 1\r\n", 400},
    };
    for (const auto& [lines, status, body] : cases) EXPECT_EQ(status_for(lines, body), status) << lines;
}

TEST(RequestReader, RefusesARequestLineOrHeaderThatIsNotHttp) {
    for (const std::string& bytes :
         {"POST /x\0.php HTTP/1.1\r\n\r\n"s, "POST  /x HTTP/1.1\r\n\r\n"s, "POST /x HTTP/2.0\r\n\r\n"s,
          "POST /x\r\n\r\n"s, "POST /x HTTP/1.1\r\nNo colon\r\n\r\n"s, "POST /x HTTP/1.1\r\n: empty name\r\n\r\n"s,
          "POST /x HTTP/1.1\r\nX: " + std::string(RequestReader::longest_header, 'a') + "\r\n\r\n"}) {
        RequestReader reader(100);
        reader.take(bytes);
        EXPECT_FALSE(reader.next());
        ASSERT_TRUE(reader.refusal()) << bytes;
        EXPECT_EQ(reader.refusal()->status, HttpStatus::bad_request) << bytes;
    }
    RequestReader endless(100);
    endless.take("POST /x HTTP/1.1\r\nX: " + std::string(RequestReader::longest_header, 'a'));
    EXPECT_FALSE(endless.next());
    EXPECT_TRUE(endless.refusal());
}

TEST(RequestReader, ReadsPipelinedRequestsAlikeWhetherTheyComeWholeOrByteByByte) {
    const std::string stream =
        "POST /OnlineHighscores/getplanet.php?x=%00 HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"
        "POST /OnlineHighscores/getplanet.php%00.x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
        "2;name=value\r\nde\r\n1\r\nf\r\n0\r\nTrailer: t\r\n\r\n"
        "GET / HTTP/1.0\r\n\r\n"
        "POST / HTTP/1.1\r\nConnection: keep-alive, Close\r\nContent-Length: 10\r\n\r\n0123456789";
    const auto read = [&](std::size_t piece) {
        RequestReader reader(10);
        std::vector<std::string> seen;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.take(stream.substr(at, piece));
            while (std::optional<Request> request = reader.next()) {
                seen.push_back(
                    fmt::format("{} {} {} {}", request->method, request->path, request->body, request->keeps_alive));
            }
        }
        EXPECT_FALSE(reader.refusal());
        EXPECT_FALSE(reader.is_under_way());
        return seen;
    };
    const std::vector<std::string> whole = read(stream.size());
    EXPECT_THAT(whole, testing::ElementsAre("POST /OnlineHighscores/getplanet.php abc true",
                                            "POST /OnlineHighscores/getplanet.php%00.x def true", "GET /  false",
                                            "POST / 0123456789 false"));
    EXPECT_EQ(read(1), whole);
    EXPECT_EQ(read(7), whole);
}

TEST(RequestReader, RefusesAtOnceWhatItWouldOtherwiseWaitOnInVain) {
    const struct {
        std::string bytes;
        HttpStatus status;
    } cases[] = {
        {"POST / HTTP/1.1\nHost: sector\n", HttpStatus::bad_request},
        {"POST / HTTP/1.1\r\nHost: sector\nContent-Length: 2\r\n", HttpStatus::bad_request},
        {"POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", HttpStatus::content_too_large},
        {"POST / HTTP/1.1\r\nContent-Length: 999999999999999\r\n\r\n", HttpStatus::content_too_large},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nb\r\n", HttpStatus::content_too_large},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n5\r\n", HttpStatus::content_too_large},
    };
    for (const auto& [bytes, status] : cases) {
        RequestReader reader(10);
        reader.take(bytes);
        EXPECT_FALSE(reader.next());
        ASSERT_TRUE(reader.refusal()) << bytes;
        EXPECT_EQ(reader.refusal()->status, status) << bytes;
    }
    // Up to the longest, whether in one piece or in chunks, with bare line feeds in the body itself.
    RequestReader reader(10);
    reader.take(
        "POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\n\n12345678\n"
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n4\r\nghij\r\n0\r\n\r\n");
    EXPECT_EQ(reader.next().value().body, "\n12345678\n");
    EXPECT_EQ(reader.next().value().body, "abcdefghij");
    EXPECT_FALSE(reader.refusal());
}

TEST(RequestReader, TellsAClientThatAwaitsItToSendTheBody) {
    RequestReader reader(100);
    reader.take("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.awaits_go_ahead());
    EXPECT_FALSE(reader.awaits_go_ahead());
    reader.take("ok");
    EXPECT_EQ(reader.next().value().body, "ok");

    reader.take("POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.awaits_go_ahead());
}

}  // namespace
}  // namespace suns
