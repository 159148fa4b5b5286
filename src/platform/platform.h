#pragma once

#include <filesystem>
#include <iosfwd>

namespace suns {

class Audio;
class Clock;
class GamesService;
class Http;
class Random;
class Typeface;
class Window;

/// Everything outside the game that one game talks to: the desktop's adapters, or a test's doubles.
struct Platform {
    Window& window;
    const Typeface& typeface;
    Audio& audio;
    Http& http;
    GamesService& games_service;
    const Clock& clock;
    Random& random;
    std::filesystem::path save_folder;
    std::ostream& log;
};

}  // namespace suns
