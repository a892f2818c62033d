// Every text id the game looks up: the one list that "deepline-translations check" and the
// tests of the built-in translations hold each translation file against.
//
// ADDING AN ID: when your code or scene looks up a new text id, add it to kKnownTextIds below
// (one line, with its "@", near the others of its subsystem) and add its text to both built-in
// translation files in src/content/translations/. The names of the lines and their stations are
// not listed: they follow from the line table (game/shared/line_table.h).
#pragma once

#include <string>
#include <vector>

#include "game/shared/line_table.h"

namespace game {

inline constexpr const char* kKnownTextIds[] = {
    // The line and its stations (the lines' own names follow from the line table)
    "@nxt_station_txt",
    // Speed limits and score
    "@spd_fine",
    "@spd_ok",
    "@spd_overspeed",
    "@spd_warning_35",
    "@spd_warning_50",
    // Station stops
    "@msg_correct_stop",
    "@msg_missed_stop",
    "@msg_stop_short",
    "@msg_stop_in_band",
    "@msg_stop_lost",
    // The distances on the driving screen
    "@aid_stop_mark",
    "@aid_stood_short",
    "@aid_stood_past",
    "@aid_next_limit",
    "@msg_nxt_station",
    // Signals
    "@signal_connection",
    "@signal_fine",
    "@signal_green_txt",
    "@signal_red_txt",
    "@signal_warning",
    // End of the run
    "@controller_lock",
    "@fines_total",
    "@msg_autobrake",
    "@passengers_transported",
    "@score",
    // Cab panel and train preparation
    "@controller_text",
    "@compressor_busy",
    "@compressor_standby",
    "@msg_start_1",
    "@msg_start_2",
    "@msg_start_3",
    // Transit scene and loading hints
    "@msg_unloading",
    "@load_text_1",
    "@load_text_2",
    "@load_text_3",
    "@load_text_4",
    // Announcement recorder
    "@inf_done_txt",
    "@inf_msg_1",
    "@inf_msg_2",
    "@inf_playback",
    "@inf_ready",
    "@inf_record_txt",
    "@inf_recording",
    "@inf_record_failed",
    "@settings_button",
    "@passenger_count_label",
    "@result_per_cent_label",
    "@result_mark_label",
    "@autopilot_sign",
    // Fixed labels of the front end (TextProcessingComponent ids, with their "@")
    "@menu_new_game",
    "@menu_quality",
    "@menu_sound",
    "@menu_sound_title",
    "@sound_master",
    "@sound_effects",
    "@sound_announcements",
    "@sound_stop_tone",
    "@sound_stop_tone_hint",
    "@menu_about",
    "@menu_language",
    "@menu_exit",
    "@menu_ok",
    "@menu_cancel",
    "@menu_quality_title",
    "@quality_low",
    "@quality_medium",
    "@quality_high",
    "@quality_ultra",
    "@menu_simple_graphics",
    "@menu_reflections",
    "@about_title",
    "@about_text",
    "@about_close",
    "@menu_consent",
    "@menu_tagline",
    "@load_title",
    "@exit_title",
    "@exit_quit",
    "@exit_to_menu",
    "@exit_back",
    "@exit_restart",
    "@pause_title",
    "@pause_go_on",
    // Cab panel labels, the speed unit, the cab's key list and the privacy notice
    "@cab_start",
    "@cab_power",
    "@cab_brake",
    "@cab_air",
    "@cab_battery",
    "@cab_converter",
    "@cab_doors",
    "@cab_light",
    "@cab_headlight",
    "@cab_view_cab",
    "@cab_view_saloon",
    "@cab_view_station",
    "@cab_horn",
    "@speed_unit",
    "@distance_unit",
    // The run review: the plot, the details page, the best results
    "@plot_km",
    "@plot_speed",
    "@plot_limit",
    "@review_details",
    "@review_back",
    "@review_fines",
    "@review_no_fines",
    "@review_red_signal",
    "@review_overspeed",
    "@review_points",
    "@review_stations",
    "@review_from_mark",
    "@review_in_band",
    "@review_off_band",
    "@review_not_stopped",
    "@review_bonus",
    "@review_passengers_out",
    "@review_passengers_in",
    "@review_new_best",
    "@best_result",
    "@best_mark",
    "@best_none",
    "@depot_turn_hint",
    "@keys_power",
    "@keys_brake",
    "@keys_start",
    "@keys_doors",
    "@keys_cab_light",
    "@keys_headlight",
    "@keys_horn",
    "@keys_cab_view",
    "@keys_saloon_view",
    "@keys_station_view",
    "@keys_camera_setup",
    "@keys_exit_menu",
    "@keys_pause",
    "@keys_help",
    "@keys_autopilot",
    "@key_up",
    "@key_down",
    "@key_space",
    "@key_pause",
    "@key_pad",
    "@key_left",
    "@key_right",
    "@key_return",
    "@key_backspace",
    "@keys_prev_train",
    "@keys_next_train",
    "@keys_line_panel",
    "@keys_depot_back",
    "@keys_line",
    "@keys_result_ok",
    "@keys_result_details",
    "@keys_result_back",
    // The controls screen
    "@menu_controls",
    "@controls_title",
    "@controls_cab",
    "@controls_depot",
    "@controls_menus",
    "@controls_keys",
    "@controls_pad",
    "@controls_choose",
    "@controls_press",
    "@controls_escape_cancels",
    "@controls_cannot_bind",
    "@controls_bound",
    "@controls_used_by",
    "@controls_replace_question",
    "@controls_replace",
    "@controls_reset",
    "@controls_reset_done",
    "@privacy_title",
    "@privacy_text",
    "@privacy_view_only_text",
    "@privacy_accept",
    "@privacy_decline",
    "@privacy_back",
};

// The full list, the lines' and their stations' names included, in a stable order.
inline std::vector<std::string> knownTextIds() {
    std::vector<std::string> ids;
    for (const LineInfo& line : kLines) {
        ids.push_back(line.nameId());
        for (int station = 0; station < line.nameCount(); ++station) ids.push_back(line.stationNameId(station));
    }
    for (const char* id : kKnownTextIds) ids.emplace_back(id);
    return ids;
}

}  // namespace game
