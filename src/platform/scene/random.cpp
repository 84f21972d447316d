// The one generator. Its numbers are shaped by hand, so that a seed plays alike with every standard library.
#include <random>

#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

struct Generator : System {
    std::mt19937_64 bits{engine().options().seed};
};

double randomFraction() { return static_cast<double>(engine().system<Generator>().bits() >> 11) * 0x1p-53; }

}  // namespace

int randomInt(int from, int below) { return from + static_cast<int>(randomFraction() * (below - from)); }

double randomReal(double from, double below) { return from + randomFraction() * (below - from); }

}  // namespace quendral
