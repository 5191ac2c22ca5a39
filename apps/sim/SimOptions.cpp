#include "SimOptions.h"

#include <charconv>

namespace {
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}
}  // namespace

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    SimOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        long long n = 0;
        if (a == "--frames" || a == "--max-frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseInt(*v, 0, 100'000'000, n)) {
                error = a + " takes a whole number from 0 to 100000000, not '" + *v + "'";
                return std::nullopt;
            }
            (a == "--frames" ? o.frames : o.maxFrames) = static_cast<int>(n);
        } else if (a == "--until") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.until = *v;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseInt(*v, 0, 4'294'967'295LL, n)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--quiet") {
            o.quiet = true;
        } else {
            error =
                "unknown argument '" + a + "' (use --frames N, --until STATE, --seed S, --quiet)";
            return std::nullopt;
        }
    }
    return o;
}
