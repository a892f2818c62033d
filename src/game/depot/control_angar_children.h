// The children of the depot controller's object that it addresses by position, and the places
// inside them. The depot's builder puts each part at its position and checks it.
#pragma once

#include <cstddef>

namespace game::angar {

// Children 0 to 8 are the depot's interface, all hidden when the run starts.
inline constexpr size_t kDepotInterfaceCount = 9;
inline constexpr size_t kCabViewControl = 3;    // the object of `cab_cam`
inline constexpr size_t kSalonViewControl = 4;  // the object of `salon_cam`
inline constexpr size_t kCabBack = 5;           // the object of `cabToAngar`
inline constexpr size_t kSalonBack = 6;         // the object of `salonToAngar`
inline constexpr size_t kLinePanel = 7;         // a full-screen image whose alpha is faded
inline constexpr size_t kTopBar = 8;
// Shown when the run starts.
inline constexpr size_t kRunInterface = 9;
inline constexpr size_t kRunCaption = 22;
inline constexpr size_t kRunTrainIcon = 23;

// Inside the line panel: the list, whose child 0 / 0 holds the entry of each line of the line table
// at its own number, and the route controls with the back and go buttons.
inline constexpr size_t kLineList = 0;
inline constexpr size_t kRouteControls = 1;
inline constexpr size_t kPanelBack = 0;
inline constexpr size_t kGoButton = 1;
// Inside the top bar: the element shown only while the line panel is open.
inline constexpr size_t kLineHeading = 3;

}  // namespace game::angar
