// Names of the recorder's scene objects, for the parts that wire them and for tests.
#pragma once

namespace content::general::recorder {

inline constexpr const char* kCanvas = "InformatorCanvas";   // carries informator_control and its sound source
inline constexpr const char* kMainButton = "informatorBtn";  // hidden until the run starts
inline constexpr const char* kPanel = "screenControl";
inline constexpr const char* kStatus = "mainText";
inline constexpr const char* kFirstButton = "msgFirstBtn";
inline constexpr const char* kSecondButton = "msgSecondBtn";
inline constexpr const char* kSettingsButton = "settingsBtn";

}  // namespace content::general::recorder
