// The saloon's furniture, in the model frame: the floor and ceiling with its lamp fittings, the
// benches with their seats, backs and end screens, the poles, grab rails and hanging straps, the
// doorways' trims and the covers over them, the windows' frames, the end wall with its gangway door,
// and the frames holding the lines' map over the doorways and on the end walls.
#pragma once

#include "content/trains/car_interior.h"

namespace content::trains::car {

// How much of the saloon is built at a quality level (the stored "qual", 0 before the menu first
// stored one): the straps and the seats' seams from Medium up, every lamp fitting from High up.
struct SaloonDetail {
    bool straps = true;
    bool seams = true;
    bool everyLamp = true;
};
SaloonDetail saloonDetailFor(int storedQuality);

// The floor, the ceiling and the end wall go into the shell, the furniture into mb, the map pictures'
// faces into maps (to be drawn with the map's picture).
void addSaloon(kit::MeshBuilder& shell, kit::MeshBuilder& mb, kit::MeshBuilder& maps, const TrainLook& look,
               const Paints& p, const SaloonDetail& detail);

}  // namespace content::trains::car
