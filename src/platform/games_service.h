#pragma once

#include <optional>
#include <string>

namespace suns {

struct GamesAnswer {
    std::optional<int> id;  ///< What the answer is about.
    std::string name;
    double account_id = 0;
};

/// The device's games service, which knows who is playing.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void sign_in() = 0;

    /// The next answer that has arrived.
    virtual std::optional<GamesAnswer> poll() = 0;
};

/// The desktop has no such service: nothing ever answers.
class NoGamesService final : public GamesService {
public:
    void sign_in() override {}
    std::optional<GamesAnswer> poll() override { return std::nullopt; }
};

}  // namespace suns
