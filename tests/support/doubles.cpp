/*
 * Stands in for the window, games service, audio and network: queues filled beforehand give the
 * answers, and records keep what was asked. TestNetwork can also carry requests to a sector and
 * back, through one queue each way whose entries have a frame at which they are due.
 */
#include "support/doubles.h"

#include <climits>

#include "platform/text.h"

namespace suns {
namespace {

template <class T>
std::optional<T> take_first(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

std::optional<InputEvent> ScriptedWindow::poll() { return take_first(events); }
std::optional<GamesAnswer> ScriptedGamesService::poll() { return take_first(answers); }

// Sounds are told apart by address, so a copy of a sound has a record of its own.
void RecordingAudio::play(const Sound& sound, int, Looping) {
    ++records_[&sound].plays;
    records_[&sound].is_playing = true;
}

RecordingAudio::Record RecordingAudio::of(const Sound& sound) const {
    const auto found = records_.find(&sound);
    return found != records_.end() ? found->second : Record{};
}

std::string PostedRequest::field(std::string_view name) const {
    for (const std::string_view pair : string_split("&", body, EmptyPieces::drop)) {
        const std::size_t equals = pair.find('=');
        // The first field of that name wins; a value that cannot be decoded throws.
        if (pair.substr(0, equals) == name) return url_decode(pair.substr(equals + 1)).value();
    }
    return "";
}

bool PostedRequest::goes_to(std::string_view file) const {
    // The file must be the whole last part of the path: "chat.php" does not match
    // "/displaychat.php".
    return url.ends_with(file) && url.substr(0, url.size() - file.size()).ends_with('/');
}

RequestId TestNetwork::post(std::string url, std::string form_body) {
    const PostedRequest request{RequestId{++last_id_}, std::move(url), std::move(form_body)};
    if (records) posted.push_back(request);
    // A cut connection answers with the error at once and the sector sees nothing. With neither a
    // cut nor a sector, the request waits for the test to call answer().
    if (is_cut) {
        answer(request.id, std::string(io_exception));
    } else if (sector) {
        outward_.push_back({frame_ + one_way_frames, request});
        // With one_way_frames at 0 the request reaches the sector before post() returns.
        deliver(frame_);
    }
    return request.id;
}

std::optional<HttpAnswer> TestNetwork::poll() {
    deliver(frame_);
    // Only the front is looked at, so an answer not yet due holds back those behind it.
    if (homeward_.empty() || homeward_.front().due > frame_) return std::nullopt;
    return take_first(homeward_)->cargo;
}

// Hands every request under way to the sector now, whatever its frame; the answers still take
// their one_way_frames home.
void TestNetwork::finish() { deliver(LONG_MAX); }

void TestNetwork::answer(RequestId id, std::string text) { homeward_.push_back({frame_, {id, 0, std::move(text)}}); }

std::vector<PostedRequest> TestNetwork::posted_to(std::string_view file) const {
    std::vector<PostedRequest> requests;
    for (const PostedRequest& request : posted) {
        if (request.goes_to(file)) requests.push_back(request);
    }
    return requests;
}

void TestNetwork::deliver(long until_frame) {
    // The entry is removed only after the loop's body, which still refers to it.
    for (; !outward_.empty() && outward_.front().due <= until_frame; outward_.pop_front()) {
        const PostedRequest& request = outward_.front().cargo;
        sector->post(request.url, request.body);
        // The sector's answer is taken right after the post, so it must be there at once; value()
        // throws if it is not.
        homeward_.push_back({frame_ + one_way_frames, {request.id, 0, sector->poll().value().result}});
    }
}

}  // namespace suns
