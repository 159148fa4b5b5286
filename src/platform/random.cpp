/*
 * Seeds the generator's 64-bit state from two system entropy draws, leaving a generator with a
 * given seed untouched.
 */
#include "platform/random.h"

#include <random>

namespace suns {

Random Random::from_entropy() {
    Random random(0);
    random.takes_entropy_ = true;
    random.reseed();
    return random;
}

void Random::reseed() {
    if (!takes_entropy_) return;
    std::random_device entropy;
    state_ = entropy();
    state_ = (state_ << 32) | entropy();
}

}  // namespace suns
