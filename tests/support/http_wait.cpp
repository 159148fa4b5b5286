/*
 * Sleeps a millisecond between rounds of polling, and after 30 seconds gives up and returns a
 * fixed text in place of the answer.
 */
#include "support/http_wait.h"

#include <chrono>
#include <thread>

namespace suns {

std::string await_answer(Http& http, RequestId id) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 30s; steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
        while (const std::optional<HttpAnswer> answer = http.poll()) {
            if (answer->id == id) return answer->result;
        }
    }
    return "no answer came";
}

}  // namespace suns
