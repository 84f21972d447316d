// Fixed irregularity for shapes, patterns and particles, which must not draw on the game's generator.
#pragma once

namespace quendral {

/// A number in [0, 1) that depends on its arguments alone.
inline double scatter(unsigned a, unsigned b = 0, unsigned c = 0) {
    unsigned bits = a * 0x9e3779b1U + b * 0x85ebca77U + c * 0xc2b2ae3dU + 0x27d4eb2fU;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    return (bits ^ bits >> 16) / 4294967296.0;
}

}  // namespace quendral
