// The cars' articulation on the line's curves: each car's bogies turn through every bend by their
// own steps, and a point at each bend's end sets both cars straight on the track beyond it.
#pragma once

#include "content/kit/wiring.h"

namespace content::line {

// Wires the bogies of every car in the depot (only the chosen train's leave it for the line, the others
// stay with the hall, which is switched off) to the bends of the depot exit and of the curved tunnel.
void wireArticulation(const kit::Wiring& w, engine::GameObject& trainRoot, engine::GameObject& depotExit,
                      engine::GameObject& curvedTunnel);

}  // namespace content::line
