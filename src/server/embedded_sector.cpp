/*
 * Answers requests in the caller's own thread: post has the sector handle one and queues the
 * result, and poll hands results out in posting order.
 */
#include "server/embedded_sector.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "protocol/wire.h"

namespace suns {

EmbeddedSector::EmbeddedSector(const std::string& database, std::string token, std::ostream& log) {
    // A failure here is not thrown, since opening the database next will fail and report it.
    std::error_code shows_when_opening;
    std::filesystem::create_directories(std::filesystem::path(database).parent_path(), shows_when_opening);
    try {
        sector_ = std::make_shared<Sector>(database, std::move(token), log);
    } catch (const std::runtime_error& error) {
        // sector_ stays null, which is_open reports and result_of turns into a failed request.
        log << error.what() << std::endl;
    }
}

EmbeddedSector::EmbeddedSector(std::shared_ptr<Sector> sector) : sector_(std::move(sector)) {}

RequestId EmbeddedSector::post(std::string url, std::string form_body) {
    const RequestId id{++posted_};
    answers_.push_back({.id = id, .result = result_of(url, form_body)});
    return id;
}

std::optional<HttpAnswer> EmbeddedSector::poll() {
    if (answers_.empty()) return std::nullopt;
    HttpAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::string EmbeddedSector::result_of(std::string_view url, std::string_view form_body) {
    // The search is from the end, so a base that itself contains the folder name is still cut off
    // whole.
    const std::size_t path = url.rfind(endpoint_folder);
    if (!sector_ || path == std::string_view::npos) return std::string(io_exception);
    const Reply reply = sector_->handle("POST", url.substr(path), form_body);
    // The status and text of a refusal are dropped here.
    return reply.status == HttpStatus::ok ? reply.text : std::string(io_exception);
}

}  // namespace suns
