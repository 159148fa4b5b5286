// Must not compile: the economy does not link the desktop adapters.
#include "platform/desktop/sdl_window.h"
