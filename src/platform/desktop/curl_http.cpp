#include "platform/desktop/curl_http.h"

#include <array>
#include <ostream>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace suns {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A server nearby answers well within this, so a queue of requests leaves in one frame instead of one in each.
constexpr milliseconds backlog_time_per_frame{1};

template <typename Handle, auto release>
using Owned = std::unique_ptr<Handle, std::integral_constant<decltype(release), release>>;

long milliseconds_until(steady_clock::time_point end) {
    return std::chrono::ceil<milliseconds>(end - steady_clock::now()).count();
}

/// Empty when the address has no such part or cannot be read.
std::string part_of(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parts.get(), part, &text, 0) != CURLUE_OK) return {};
    return Owned<char, curl_free>(text).get();
}

std::string host_of(const std::string& url) { return part_of(url, CURLUPART_HOST); }

/// The scheme, host and port, without the path and without anybody's name and password.
std::string origin_of(const std::string& url) {
    const std::string host = host_of(url);
    if (host.empty()) return '"' + url + '"';
    const std::string port = part_of(url, CURLUPART_PORT);
    return part_of(url, CURLUPART_SCHEME) + "://" + host + (port.empty() ? "" : ":" + port);
}

/// The start of what a server said, fit for one line of a log whatever it sent.
std::string first_words(std::string_view text) {
    constexpr std::size_t most = 80;
    std::string words;
    for (const char letter : text.substr(0, std::min(text.find_first_of("\r\n"), most))) {
        words += letter >= ' ' && letter <= '~' ? letter : '?';
    }
    return words;
}

/// How a transfer ended.
struct Outcome {
    std::optional<std::string> answer;  ///< Nothing when it failed.
    std::string failure;                ///< Why, in the same words each time that it fails the same way.
    std::string details;                ///< What else the client or the server said of it.
};

bool is_loopback(const std::string& host) {
    std::array<unsigned char, 4> address{};
    if (inet_pton(AF_INET, host.c_str(), address.data()) == 1) return address[0] == 127;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

/// One transfer at a time, none of whose steps waits.
class CurlHttp::Connection {
public:
    Connection(const std::string& ca_file, std::size_t longest_answer) : longest_answer_(longest_answer) {
        if (!easy_ || !multi_) throw std::runtime_error("cannot start the HTTP client");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup that hangs.
        set(CURLOPT_WRITEFUNCTION, &Connection::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_ERRORBUFFER, error_.data());
        trust(ca_file);
    }

    ~Connection() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Sends as much of the request as can leave at once. Says why not when it is out of time or has no proper
    /// address; nothing when it is under way.
    std::string_view start(const Request& request) {
        const std::string host = host_of(request.url);
        const long time_left = milliseconds_until(request.deadline);
        if (host.empty()) return "its address cannot be read";
        if (time_left <= 0) return "its time ran out while it waited to be sent";

        const bool stays_here = is_loopback(host);
        set(CURLOPT_PROTOCOLS_STR, stays_here ? "http,https" : "https");
        set(CURLOPT_NOPROXY, stays_here ? "*" : nullptr);
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        set(CURLOPT_TIMEOUT_MS, time_left);
        received_.clear();
        error_.front() = '\0';
        if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) return "the transfer cannot begin";
        move_on();
        return {};
    }

    /// Moves the transfer on, and tells how it ended once it is over.
    std::optional<Outcome> result() {
        move_on();
        int messages_left = 0;
        const CURLMsg* end = curl_multi_info_read(multi_.get(), &messages_left);
        if (!end) return std::nullopt;

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        const CURLcode code = end->data.result;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        if (code != CURLE_OK) return Outcome{.failure = curl_easy_strerror(code), .details = error_.data()};
        if (status / 100 != 2) {
            return Outcome{.failure = "it answered " + std::to_string(status), .details = first_words(received_)};
        }
        return Outcome{.answer = received_};
    }

    /// Sleeps until the transfer can go on, or until `end`.
    void wait(Time end) {
        const long time_left = milliseconds_until(end);
        if (time_left > 0) curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(time_left), nullptr);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    void trust(const std::string& ca_file) {
        if (!ca_file.empty()) {
            set(CURLOPT_CAINFO, ca_file.c_str());
            set(CURLOPT_CAPATH, nullptr);
        } else if (curl_version_info(CURLVERSION_NOW)->capath) {
            // The system's folder is read one certificate at a time; its bundle would be parsed whole, in one frame.
            set(CURLOPT_CAINFO, nullptr);
        }
    }

    void move_on() {
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Connection& connection = *static_cast<Connection*>(self);
        if (connection.received_.size() + count > connection.longest_answer_) return CURL_WRITEFUNC_ERROR;
        connection.received_.append(bytes, count);
        return count;
    }

    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::size_t longest_answer_;
    std::string received_;
    std::array<char, CURL_ERROR_SIZE> error_{};
};

CurlHttp::CurlHttp(const std::string& ca_file, std::ostream& log, HttpLimits limits)
    : limits_(limits), log_(log), connection_(std::make_unique<Connection>(ca_file, limits.longest_answer)) {}

CurlHttp::~CurlHttp() = default;

RequestId CurlHttp::post(std::string url, std::string form_body) {
    Request request{RequestId{++posted_}, std::move(url), std::move(form_body),
                    steady_clock::now() + limits_.answer_wait};
    const RequestId id = request.id;
    if (waiting_.size() >= limits_.most_waiting) {
        fail(request, "too many requests were waiting");
        return id;
    }
    waiting_.push_back(std::move(request));
    if (waiting_.size() == 1) start_next();
    return id;
}

std::optional<HttpAnswer> CurlHttp::poll() {
    // Time is spent only on a server that has just answered, never on one that is silent.
    if (!handing_out_ && collect_answer()) work_until(steady_clock::now() + backlog_time_per_frame);

    handing_out_ = !answers_.empty();
    if (!handing_out_) return std::nullopt;
    HttpAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void CurlHttp::finish() { work_until(steady_clock::now() + limits_.finish_wait); }

void CurlHttp::start_next() {
    while (!waiting_.empty()) {
        const std::string_view refusal = connection_->start(waiting_.front());
        if (refusal.empty()) return;
        fail(waiting_.front(), refusal);
        waiting_.pop_front();
    }
}

bool CurlHttp::collect_answer() {
    if (waiting_.empty()) return false;
    std::optional<Outcome> outcome = connection_->result();
    if (!outcome) return false;
    note(waiting_.front(), outcome->failure, outcome->details);
    answers_.push_back({.id = waiting_.front().id, .result = outcome->answer.value_or(std::string(io_exception))});
    waiting_.pop_front();
    start_next();
    return true;
}

void CurlHttp::fail(const Request& request, std::string_view reason) {
    note(request, std::string(reason));
    answers_.push_back({.id = request.id, .result = std::string(io_exception)});
}

void CurlHttp::note(const Request& request, const std::string& failure, const std::string& details) {
    if (failure == failure_) return;
    failure_ = failure;
    log_ << "The server at " << origin_of(request.url);
    if (failure.empty()) {
        log_ << " answers again\n";
        return;
    }
    log_ << " cannot be reached: " << failure;
    if (!details.empty()) log_ << " (" << details << ')';
    log_ << '\n';
}

void CurlHttp::work_until(Time end) {
    while (!waiting_.empty() && steady_clock::now() < end) {
        if (!collect_answer()) connection_->wait(end);
    }
}

}  // namespace suns
