// The people the scenes show: a few looks, each built once in every pose a figure takes (standing,
// seated and the steps of the walking cycle) and shared by every figure of that look, so that a crowd
// is a few meshes drawn many times. A figure is drawn plainer from a distance and not at all farther
// off; the quality's detail distance scales both, so the low levels show plainer people and fewer
// of them at a distance.
#pragma once

#include "content/kit/mesh_kit.h"
#include "content/kit/person.h"

namespace content::kit {

// The looks: the exchange's eight passengers first, then the platform's standing crowd.
inline constexpr int kPersonLooks = 14;
// The walking cycle in this many steps, evenly spaced from phase 0.
inline constexpr int kWalkFrames = 8;
// From this far between the camera and a figure (at the detail distance 1) the plainer person is
// drawn, and from the second distance none.
inline constexpr float kFigurePlainDistance = 10.0f;
inline constexpr float kFigureHideDistance = 80.0f;

// A look by its number (any number: it wraps round), the same in every run.
PersonLook personLook(int look);
// A look in a pose, built on first use and shared; a walking pose is taken at the cycle's step
// nearest below its phase.
const MeshBuilder::Built& personMesh(engine::Engine& engine, int look, const Pose& pose);
// The pose of a step of the walking cycle.
Pose walkingStep(int step);

// A figure of a look on an object, in a pose: a standing one stands on the object's origin, a seated
// one sits on a seat whose front edge is under it.
engine::MeshRenderer& addFigure(engine::GameObject& object, engine::Engine& engine, int look, const Pose& pose);

}  // namespace content::kit
