#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/http.h"
#include "server/sector.h"

namespace suns {

/// A sector inside the game's own process. A request is handled as it is posted, whatever base its address has, and
/// its answer waits for the next poll.
class EmbeddedSector final : public Http {
public:
    /// `database` is a file or ":memory:". One that cannot be used is reported to `log` and left untouched, and then
    /// every request fails.
    EmbeddedSector(const std::string& database, std::string token, std::ostream& log);

    /// One of several doors to the same sector.
    explicit EmbeddedSector(std::shared_ptr<Sector> sector);

    /// False when its database could not be used.
    bool is_open() const { return sector_ != nullptr; }

    RequestId post(std::string url, std::string form_body) override;
    std::optional<HttpAnswer> poll() override;
    void finish() override {}

private:
    std::string result_of(std::string_view url, std::string_view form_body);

    std::shared_ptr<Sector> sector_;
    std::deque<HttpAnswer> answers_;
    std::uint64_t posted_ = 0;
};

}  // namespace suns
