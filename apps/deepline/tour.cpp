// Each language's walk runs on a harness of its own (its own fresh data folder), with the window
// drawing the harness's engine at every stop; the pictures of a language also go onto its contact
// sheet.
#include "tour.h"

#include <cstdio>
#include <iostream>
#include <system_error>

#include "contact_sheet.h"
#include "engine/backend/headless/harness.h"
#include "engine/platform/safe_file.h"
#include "engine/ui/font.h"
#include "screen_walk.h"

#ifdef DEEPLINE_HAS_WINDOW
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace deepline {

#ifdef DEEPLINE_HAS_WINDOW
// Saves the pictures in one pass per language and stops at the first failure with exit code 1;
// files written before that stay in the folder. The caller must have set options.tourDir, which is
// dereferenced straight away.
int runTour(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(*options.tourDir, ec);
    std::error_code kindError;
    // This check decides, not ec from the creation: a folder that already exists passes, while a
    // plain file of that name is refused.
    if (!std::filesystem::is_directory(*options.tourDir, kindError)) {
        const std::string kind = engine::entryKind(*options.tourDir);
        // An entry of another kind is named; otherwise the creation's error is preferred, as it
        // tells why no folder came to be.
        std::cerr << "deepline: cannot save the tour in " << options.tourDir->string() << ": "
                  << (!kind.empty() ? "it is " + kind + ", not a folder"
                                    : (ec ? ec : kindError).message() + "; give a folder that can be made")
                  << "\n";
        return 1;
    }
    engine::sdl::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fixedFrameTime = engine::HeadlessBackend::kDefaultFrameTime;
    int saved = 0;
    for (const char* language : {"en", "ru"}) {
        // Declared outside the try block so that it outlives the window, which is built on its
        // engine and destroyed first.
        engine::Harness h;
        try {
            engine::sdl::SdlBackend window(h.engine(), settings);
            ContactSheet sheet;
            int index = 0;
            for (const deepline::tour::Stop& stop : deepline::tour::screenWalk(language)) {
                ++index;
                if (!stop.reach(h)) {
                    std::cerr << "deepline: the tour could not reach \"" << stop.name << "\" in " << language << "\n";
                    return 1;
                }
                char number[16];
                // Numbers restart at 01 for each language and are padded, so a listing sorted by
                // name keeps the walk's order up to 99 stops: en_02_ comes before en_10_.
                std::snprintf(number, sizeof number, "%02d", index);
                const std::filesystem::path file =
                    *options.tourDir / (std::string(language) + "_" + number + "_" + stop.name + ".png");
                // The request has to precede present(), which draws the frame to be saved; the
                // result and the captured frame are read only afterwards.
                window.requestScreenshot(file);
                window.present(h.engine());
                if (!window.lastScreenshotSaved()) {
                    std::cerr << "deepline: could not save " << file.string() << " (see the log)\n";
                    return 1;
                }
                sheet.add(window.capturedFrame(), std::string(number) + " " + stop.name);
                // Counts stops over both languages; contact sheets are left out of the total.
                ++saved;
            }
            engine::Font font;
            const std::filesystem::path file = *options.tourDir / contactSheetName(language);
            std::string error;
            // Reached only once every stop of the language is saved, so a walk cut short leaves
            // its pictures without a sheet.
            if (!engine::writePng(file, sheet.compose(font), error)) {
                std::cerr << "deepline: could not save " << file.string() << ": " << error << "\n";
                return 1;
            }
        } catch (const engine::sdl::StartupError& e) {
            std::cerr << "deepline: " << e.what() << "\n";
            return 1;
        } catch (const std::exception& e) {
            std::cerr << "deepline: the tour stopped in " << language << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cout << "Saved " << saved << " screens to " << options.tourDir->string() << "\n";
    return 0;
}
#else
// Without the window the option still gets an explanation and a failing exit code.
int runTour(const Options&) {
    std::cerr << "deepline: --tour needs the window, and this build has none\n";
    return 1;
}
#endif

}  // namespace deepline
