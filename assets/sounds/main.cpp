#include <exception>
#include <iostream>

#include "effects.h"
#include "music.h"

int main(int argc, char** argv) try {
    using namespace suns::synth;
    if (argc != 2) {
        std::cerr << "usage: make-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    write_wav(folder / "snd_spaceloop.wav", space_loop());
    write_wav(folder / "snd_shot.wav", shot());
    write_wav(folder / "snd_exploa.wav", explosion(0));
    write_wav(folder / "snd_explob.wav", explosion(0.25));
    write_wav(folder / "snd_exploc.wav", explosion(0.5));
    write_wav(folder / "snd_explod.wav", explosion(0.75));
    write_wav(folder / "snd_bigexplo.wav", explosion(1));
    write_wav(folder / "snd_quantum.wav", warp_arrival());
    write_wav(folder / "snd_quantum2.wav", warp_departure());
} catch (const std::exception& error) {
    std::cerr << "make-sounds: " << error.what() << '\n';
    return 1;
}
