// Loaded ahead of SDL (LD_PRELOAD), this notes when a program first shows a picture: on its first SDL_RenderPresent
// it prints, on stderr, the wall time since the process began and the processor time that all its threads have used.
// With FIRST_FRAME_THEN_QUIT set, the program ends there, saving nothing.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// When the process began, in seconds since boot, from the 22nd field of /proc/self/stat.
double start_since_boot() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::size_t at = stat.rfind(')');  // The command's name may hold spaces.
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = stat.find(' ', at + 1);
    if (at == std::string::npos) return 0;
    return std::stod(stat.substr(at + 1)) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool presented = false;

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (!presented) {
        presented = true;
        const double wall = seconds(CLOCK_BOOTTIME) - start_since_boot();
        std::fprintf(stderr, "first frame: %.0f ms wall, %.0f ms cpu\n", wall * 1000,
                     seconds(CLOCK_PROCESS_CPUTIME_ID) * 1000);
        if (std::getenv("FIRST_FRAME_THEN_QUIT")) _exit(0);
    }
    next(renderer);
}
