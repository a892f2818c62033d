// Command-line parsing with a clear message for every mistake.
#include "options.h"

#include <charconv>

namespace deepline {

namespace {
bool parseCount(const std::string& text, uint64_t& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::string usage() {
    return "Usage: deepline [options]\n"
           "  --headless        run without a window (fixed frame time, no sound device)\n"
           "  --data-dir DIR    keep settings, translations and recordings in DIR\n"
           "                    (default: $XDG_DATA_HOME/deepline or ~/.local/share/deepline)\n"
           "  --frames N        stop after N frames\n"
           "  --help            show this text\n";
}

Options parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return o;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return o;
            }
            o.dataDir = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return o;
            uint64_t n = 0;
            if (!parseCount(*v, n) || n == 0) {
                error = "--frames needs a positive whole number, not \"" + *v + "\"";
                return o;
            }
            o.frames = n;
        } else {
            error = "unknown option \"" + a + "\"";
            return o;
        }
    }
    return o;
}

}  // namespace deepline
