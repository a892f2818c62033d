// Names of the driving lesson's scene objects, for the part that builds them and for tests.
#pragma once

namespace content::general::lesson {

inline constexpr const char* kCanvas = "lesson_canvas";  // driving_lesson; hidden in a run that is no lesson
// Children of kCanvas (paths "lesson_canvas/<name>").
inline constexpr const char* kCard = "lesson_card";  // the step: children kHeading, kInstruction, kTip, kLeave
inline constexpr const char* kHeading = "heading";
inline constexpr const char* kInstruction = "instruction";
inline constexpr const char* kTip = "tip";
inline constexpr const char* kLeave = "leave";
inline constexpr const char* kSummary = "lesson_summary";  // children kSummaryTitle, kSummaryLines, kSummaryButton
inline constexpr const char* kSummaryTitle = "title";
inline constexpr const char* kSummaryLines = "lines";
inline constexpr const char* kSummaryButton = "to_menu";
inline constexpr const char* kHighlight = "highlight";  // the pulsing outline; children edge_0 … edge_3

}  // namespace content::general::lesson
