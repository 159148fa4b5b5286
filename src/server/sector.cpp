#include "server/sector.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>

#include <fmt/core.h>

#include "server/chat.h"
#include "server/database.h"
#include "server/planets.h"
#include "server/players.h"

namespace suns {
namespace {

struct Endpoint {
    std::string_view file;
    Reply (*answer)(Database&, const Form&);
};

template <ScoreSort sort>
Reply display_by(Database& database, const Form& form) {
    return endpoint::display(database, form, sort);
}

constexpr std::array<Endpoint, 16> endpoints{{
    {"getplanet.php", endpoint::getplanet},
    {"updateplanet.php", endpoint::updateplanet},
    {"sendship.php", endpoint::sendship},
    {"addscore.php", endpoint::addscore},
    {"update.php", endpoint::update},
    {"display.php", display_by<ScoreSort::sortscore>},
    {"displayress.php", display_by<ScoreSort::sortress>},
    {"displayship.php", display_by<ScoreSort::sortship>},
    {"displayscience.php", display_by<ScoreSort::sortscience>},
    {"displaydef.php", display_by<ScoreSort::sortdef>},
    {"displayguild.php", endpoint::displayguild},
    {"guildinvit.php", endpoint::guildinvit},
    {"guildkick.php", endpoint::guildkick},
    {"addmessage.php", endpoint::addmessage},
    {"displaychat.php", endpoint::displaychat},
    {"destroymessage.php", endpoint::destroymessage},
}};

const Endpoint* find_endpoint(std::string_view path) {
    if (!path.starts_with(endpoint_folder)) return nullptr;
    const auto found = std::ranges::find(endpoints, path.substr(endpoint_folder.size()), &Endpoint::file);
    return found == endpoints.end() ? nullptr : &*found;
}

std::unique_ptr<Databases> open_databases(const std::string& file, unsigned connections) {
    try {
        return std::make_unique<Databases>(file, connections);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use the sector database {}: {}", file, error.what()));
    }
}

}  // namespace

Sector::Sector(const std::string& database, std::string token, std::ostream& log, unsigned connections)
    : databases_(open_databases(database, connections)), token_(std::move(token)), log_(log) {}

Sector::~Sector() = default;

Reply Sector::handle(std::string_view method, std::string_view path, std::string_view body) {
    const Endpoint* endpoint = find_endpoint(path);
    if (!endpoint) return {HttpStatus::not_found, "unknown path"};
    if (method != "POST") return {HttpStatus::method_not_allowed, "only POST is served"};
    if (body.size() > longest_body) return {HttpStatus::content_too_large, "the body is too long"};
    const Form form(body);
    if (form.find("hash") != token_) return {HttpStatus::forbidden, "wrong token"};

    try {
        const Databases::Lent database = databases_->lend();
        return endpoint->answer(*database, form);
    } catch (const Refusal& refusal) {
        return refusal;
    } catch (const std::exception& error) {
        return report_failure(error.what());
    }
}

Reply Sector::report_failure(std::string_view reason) {
    // A full disk fails every write of every sweep; once is enough to say so.
    const std::scoped_lock lock(logging_);
    if (reason != last_failure_) log_ << "the sector database failed: " << reason << std::endl;
    last_failure_ = reason;
    return {HttpStatus::internal_error, "the database failed"};
}

}  // namespace suns
