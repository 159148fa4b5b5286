#include "platform/desktop/curl_http.h"

#include <array>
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

/// Empty when the address cannot be read.
std::string host_of(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    return Owned<char, curl_free>(host).get();
}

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
        trust(ca_file);
    }

    ~Connection() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Sends as much of the request as can leave at once. False when it is out of time or has no proper address.
    bool start(const Request& request) {
        const std::string host = host_of(request.url);
        const long time_left = milliseconds_until(request.deadline);
        if (host.empty() || time_left <= 0) return false;

        const bool stays_here = is_loopback(host);
        set(CURLOPT_PROTOCOLS_STR, stays_here ? "http,https" : "https");
        set(CURLOPT_NOPROXY, stays_here ? "*" : nullptr);
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        set(CURLOPT_TIMEOUT_MS, time_left);
        received_.clear();
        if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) return false;
        move_on();
        return true;
    }

    /// Moves the transfer on, and gives its result once it is over.
    std::optional<std::string> result() {
        move_on();
        int messages_left = 0;
        const CURLMsg* end = curl_multi_info_read(multi_.get(), &messages_left);
        if (!end) return std::nullopt;

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool succeeded = end->data.result == CURLE_OK && status / 100 == 2;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return succeeded ? received_ : std::string(io_exception);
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
};

CurlHttp::CurlHttp(const std::string& ca_file, HttpLimits limits)
    : limits_(limits), connection_(std::make_unique<Connection>(ca_file, limits.longest_answer)) {}

CurlHttp::~CurlHttp() = default;

RequestId CurlHttp::post(std::string url, std::string form_body) {
    const RequestId id{++posted_};
    if (waiting_.size() >= limits_.most_waiting) {
        answers_.push_back({.id = id, .result = std::string(io_exception)});
        return id;
    }
    waiting_.push_back({id, std::move(url), std::move(form_body), steady_clock::now() + limits_.answer_wait});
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
    while (!waiting_.empty() && !connection_->start(waiting_.front())) {
        answers_.push_back({.id = waiting_.front().id, .result = std::string(io_exception)});
        waiting_.pop_front();
    }
}

bool CurlHttp::collect_answer() {
    if (waiting_.empty()) return false;
    std::optional<std::string> result = connection_->result();
    if (!result) return false;
    answers_.push_back({.id = waiting_.front().id, .result = std::move(*result)});
    waiting_.pop_front();
    start_next();
    return true;
}

void CurlHttp::work_until(Time end) {
    while (!waiting_.empty() && steady_clock::now() < end) {
        if (!collect_answer()) connection_->wait(end);
    }
}

}  // namespace suns
