#pragma once

#include <numeric>

#include "platform/random.h"

namespace suns {

/// The place of one of these weights, counted from 0, each as likely as it is heavy.
inline int draw_weighted(Random& random, std::initializer_list<int> weights) {
    int lot = random.index(std::accumulate(weights.begin(), weights.end(), 0));
    int place = 0;
    while ((lot -= weights.begin()[place]) >= 0) ++place;
    return place;
}

}  // namespace suns
