// Names of the recorder's scene objects, for the parts that wire them and for tests.
#pragma once

namespace content::general::recorder {

inline constexpr const char* kCanvas = "InformatorCanvas";   // carries informator_control and its sound source
inline constexpr const char* kGroup = "informatorBg";        // holds the button and the panel
inline constexpr const char* kMainButton = "informatorBtn";  // hidden until the run starts
inline constexpr const char* kPanel = "screenControl";
inline constexpr const char* kStatus = "mainText";
inline constexpr const char* kFirstButton = "msgFirstBtn";
inline constexpr const char* kSecondButton = "msgSecondBtn";
inline constexpr const char* kSettingsButton = "settingsBtn";
// The "81-760" route displays, under the "model" object of its head car and of its second car,
// and the object under informatorBtn that writes them when the run starts.
inline constexpr const char* kGenText = "GenText";
inline constexpr const char* kSecondText = "secondText";
inline constexpr const char* kRouteDisplays = "informator760";

}  // namespace content::general::recorder
