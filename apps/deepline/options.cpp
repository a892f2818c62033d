// Command-line parsing with a clear message for every mistake.
#include "options.h"

#include <charconv>
#include <cmath>

#include "game/shared/line_table.h"
#include "game/shared/train_id.h"

namespace deepline {

namespace {
// Turns the argument list into Options, or into a single message saying what is wrong. The small
// parsers at the top accept a text only if the whole of it is a valid number, so trailing
// characters and overflow are refused. parseOptions walks the arguments once, returning at the
// first mistake, and checks combinations of options after the walk, when all of them are known.
// The usage text and the error messages take their trains, lines and levels from the game's own
// tables. A caller must look at the error before using the options.
bool parseCount(const std::string& text, uint64_t& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The end pointer must reach the end of the text, so "12a" fails although 12 was read. A minus
// sign is accepted here; callers check the range themselves.
bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "1280x720": both sides whole numbers from 64 to 16384.
bool parseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string_view s(text);
    // For "1280x720" the separator is at 4, leaving "1280" and "720". "1280x" leaves an empty
    // second part, which parseInt refuses, and "1x2x3" fails because "2x3" is not read to its end.
    // The width may already be written when the height fails, so the outputs count only on true.
    if (!parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// The lines the autopilot can drive, as the usage and its errors say it ("1 to" the table's last).
std::string lineRange() {
    // Relies on the lines being numbered from 1 without gaps up to kLineCount.
    return "1 to " + std::to_string(game::kLineCount);
}

bool parseSeconds(const std::string& text, float& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan" as floats, so being finite is checked as well as the
    // range. 0 is refused and 1 accepted.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out) && out > 0.0f && out <= 1.0f;
}
}  // namespace

// Settled when the program is built, by the same macro that picks the window code in run.cpp, so
// the options offered and the code behind them agree.
bool windowAvailable() {
#ifdef DEEPLINE_HAS_WINDOW
    return true;
#else
    return false;
#endif
}

namespace {
// The challenge levels' names, as --level takes them.
std::string levelList() {
    std::string list;
    for (const game::ChallengeLevelInfo& l : game::kChallengeLevels)
        list += (list.empty() ? "" : ", ") + std::string(l.key);
    return list;
}

bool trainOrLineGiven(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (a == "--train" || a == "--line" || a == "--level") return true;
    return false;
}
}  // namespace

std::string usage() {
    std::string u =
        "Usage: deepline [options]\n"
        "  --headless        run without a window (fixed frame time, no sound device)\n"
        "  --data-dir DIR    keep settings, translations and recordings in DIR\n"
        "                    (default: $XDG_DATA_HOME/deepline or ~/.local/share/deepline)\n"
        "  --frames N        stop after N frames\n"
        "  --verbose         also print the log's diagnostic lines (always kept in <data folder>/deepline.log)\n"
        "  --autopilot       play a whole run from the intro to the result window and print the result\n"
        "                    (a fresh data folder unless --data-dir is given)\n"
        "  --train ID        the autopilot's train: " +
        game::trainIdList(", ") +
        "\n"
        "  --line N          the autopilot's line, " +
        lineRange() +
        "\n"
        "  --level NAME      the autopilot's challenge level: " +
        levelList() +
        " (default: the one chosen last)\n"

        "  --replay RECORD   play the run of a record (runs/*.json) again headless, print its result and\n"
        "                    say where it departs from the record; it writes no record\n";
    // These options are listed under the same condition on which parseOptions accepts them, so
    // both places change together when a window option is added.
    if (windowAvailable())
        u += "  --window WxH      open the window at this size (default 1280x720)\n"
             "  --fullscreen      start in full screen (F11 switches)\n"
             "  --screenshot FILE save the last frame as a PNG (with --frames N)\n"
             "  --fixed-dt SECONDS  advance every frame by this time instead of the clock\n"
             "  --tour DIR        walk through every screen in each built-in language and save a PNG\n"
             "                    of each into DIR (at the --window size), then exit\n";
    u += "  --version         print the game's version\n"
         "  --help            show this text\n";
    return u;
}

Options parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves the index past it, so the loop does not
        // read it as an option. The reference a still names the option itself, which keeps the
        // message right. What follows is taken even if it starts with dashes: "--frames
        // --headless" is reported as a bad number. On null the error is already set and the caller
        // just returns.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        const bool windowOption =
            a == "--window" || a == "--fullscreen" || a == "--screenshot" || a == "--fixed-dt" || a == "--tour";
        // Tested before any value is read, so a build without the window names the real obstacle
        // rather than a missing or bad value.
        if (windowOption && !windowAvailable()) {
            error = a + " needs the window, and this build has none (configure with -DDEEPLINE_WINDOW=ON)";
            return o;
        }
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return o;
            // An empty argument still counts as present for value(), so it needs this check of its
            // own.
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return o;
            }
            o.dataDir = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return o;
            uint64_t n = 0;
            // Zero is refused here, and runWindow counts on that when it subtracts one from the
            // number of frames.
            if (!parseCount(*v, n) || n == 0) {
                error = "--frames needs a positive whole number, not \"" + *v + "\"";
                return o;
            }
            o.frames = n;
        } else if (a == "--replay") {
            const std::string* v = value("a run's record (a .json file of the runs folder)");
            if (!v) return o;
            if (v->empty()) {
                error = "--replay needs a run's record";
                return o;
            }
            o.replay = *v;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--train") {
            const std::string trains = game::trainIdList(", ");
            const std::string what = "a train: " + trains;
            const std::string* v = value(what.c_str());
            if (!v) return o;
            if (!game::isTrainId(*v)) {
                error = "--train needs one of " + trains + ", not \"" + *v + "\"";
                return o;
            }
            o.train = *v;
        } else if (a == "--level") {
            const std::string levels = levelList();
            const std::string what = "a level: " + levels;
            const std::string* v = value(what.c_str());
            if (!v) return o;
            // An unknown name leaves the optional empty, which the next test turns into the error.
            o.level = game::challengeLevelNamed(*v);
            if (!o.level) {
                error = "--level needs one of " + levels + ", not \"" + *v + "\"";
                return o;
            }
        } else if (a == "--line") {
            const std::string what = "a line " + lineRange();
            const std::string* v = value(what.c_str());
            if (!v) return o;
            int line = 0;
            // Writing the number back and comparing refuses other spellings of a valid line: "01"
            // reads as 1 but is not equal to "1".
            if (!parseInt(*v, line) || !game::lineInfo(line) || std::to_string(line) != *v) {
                error = "--line needs " + what + ", not \"" + *v + "\"";
                return o;
            }
            o.line = line;
        } else if (a == "--window") {
            const std::string* v = value("a size such as 1280x720");
            if (!v) return o;
            if (!parseSize(*v, o.windowWidth, o.windowHeight)) {
                error = "--window needs a size such as 1280x720 (64 to 16384 each way), not \"" + *v + "\"";
                return o;
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return o;
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return o;
            }
            o.screenshot = *v;
        } else if (a == "--tour") {
            const std::string* v = value("a folder for the pictures");
            if (!v) return o;
            if (v->empty()) {
                error = "--tour needs a folder for the pictures";
                return o;
            }
            o.tourDir = *v;
        } else if (a == "--fixed-dt") {
            const std::string* v = value("a frame time in seconds");
            if (!v) return o;
            float dt = 0;
            if (!parseSeconds(*v, dt)) {
                error = "--fixed-dt needs a frame time in seconds above 0 and at most 1, such as 0.016667, not \"" +
                        *v + "\"";
                return o;
            }
            o.fixedDt = dt;
        } else {
            error = "unknown option \"" + a + "\"";
            return o;
        }
    }
    // The first rule that applies gives the message, so the order decides what the user reads.
    // "--headless --screenshot a.png" is first told that --frames is missing, and only once that
    // is added that headless draws nothing.
    if ((trainOrLineGiven(args)) && !o.autopilot) {
        error = "--train, --line and --level choose the autopilot's run: add --autopilot";
    } else if (o.replay && (o.autopilot || o.screenshot || o.fullscreen || o.fixedDt || o.frames)) {
        // --headless is not in this list, since a replay runs that way anyway. --train, --line and
        // --level without --autopilot were already caught above.
        error = "--replay plays the record's own frames headless: leave out the other run options";
    } else if (o.screenshot && !o.frames) {
        error = "--screenshot needs --frames N to say which frame to save";
    } else if (o.headless && (o.screenshot || o.fullscreen || o.fixedDt)) {
        error = "--headless draws nothing: leave out --screenshot, --fullscreen and --fixed-dt";
    } else if (o.tourDir && (o.replay || o.headless || o.autopilot || o.screenshot || o.frames || o.dataDir)) {
        // --window, --fullscreen and --fixed-dt stay allowed with a tour. A replay combined with a
        // tour is refused here, because the replay rule above does not look at the tour.
        error = "--tour plays its own game in a fresh data folder: leave out the other run options";
    }
    return o;
}

}  // namespace deepline
