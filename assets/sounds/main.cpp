#include <exception>
#include <iostream>

#include "effects.h"

// Writes every sound of the game's list into the folder, as the game's audio looks for it: the sound's name and ".wav".

int main(int argc, char** argv) try {
    using namespace suns;
    if (argc != 2) {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Sound* sound : game_sounds) {
        synth::write_wav(folder / (std::string(sound->name) + ".wav"), synth::synthesise(*sound));
    }
} catch (const std::exception& error) {
    std::cerr << "make-sounds: " << error.what() << '\n';
    return 1;
}
