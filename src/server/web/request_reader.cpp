/*
 * Turns the bytes gathered in pending_ into whole requests, resuming where it stopped whenever
 * more have come. The progress is kept in stage_: the header is parsed first and settles how the
 * body ends, then the body is either counted down from a known length or read chunk by chunk. A
 * step returns true once its part is complete, and false both when it needs more bytes and when it
 * has refused, so the caller must look at refusal() to tell the two apart. A refusal is final: no
 * request comes out after it.
 */
#include "server/web/request_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <strings.h>

namespace suns {
namespace {

constexpr std::string_view line_end = "\r\n";

/// The characters of a method or a header's name.
bool is_token(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
        return std::isalnum(c) != 0 || marks.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

/// A control character other than the tab, such as a NUL, a lone carriage return or a line feed.
bool has_control(std::string_view text) {
    // Taken as unsigned, so that bytes from 0x80 up do not turn negative and pass for control
    // characters.
    return std::ranges::any_of(text, [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

bool is_named(std::string_view text, std::string_view name) {
    return text.size() == name.size() && strncasecmp(text.data(), name.data(), name.size()) == 0;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The result is never empty: text without a separator is its own single part, and two separators
// in a row give an empty part, so "GET  /" makes three. The parts point into `text`, which must
// outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view between) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(between, at);
        // Without a further separator `end` is npos, and substr cuts the huge count down to what
        // remains.
        parts.push_back(text.substr(at, end - at));
        if (end == std::string_view::npos) return parts;
        at = end + between.size();
    }
}

/// Digits and nothing else, and few enough of them that the length is not absurd.
std::optional<std::size_t> length_in(std::string_view text) {
    // Fifteen digits fit in 64 bits, so the conversion below cannot overflow there.
    constexpr std::size_t most_digits = 15;
    if (text.empty() || text.size() > most_digits ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t length = 0;
    std::from_chars(text.data(), text.data() + text.size(), length);
    return length;
}

/// Whether a line feed in [from, to) of `text` comes without the carriage return before it.
bool has_bare_feed(std::string_view text, std::size_t from, std::size_t to) {
    // The byte before `from` is still looked at, so a line end split between two reads is not
    // taken for a bare feed.
    for (std::size_t feed = text.find('\n', from); feed < to; feed = text.find('\n', feed + 1)) {
        if (feed == 0 || text[feed - 1] != '\r') return true;
    }
    return false;
}

}  // namespace

bool RequestReader::refuse(HttpStatus status, std::string text) {
    refusal_ = Reply{status, std::move(text)};
    return false;
}

bool RequestReader::take_request_line(std::string_view line) {
    const std::vector<std::string_view> words = split(line, " ");
    if (words.size() != 3 || !is_token(words[0]) || words[1].empty())
        return refuse(HttpStatus::bad_request, "the request line is malformed");
    if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0")
        return refuse(HttpStatus::bad_request, "the HTTP version is not served");
    request_.method = words[0];
    request_.path = words[1].substr(0, words[1].find('?'));
    request_.keeps_alive = words[2] == "HTTP/1.1";
    return true;
}

bool RequestReader::read_header() {
    // The blank line may be split between reads, so the search steps back three bytes: after 100
    // searched bytes ending in "\r\n\r", it starts at 97 and finds the end once "\n" comes.
    const std::size_t end = pending_.find("\r\n\r\n", searched_ < 3 ? 0 : searched_ - 3);
    // A line that ends in a bare line feed is refused as soon as it comes, rather than waited on for an end that
    // such a client never sends.
    if (has_bare_feed(pending_, searched_, std::min(end, pending_.size())))
        return refuse(HttpStatus::bad_request, "a header line is malformed");
    if (end == std::string::npos) {
        searched_ = pending_.size();
        if (pending_.size() > longest_header) return refuse(HttpStatus::bad_request, "the header is too long");
        return false;
    }
    if (end > longest_header) return refuse(HttpStatus::bad_request, "the header is too long");
    // A copy, because the views cut from it below must survive the erasing of pending_, which
    // keeps only the body and whatever follows.
    const std::string header = pending_.substr(0, end);
    pending_.erase(0, end + 4);
    searched_ = 0;
    // The request line is checked here, since its path may otherwise hold any character but a
    // space; the other lines are checked one by one below.
    if (has_control(header.substr(0, header.find(line_end))) || header.find('\0') != std::string::npos)
        return refuse(HttpStatus::bad_request, "the header holds a control character");

    const std::vector<std::string_view> lines = split(header, line_end);
    if (!take_request_line(lines[0])) return false;
    // Must be read before the loop, where a Connection header may change keeps_alive and it no
    // longer tells the version.
    const bool is_version_1_1 = request_.keeps_alive;

    std::optional<std::string_view> length;
    std::optional<std::string_view> coding;
    bool expects_go_ahead = false;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const std::string_view line = lines[at];
        const std::size_t colon = line.find(':');
        // A space before the colon, or a line folded onto the last, makes a name that some readers take for
        // another header's.
        if (colon == std::string_view::npos || !is_token(line.substr(0, colon)) || has_control(line))
            return refuse(HttpStatus::bad_request, "a header line is malformed");
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 1);
        if (is_named(name, "Content-Length")) {
            // Only the digits themselves: a sign, a second number, a base or a trailing blank is read by some as
            // the same length and by others as another.
            const std::string_view digits = value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
            // A repeated length passes only if its digits are the same text: 5 and 5 do, 5 and 05
            // do not. A blank value leaves no digits and is refused too.
            if (!length_in(digits) || (length && *length != digits))
                return refuse(HttpStatus::bad_request, "the body's end is in doubt");
            length = digits;
        } else if (is_named(name, "Transfer-Encoding")) {
            // A second such header is refused even if it also says "chunked", and so is a list
            // such as "gzip, chunked".
            if (coding || !is_named(trimmed(value), "chunked"))
                return refuse(HttpStatus::not_implemented, "only the chunked transfer coding is served");
            coding = value;
        } else if (is_named(name, "Connection")) {
            // Options apply in the order they come, so the last of "close" and "keep-alive" wins.
            for (const std::string_view option : split(value, ",")) {
                if (is_named(trimmed(option), "close")) request_.keeps_alive = false;
                if (is_named(trimmed(option), "keep-alive")) request_.keeps_alive = true;
            }
        } else if (is_named(name, "Expect")) {
            expects_go_ahead = is_named(trimmed(value), "100-continue") && is_version_1_1;
        }
    }
    if (length && coding) return refuse(HttpStatus::bad_request, "the body's end is in doubt");
    if (coding) {
        stage_ = Stage::chunk_size;
    } else {
        // With neither header there is no body, and read_body() is done at once with zero bytes
        // left.
        left_ = length ? *length_in(*length) : 0;
        stage_ = Stage::body;
        // Told at once, so that no thread spends its time reading what would only be thrown away.
        if (left_ > longest_body_) return refuse(HttpStatus::content_too_large, "the body is too long");
    }
    // An empty body needs no go-ahead, as the request is already whole.
    awaits_go_ahead_ = expects_go_ahead && (coding || left_ > 0);
    return true;
}

// Serves a body of known length and a single chunk alike; it takes no more than left_, so the
// bytes of the next request or chunk line stay in pending_.
bool RequestReader::read_body() {
    const std::size_t taken = std::min(left_, pending_.size());
    request_.body.append(pending_, 0, taken);
    pending_.erase(0, taken);
    left_ -= taken;
    return left_ == 0;
}

bool RequestReader::read_chunks() {
    constexpr std::size_t longest_line = 1024;
    while (true) {
        if (stage_ == Stage::chunk) {
            if (!read_body()) return false;
            // The data must be followed by a line end of its own, which reads as an empty line
            // below.
            stage_ = Stage::chunk_end;
        }
        const std::size_t end = pending_.find(line_end);
        if (end == std::string::npos) {
            if (pending_.size() > longest_line) return refuse(HttpStatus::bad_request, "a chunk is malformed");
            return false;
        }
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + line_end.size());
        if (stage_ == Stage::chunk_end) {
            if (!line.empty()) return refuse(HttpStatus::bad_request, "a chunk is malformed");
            stage_ = Stage::chunk_size;
        } else if (stage_ == Stage::trailer) {
            if (line.empty()) return true;
            // left_ is 0 when the trailer begins, since the last chunk's size was 0, and now adds
            // up the trailer's lines against one common limit. Their content is dropped.
            if (has_control(line) || (left_ += line.size()) > longest_header)
                return refuse(HttpStatus::bad_request, "the trailer is malformed");
        } else {
            // An extension after the semicolon is ignored: "1a;x=1" gives 1a, which is 26 bytes.
            // "0x1a" is refused, because the conversion stops at the x.
            const std::string_view size = std::string_view(line).substr(0, line.find(';'));
            constexpr std::size_t most_digits = 8;
            std::size_t bytes = 0;
            const auto [after, error] = std::from_chars(size.data(), size.data() + size.size(), bytes, 16);
            if (size.empty() || size.size() > most_digits || error != std::errc{} || after != size.end() ||
                has_control(line))
                return refuse(HttpStatus::bad_request, "a chunk is malformed");
            // Each chunk is checked before it is read, so the body never exceeds the limit and the
            // subtraction cannot wrap. With a limit of 100 and 90 held, 10 more pass and 11 do
            // not.
            if (bytes > longest_body_ - request_.body.size())
                return refuse(HttpStatus::content_too_large, "the body is too long");
            left_ = bytes;
            stage_ = bytes == 0 ? Stage::trailer : Stage::chunk;
        }
    }
}

std::optional<Request> RequestReader::next() {
    if (refusal_) return std::nullopt;
    // Once the header is read, later calls go straight on to the body.
    if (stage_ == Stage::header && !read_header()) return std::nullopt;
    if (stage_ == Stage::body ? !read_body() : !read_chunks()) return std::nullopt;
    Request whole = std::move(request_);
    // Resets what the move left behind, so that no body or keeps_alive carries over; pending_ is
    // kept, as it may already hold the next request.
    request_ = {};
    stage_ = Stage::header;
    left_ = 0;
    awaits_go_ahead_ = false;
    return whole;
}

bool RequestReader::awaits_go_ahead() {
    const bool awaits = awaits_go_ahead_ && !refusal_;
    // Cleared on asking, so the go-ahead is reported once per request. Ask after next(), which
    // sets the flag and clears it again if the body has already come.
    awaits_go_ahead_ = false;
    return awaits;
}

}  // namespace suns
