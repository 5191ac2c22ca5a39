/*
 * Turns the command line into SimOptions, or into nullopt and a message for the user. One pass
 * over the arguments checks each value as it is read and remembers the last flag that belongs to
 * start-up and the last that belongs to a battle. The checks after the loop then refuse
 * combinations that do not fit together; they wait until the end so that the order of the flags
 * does not matter. The arguments must come without the program's name, which would be taken for an
 * unknown flag.
 */
#include "SimOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "model/PlayerSkillKey.h"

namespace {
// The whole text must be the number: from_chars stops at the first character that does not fit, so
// "12x" fails the end test, as does an empty text through ec. It skips no leading space and takes
// no plus sign. A number too large for long long fails through ec as well. On false, out may
// already hold a number outside the range.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// Same rules as ParseInt, with exponents allowed: "1e3" is 1000. The range test also turns away
// "inf" and "nan", as nan compares false with both limits.
bool ParseDouble(const std::string& text, double lo, double hi, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// The game state machine's top-level states, as --until names them.
constexpr const char* GameStates[] = {"InitializeGameState", "MetaGameState", "CoreGameState"};

// Leaves out None, which --grant-skill refuses although it parses as a key.
std::string SkillNames() {
    std::string names;
    for (std::string_view name : skills::PlayerSkillKeyNames) {
        if (name == "None") continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

constexpr const char* Usage =
    "use --frames N, --until STATE, --seed S, --quiet; or a battle: --chapter N (-1: endless) "
    "[--battles K] [--fps F] [--max-seconds S] [--no-monsters] [--boss-at-start] [--wave W] "
    "[--grant-skill KEY]... [--keep-save] [--record FILE]; or --replay FILE";
}  // namespace

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    SimOptions o;
    std::string battleFlag, startUpFlag;  // the last flag given of each mode
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop on past the value, so that it is not read as a flag in the next round;
        // the reference a still names the flag, which the error messages rely on. The next
        // argument is taken whatever it looks like: "--record --quiet" records to a file named
        // --quiet.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // A whole number of the flag in [lo, hi]; nullopt (error set) otherwise.
        auto whole = [&](long long lo, long long hi) -> std::optional<long long> {
            const std::string* v = value();
            if (!v) return std::nullopt;
            long long n = 0;
            if (!ParseInt(*v, lo, hi, n)) {
                error = a + " takes a whole number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not '" + *v + "'";
                return std::nullopt;
            }
            return n;
        };
        // The counterpart of whole for numbers with a fraction: nullopt with the error set when
        // the value is missing or outside [lo, hi].
        auto real = [&](double lo, double hi) -> std::optional<double> {
            const std::string* v = value();
            if (!v) return std::nullopt;
            double d = 0;
            if (!ParseDouble(*v, lo, hi, d)) {
                error = a + " takes a number from " + std::to_string(lo) + " to " +
                        std::to_string(hi) + ", not '" + *v + "'";
                return std::nullopt;
            }
            return d;
        };
        if (a == "--frames" || a == "--max-frames") {
            // The upper limit keeps the number within int for the cast below.
            auto n = whole(0, 100'000'000);
            if (!n) return std::nullopt;
            (a == "--frames" ? o.frames : o.maxFrames) = static_cast<int>(*n);
        } else if (a == "--until") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (std::none_of(std::begin(GameStates), std::end(GameStates),
                             [&](const char* state) { return *v == state; })) {
                error =
                    "--until takes a game state: InitializeGameState, MetaGameState or "
                    "CoreGameState, not '" +
                    *v + "'";
                return std::nullopt;
            }
            o.until = *v;
        } else if (a == "--seed") {
            // The limit is the largest 32-bit unsigned number; whole works in long long, so it
            // arrives intact before the cast.
            auto n = whole(0, 4'294'967'295LL);
            if (!n) return std::nullopt;
            o.seed = static_cast<unsigned>(*n);
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--chapter") {
            auto n = whole(-1000, 1000);
            if (!n) return std::nullopt;
            o.chapter = static_cast<int>(*n);
        } else if (a == "--battles") {
            auto n = whole(1, 10000);
            if (!n) return std::nullopt;
            o.battles = static_cast<int>(*n);
        } else if (a == "--wave") {
            auto n = whole(1, 10000);
            if (!n) return std::nullopt;
            o.wave = static_cast<int>(*n);
        } else if (a == "--fps") {
            auto d = real(10.0, 240.0);
            if (!d) return std::nullopt;
            o.fps = static_cast<float>(*d);
        } else if (a == "--max-seconds") {
            auto d = real(1.0, 1e7);
            if (!d) return std::nullopt;
            o.maxSeconds = *d;
        } else if (a == "--no-monsters") {
            o.monsters = false;
        } else if (a == "--boss-at-start") {
            o.bossAtStart = true;
        } else if (a == "--grant-skill") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // The key is parsed just to check the name; the options keep the text. The flag may be
            // repeated, and each use adds a skill, while a repeated --fps or --wave replaces the
            // earlier value.
            const auto key = skills::ParsePlayerSkillKey(*v);
            if (!key || *key == skills::PlayerSkillKey::None) {
                error = "--grant-skill: no skill is named '" + *v + "' (the skills are " +
                        SkillNames() + ")";
                return std::nullopt;
            }
            o.grantSkills.push_back(*v);
        } else if (a == "--keep-save") {
            o.keepSave = true;
        } else if (a == "--record" || a == "--replay") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // An empty name must not get through: the checks after the loop read an empty
            // replayFile or recordFile as a flag that was not given.
            if (v->empty()) {
                error = a + " needs a file name";
                return std::nullopt;
            }
            (a == "--record" ? o.recordFile : o.replayFile) = *v;
        } else {
            error = "unknown argument '" + a + "' (" + Usage + ")";
            return std::nullopt;
        }
        // Sorts the flag by mode for the checks below. --seed and --quiet fit either mode, and
        // --chapter is what selects a battle. A new flag counts as a battle flag, and so needs
        // --chapter, unless it is named in one of these two conditions.
        if (a == "--frames" || a == "--max-frames" || a == "--until") {
            startUpFlag = a;
        } else if (a != "--seed" && a != "--quiet" && a != "--chapter" && a != "--replay") {
            battleFlag = a;
        }
    }
    // A replay carries its own battle: anything else but --quiet would be ignored.
    if (!o.replayFile.empty()) {
        // Goes through the raw arguments again, because the options no longer tell a flag that was
        // given from a default; this also catches --seed and --chapter, which the two mode strings
        // leave out.
        for (const std::string& a : args)
            if (a.rfind("--", 0) == 0 && a != "--replay" && a != "--quiet") {
                error = a + " does not go with --replay: the replay sets up its own battle";
                return std::nullopt;
            }
        return o;
    }
    // Looks at the number, not the flag, so an explicit "--battles 1" passes.
    if (!o.recordFile.empty() && o.battles != 1) {
        error = "--record writes one battle's replay: it takes no --battles";
        return std::nullopt;
    }
    // A flag of the other mode would be silently ignored.
    if (!o.chapter && !battleFlag.empty()) {
        // Names the last battle flag given: "--fps 30 --wave 2" without a chapter complains about
        // --wave. --record counts as one too.
        error = battleFlag + " sets up a battle: it needs --chapter N";
        return std::nullopt;
    }
    // The reverse case: "--chapter 1 --frames 10" is refused here, with --frames in the message.
    if (o.chapter && !startUpFlag.empty()) {
        error = startUpFlag + " runs start-up only: it takes no --chapter";
        return std::nullopt;
    }
    return o;
}
