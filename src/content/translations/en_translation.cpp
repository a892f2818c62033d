// The built-in English translation file.
#include "content/translations/builtin_translations.h"

namespace content::translations {

// A const variable at namespace scope has internal linkage in C++ by default. This declaration
// gives the name external linkage, so that another source file can declare and use the same text;
// without it such a use would fail to link. The included header does not declare the name, so a
// change of its type here has to be matched by hand wherever it is declared.
extern const char* const kEnglish;
// The raw string keeps each character as typed, so quotes and backslashes need no escaping, but a
// closing parenthesis followed by qor and a quote would end it. C++ comments would become text;
// notes go on "#" lines. Keep the trailing spaces of texts such as "Fines: ", since a number is
// put right after them, and keep the numbered placeholders in braces. An "@@" line must stay
// directly below the text it continues: an entry slipped between would take over the continuation.
// A bare "@@:" adds an empty line. Symbols such as ▲ and ▼ depend on the file's encoding being
// preserved.
const char* const kEnglish = R"qor($lang:English
# Deepline - English texts. One "@id:text" per line; "@@:text" continues the text above.

# The lines and their stations (the last name of each line is shown after its last station)
@nxt_station_txt:Next station:
@line_1_name:Amber Line
@line_1_0:Lantern Quay
@line_1_1:Saltmarsh
@line_1_2:Weavers' Row
@line_1_3:Clockmakers' Square
@line_1_4:Glassworks
@line_1_5:Northwind Gate
@line_1_6:Heron Pond
@line_1_7:Copper Hill
@line_1_8:Old Mill
@line_1_9:Kiln Street
@line_1_10:Amber Yard
@line_2_name:Cobalt Line
@line_2_0:Bellfounders' Lane
@line_2_1:Ravenstone
@line_2_2:Quarry Steps
@line_2_3:Tinsmiths' Market
@line_2_4:Willow Locks
@line_2_5:Starling Field
@line_2_6:Paper Mill Bridge
@line_2_7:Frostgate
@line_2_8:Cobalt Heights
@line_2_9:Cobalt Yard
@line_3_name:Juniper Line
@line_3_0:Coopers' Yard
@line_3_1:Foxglove Meadow
@line_3_2:Lamplighters
@line_3_3:Otter Wharf
@line_3_4:Saddlers' Gate
@line_3_5:Hollow Oak
@line_3_6:Juniper Bay
@line_3_7:Juniper Yard
@line_4_name:Saffron Line
@line_4_0:Boiler Bridge
@line_4_1:Spindle Street
@line_4_2:Rope Walk
@line_4_3:Weathervane Hill
@line_4_4:Stonemasons
@line_4_5:Grain Gate
@line_4_6:Silverbrook
@line_4_7:Potters' Field
@line_4_8:Lighthouse Point
@line_4_9:Saffron Square
@line_4_10:Saffron Yard
@line_5_name:Heather Line
@line_5_0:Gull Harbour
@line_5_1:Bramble End
@line_5_2:Tanners' Row
@line_5_3:Sundial
@line_5_4:Owl Hollow
@line_5_5:Barrel Lane
@line_5_6:Cinder Fields
@line_5_7:Flax Market
@line_5_8:Kingfisher Bend
@line_5_9:Stillwater
@line_5_10:Anvil Square
@line_5_11:Chestnut Row
@line_5_12:Ferryman's Crossing
@line_5_13:Lark Gardens
@line_5_14:Marble Steps
@line_5_15:Fiddlers' Green
@line_5_16:Heather Moor
@line_5_17:Heather Yard

# Speed limits and score
@spd_fine:Speeding fine: points are being deducted
@spd_ok:Speed is back within the limit
@spd_overspeed:Overspeed! Reduce speed
@spd_warning_35:Curve ahead: limit 35 km/h
@spd_warning_50:Station ahead: limit 50 km/h

# Station stops
@msg_correct_stop:Accurate stop: +100 points
@msg_missed_stop:Missed stop: the train ran through the station without stopping
@msg_stop_short:Short of the stop band: move up and stop in the green
@msg_stop_in_band:In the stop band: open the doors
@msg_stop_lost:Past the stop band: this stop is lost. Drive on
@aid_stop_mark:Stop mark in
@aid_stood_short:Short of the mark by
@aid_stood_past:Past the mark by
@aid_next_limit:Next limit
@due_arrival:Due {0}
@due_departure:Departs {0}
@due_late:{0} late
@due_early:{0} early
@due_on_time:on time
@due_departs_in:in {0}
@time_seconds:s
@time_minutes:min
@msg_nxt_station:Boarding complete. Close the doors and depart

# Signals
@signal_connection:Signal passed
@signal_fine:Red signal passed: fine
@signal_green_txt:Signal: green
@signal_red_txt:Signal: red
@signal_warning:Red signal ahead! Prepare to stop

# Challenge levels
@level_assisted:Assisted
@level_standard:Standard
@level_expert:Expert
@level_assisted_about:Stop tone on, distances shown, a soft tone when over the limit
@level_standard_about:The usual game: distances shown, the stop tone as set in Sound
@level_expert_about:No distances, no stop tone; a vigilance device; leaving a stop early is fined
@vigilance_label:Vigilance
@vigilance_fine:Vigilance not confirmed: emergency brake, fine
@timetable_early_fine:Left before the due departure: fine

# End of the run (the result window puts the number right after the text)
@controller_lock:Controller locked
@fines_total:Fines: 
@msg_autobrake:End of the line: automatic braking
@passengers_transported:Passengers in and out: 
@score:Score: 

# Cab panel and train preparation
@controller_text:Controller
@compressor_busy:Compressor: charging
@compressor_standby:Compressor: standby
@msg_start_1:Train switched on. Starting the systems...
@msg_start_2:Charging the brake line, please wait
@msg_start_3:Brake line charged. Ready to depart

# Transit and loading
@msg_unloading:Unloading... back to the main menu
@load_text_1:Tip: keep to the speed limit shown on the screen
@load_text_2:Tip: stop inside the platform window to earn points
@load_text_3:Tip: never pass a red signal
@load_text_4:Almost there: opening the depot...

# Announcement recorder (the recorder adds a number after "Record" and the seconds after "Recording")
@inf_done_txt:Done
@inf_msg_1:Announcement 1
@inf_msg_2:Announcement 2
@inf_playback:Playing...
@inf_ready:Ready
@inf_record_txt:Record
@inf_recording:Recording
@inf_record_failed:Recording failed
@inf_failed_no_microphone:Recording failed: no microphone found
@inf_failed_silent:Recording failed: the microphone gave no sound
@inf_failed_not_saved:Recording failed: it could not be saved (is the disk full?)
@passenger_count_label:On board
@result_per_cent_label:Of the possible score
@result_mark_label:Mark
@autopilot_sign:The autopilot drives: P takes the train back
@settings_button:Set up

# Main menu
@menu_new_game:New game
@menu_quality:Quality
@menu_sound:Sound
@menu_sound_title:Sound
@sound_master:Master volume
@sound_effects:Effects
@sound_announcements:Announcements
@sound_stop_tone:Stop tone
@sound_stop_tone_hint:Beeps quicken towards the stop mark; a steady tone in the green band
@menu_about:About
@menu_language:Language
@menu_exit:Exit
@menu_ok:OK
@menu_cancel:Cancel
@menu_quality_title:Graphics quality
@quality_low:Low
@quality_medium:Medium
@quality_high:High
@quality_ultra:Ultra
@menu_simple_graphics:Simple graphics
@menu_reflections:Reflections
@menu_tagline:underground driver
@menu_consent:Privacy
@about_title:About Deepline
@about_text:Deepline is a game about driving an underground train.
@@:Choose a train and a line in the depot, prepare the train and drive it from station to station.
@@:Keep to the limits, stop accurately and watch the signals.
@about_close:Close
@load_title:Loading

# Exit panel of the run
@exit_title:Pause
@exit_quit:Quit game
@exit_to_menu:Main menu
@exit_back:Continue
@exit_restart:Restart the run
@pause_title:Paused
@pause_go_on:To go on, press

# Cab panel labels
@cab_start:START
@cab_power:▲ POWER
@cab_brake:▼ BRAKE
@cab_air:AIR
@cab_battery:BAT
@cab_converter:CONV
@cab_doors:DOORS
@cab_light:CAB LIGHT
@cab_headlight:HEADLIGHT
@cab_view_cab:CAB
@cab_view_saloon:SALOON
@cab_view_station:STATION
@cab_horn:HORN
@speed_unit:km/h
@distance_unit:m
@decimal_separator:.

# The run review: the plot, the details page, the best results
@plot_km:km
@plot_speed:speed
@plot_limit:speed limit
@plot_best:best run
@review_details:DETAILS
@review_back:BACK
@review_fines:Fines
@review_no_fines:No fines
@review_red_signal:Red signal passed
@review_overspeed:Overspeed
@review_vigilance:Vigilance not confirmed
@review_early_departure:Left before the due departure
@review_points:points
@review_stations:Stations
@review_from_stop_mark:where the train stood, from the stop mark
@review_short:short by
@review_past:past by
@review_in_band:in the band
@review_off_band:off the band
@review_missed_stop:stop missed
@review_pass_through:passed through, no stop here
@review_bonus:bonus
@review_passengers_out:out
@review_passengers_in:in
@review_new_best_with:New best on this line with
@review_timetable:Timetable
@review_on_time:Stations on time: {0} of {1}
@review_worst_late:at worst {0} late
@review_none_late:none late
@best_of:Best of
@best_mark:, mark 
@best_none_with:No runs yet with
@best_on_time:On time {0}/{1}

# Racing the best run: the time ahead of (−) or behind (+) it at the same distance
@race_vs_best:{0} vs best

# The depot
@depot_turn_hint:Drag to look around
@depot_to_line:To the line
@hint_pass_through:No stop here

# The cab's key list (F1): what each key does, and the names of keys that are words
@keys_power:power +
@keys_brake:brake +
@keys_start:start
@keys_doors:doors
@keys_cab_light:cab light
@keys_headlight:headlight
@keys_horn:horn (hold)
@keys_cab_view:cab view
@keys_saloon_view:saloon view
@keys_level:challenge level
@keys_station_view:station view
@keys_camera_setup:camera set-up
@keys_exit_menu:exit menu
@keys_pause:pause
@keys_help:key help
@keys_autopilot:autopilot on / off
@keys_vigilance:vigilance (Expert)
@key_up:Up
@key_down:Down
@key_space:Space
@key_pause:Pause
@key_pad:pad
@key_left:Left
@key_right:Right
@key_return:Enter
@key_backspace:Backspace
@keys_prev_train:previous train
@keys_next_train:next train
@keys_line_panel:line panel, then go
@keys_depot_back:back (view, line panel)
@keys_line:line
@keys_result_ok:leave the result
@keys_result_details:result details
@keys_result_back:back from the details

# The controls screen (main menu)
@menu_controls:Controls
@controls_title:Controls
@controls_cab:In the cab
@controls_depot:In the depot
@controls_menus:Menus and the result
@controls_keys:Keys
@controls_pad:Gamepad
@controls_choose:Click an action, then press its new key or button.
@controls_press:Press a key or a gamepad button for
@controls_escape_cancels:Esc cancels.
@controls_cannot_bind:This key belongs to the window; choose another.
@controls_last_key:the last key left to
@controls_bound:Bound:
@controls_used_by:Already used by
@controls_replace_question:Take it from there and bind it here?
@controls_replace:Replace
@controls_reset:Reset to defaults
@controls_reset_done:All keys are back at their defaults.

# Privacy notice (shown in English on a first launch, before a language is chosen)
@privacy_title:Your data and this game
@privacy_text:Deepline keeps your settings, your chosen language and the announcements you record with the microphone in its data folder on this computer.
@@:
@@:To play, please agree that the game stores these files. Nothing is sent anywhere. You can read this notice again from the main menu.
@privacy_view_only_text:Deepline keeps your settings, your chosen language and the announcements you record with the microphone in its data folder on this computer.
@@:
@@:Nothing is sent anywhere. Deleting the data folder removes everything the game has stored.
@privacy_accept:Accept and continue
@privacy_decline:Decline and quit
@privacy_back:Back to Main Menu

# The driving lesson ({0}, {1}: keys in force; the steps' order is the run's)
@menu_lesson:Driving lesson
@keys_lesson_leave:lesson: leave
@lesson_heading:Lesson · step {0} of {1}
@lesson_leave:Leave: {0}
@lesson_step_start:Start the train: press START ({0}).
@lesson_step_air:The compressor fills the air system. Wait until the AIR bar is full: until then the controller is locked.
@lesson_step_doors:Before you drive, the doors must be closed. Check the lamp on DOORS: red, they are closed. Press DOORS ({0}) once you have looked.
@lesson_step_power:Move off: press ▲ POWER ({0}). Each press gives a step more power: X1, X2, X3.
@lesson_step_limit:Keep under the limit: the figure on the round sign. It drops to 50 before the station; brake with ▼ BRAKE ({0}) in time.
@lesson_step_brake:Brake with ▼ BRAKE ({0}) so that the train stands with the stop bar's marker in the green band. Stopped short? A little power ({1}).
@lesson_step_open:You stand in the green band. Open the doors: press DOORS ({0}).
@lesson_step_exchange:The passengers get off and on. Wait for the signal that the train may leave.
@lesson_step_close:The exchange is over. Close the doors: press DOORS ({0}).
@lesson_step_depart:Depart: power up with ▲ POWER ({0}) and leave the station.
@lesson_step_arrive:Drive on to the next station and stop in its green band, as before: ▲ POWER ({0}), ▼ BRAKE ({1}).
@lesson_tip_not_started:Nothing works yet: start the train first with START ({0}).
@lesson_tip_air:The controller is locked while the air charges: wait until the AIR bar is full.
@lesson_tip_doors_station:The doors open only at a station, with the train standing in the green band.
@lesson_tip_ahead:A step ahead: the doors were closed, so the controller took it. The lesson goes on from here.
@lesson_tip_brake_not_power:That was the brake. ▲ POWER ({0}) moves the train.
@lesson_tip_over_limit:Over the limit: brake with ▼ BRAKE ({0}) until the speed is under the sign's figure.
@lesson_tip_stopped_short:Stopped short of the green band: a little power ({0}), then brake again ({1}).
@lesson_tip_stopped_past:Past the green band: the doors stay shut here. Drive on; the lesson tries again at the next station.
@lesson_tip_missed:The station is behind you. No matter: the lesson tries again at the next one.
@lesson_tip_stop_first:Stop first: the doors open only while the train stands.
@lesson_tip_open_first:Open the doors first ({0}): the passengers are waiting.
@lesson_tip_locked:The controller is locked while the doors are open.
@lesson_tip_wait_exchange:Wait: the doors can close once the exchange is over.
@lesson_tip_close_first:Close the doors first ({0}): the controller is locked while they are open.
@lesson_done_title:Lesson complete
@lesson_left_title:Lesson left
@lesson_summary_steps:Steps done: {0} of {1}
@lesson_summary_time:Time: {0}:{1}
@lesson_summary_stops:Stops in the green band: {0}
@lesson_summary_limit:Times over the limit: {0}
@lesson_summary_tips:Tips given: {0}
@lesson_summary_note:A lesson is not scored and counts for no best result.
@lesson_to_menu:Main menu ({0})
@lesson_offer_title:New to the cab?
@lesson_offer_text:A short driving lesson takes you through a run on the first line, from starting the train to the second station, one step at a time. It stays in the main menu for later.
@lesson_offer_take:Take the lesson
@lesson_offer_skip:Not now
)qor";

}  // namespace content::translations
