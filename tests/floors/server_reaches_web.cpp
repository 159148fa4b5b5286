// Must not compile: the sector does not link the web server that stands on it.
#include "server/web/web_server.h"
