/*
 * Runs CurlHttp against a real web server on the loopback address, and against a listener that
 * gives no answer. The server's reply numbers each request, so an echoed text tells both what
 * arrived and as which one. Failures of all the kinds tried come back as the one answer
 * io_exception, under the id that post returned.
 */
#include "platform/desktop/curl_http.h"

#include <atomic>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "server/web/web_server.h"
#include "support/http_wait.h"

namespace suns {
namespace {

using namespace std::chrono_literals;

struct CurlHttpTest : testing::Test {
    /// Counts the requests, and answers as the path says.
    Reply reply(std::string_view path, std::string_view body) {
        // The number is taken once, so it stays this request's own even if another arrives
        // meanwhile.
        const int count = ++served;
        if (path == "/status") return {static_cast<HttpStatus>(parse_number(body).value()), "text"};
        if (path == "/bytes") return {.text = std::string(static_cast<std::size_t>(parse_number(body).value()), 'x')};
        return {.text = std::to_string(count) + ":" + std::string(body)};
    }

    std::string ask(const std::string& url, const std::string& body) {
        return await_answer(http, http.post(url, body));
    }

    // The server's handler uses the counter and echo needs the server's address, hence this order.
    // Port 0 lets the system pick a free one.
    std::atomic<int> served = 0;
    WebServer server{{.listen = "127.0.0.1:0"}, [this](auto, auto path, auto body, auto) { return reply(path, body); }};
    Listener silent{"127.0.0.1:0"};
    std::string echo = server.base() + "/echo";
    std::ostringstream log;
    CurlHttp http{"", log};
};

TEST_F(CurlHttpTest, RequestsArriveInTheOrderPostedAndLeaveAtTheEnd) {
    // The long wait gives finish() time to send all fifty; their answers can still be polled after
    // it.
    CurlHttp patient("", log, {.finish_wait = 30s});
    std::vector<RequestId> ids;
    for (int count = 1; count <= 50; ++count) ids.push_back(patient.post(echo, "n=" + std::to_string(count)));
    patient.finish();
    ASSERT_EQ(served, 50);
    for (int count = 1; count <= 50; ++count) {
        const HttpAnswer answer = patient.poll().value();
        EXPECT_EQ(answer.id, ids[count - 1]);
        EXPECT_EQ(answer.result, std::to_string(count) + ":n=" + std::to_string(count));
    }
}

TEST_F(CurlHttpTest, AFailureAnswersIOExceptionAndTheNextRequestWorks) {
    // The listener is gone at the end of this statement, which leaves an address where nobody
    // answers.
    const std::string closed_port = "http://" + Listener("127.0.0.1:0").address();
    const std::pair<std::string, std::string> failures[] = {
        {server.base() + "/status", "500"},
        {server.base() + "/status", "404"},
        {server.base() + "/status", "302"},
        {server.base() + "/bytes", "1048577"},
        {closed_port, ""},
        {"no address", ""},
        {"file://localhost/etc/hostname", ""},
    };
    for (const auto& [url, body] : failures) EXPECT_EQ(ask(url, body), io_exception) << url << ' ' << body;
    // Exactly 1048576 bytes still pass, while one more failed above.
    EXPECT_EQ(ask(server.base() + "/bytes", "1048576").size(), 1048576);
}

TEST_F(CurlHttpTest, PlainHttpGoesOnlyToALoopbackAddress) {
    // 0.0.0.0 leads to this very server, but is no loopback address.
    EXPECT_EQ(ask(replace_all(echo, "127.0.0.1", "0.0.0.0"), "a"), io_exception);
    EXPECT_EQ(ask(replace_all(echo, "127.0.0.1", "127.0.0.1@0.0.0.0"), "b"), io_exception);
    // The count of 1 proves that neither request before it reached the server.
    EXPECT_EQ(ask(replace_all(echo, "127.0.0.1", "localhost"), "c"), "1:c");
}

TEST_F(CurlHttpTest, ASilentServerRunsOutOfTime) {
    CurlHttp impatient("", log, {.answer_wait = 50ms});
    impatient.post("http://" + silent.address(), "");
    // The second request has to wait out the first and must then fail in its turn.
    EXPECT_EQ(await_answer(impatient, impatient.post("http://" + silent.address(), "")), io_exception);
}

TEST_F(CurlHttpTest, ASilentServerHoldsUpNeitherAFrameNorTheEnd) {
    CurlHttp cramped("", log, {.answer_wait = 60s, .finish_wait = 20ms, .most_waiting = 2});
    cramped.post("http://" + silent.address(), "");
    cramped.post(echo, "");
    // The silent request and the one behind it fill the two places, so the third is refused at
    // once, long before the 60 seconds are over.
    const RequestId one_too_many = cramped.post(echo, "");
    EXPECT_EQ(await_answer(cramped, one_too_many), io_exception);
    cramped.finish();
    // The two requests given up at the end leave no answer, and the count of 0 shows that the
    // second was never sent past the silent one.
    EXPECT_FALSE(cramped.poll());
    EXPECT_FALSE(cramped.poll());
    EXPECT_EQ(served, 0);
}

}  // namespace
}  // namespace suns
