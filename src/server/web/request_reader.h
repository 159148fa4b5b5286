#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/reply.h"

namespace suns {

/// A request read whole.
struct Request {
    std::string method;
    std::string path;  ///< As it was sent, up to any query; nothing in it is decoded.
    std::string body;
    bool keeps_alive = true;
};

/// Reads requests from the bytes of one connection, one at a time, as they come. Whatever makes the end of a header
/// or of a body anything but certain is refused at once: a reader in front of this server might otherwise take
/// another request out of the same bytes.
class RequestReader {
public:
    /// Refuses a body longer than `longest_body` as soon as its length is known.
    explicit RequestReader(std::size_t longest_body) : longest_body_(longest_body) {}

    /// Takes in bytes that came; those after a whole request wait for the next.
    void take(std::string_view bytes) { pending_.append(bytes); }

    /// Whether it holds as many bytes as it will take before it is asked for a request.
    bool is_full() const { return pending_.size() >= most_pending; }

    /// The next whole request, if its last byte has come.
    std::optional<Request> next();

    /// What to answer, once the bytes cannot be read as a request. The connection must then be closed.
    const std::optional<Reply>& refusal() const { return refusal_; }

    /// Whether the client waits to be told to send the body of the request under way, and has not been told yet.
    bool awaits_go_ahead();

    /// Whether part of a request has come.
    bool is_under_way() const { return stage_ != Stage::header || !pending_.empty(); }

    static constexpr std::size_t longest_header = 8 * 1024;
    static constexpr std::size_t most_pending = 16 * 1024;

private:
    enum class Stage { header, body, chunk_size, chunk, chunk_end, trailer };

    bool read_header();
    /// The method, the path and the version; keeping the connection alive is what HTTP/1.1 does unless told.
    bool take_request_line(std::string_view line);
    bool read_body();
    bool read_chunks();
    bool refuse(HttpStatus status, std::string text);

    std::size_t longest_body_;
    std::string pending_;
    std::size_t searched_ = 0;  ///< How far the end of the header has been looked for.
    Stage stage_ = Stage::header;
    Request request_;
    std::size_t left_ = 0;  ///< Of the body, or of the chunk.
    bool awaits_go_ahead_ = false;
    std::optional<Reply> refusal_;
};

}  // namespace suns
