// The switch that stops the four symbol machines and lights a lamp for each that is right. Four lamps open the door.
#pragma once

namespace quendral {

void startSymbolMachines();
void flipSwitcher();

/// Lights the lamps and opens the door, from that share of their clips on.
void showSymbolsSolved(double from);

}  // namespace quendral
