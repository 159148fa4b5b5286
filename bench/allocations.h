#pragma once

/// How many allocations the program has made so far. Every one is counted, so that a benchmark can tell how many a
/// steady frame makes.
long allocation_count();
