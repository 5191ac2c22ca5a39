#include "SimOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "model/PlayerSkillKey.h"

namespace {
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

bool ParseDouble(const std::string& text, double lo, double hi, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// The game state machine's top-level states, as --until names them.
constexpr const char* GameStates[] = {"InitializeGameState", "MetaGameState", "CoreGameState"};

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
    "[--battles K] [--seeds A..B] [--jobs J] [--fps F] [--max-seconds S] [--no-monsters] "
    "[--boss-at-start] [--wave W] [--grant-skill KEY[:LEVEL]]... [--ban-skill KEY]... "
    "[--only-skills KEY,KEY...] [--timeline] [--no-wall-time] [--keep-save] [--record FILE]; "
    "or --replay FILE; or a career: "
    "--career DAYS [--seeds A..B] [--jobs J] [--fps F] [--max-seconds S] [--no-wall-time]";

// The flags a career takes besides --seed and --quiet: it plays the profile's own chapter.
constexpr const char* CareerFlags[] = {"--career", "--seeds",       "--jobs",
                                       "--fps",    "--max-seconds", "--no-wall-time"};

// A skill's key name, or an error naming the flag and the known skills.
bool CheckSkill(const std::string& flag, const std::string& name, std::string& error) {
    const auto key = skills::ParsePlayerSkillKey(name);
    if (key && *key != skills::PlayerSkillKey::None) return true;
    error = flag + ": no skill is named '" + name + "' (the skills are " + SkillNames() + ")";
    return false;
}

// "A..B" with A <= B, each a seed.
bool ParseSeedRange(const std::string& text, std::pair<unsigned, unsigned>& range) {
    const auto dots = text.find("..");
    long long first = 0, last = 0;
    if (dots == std::string::npos || !ParseInt(text.substr(0, dots), 0, 4'294'967'295LL, first) ||
        !ParseInt(text.substr(dots + 2), 0, 4'294'967'295LL, last) || first > last ||
        last - first >= 1'000'000)
        return false;
    range = {static_cast<unsigned>(first), static_cast<unsigned>(last)};
    return true;
}
}  // namespace

std::vector<unsigned> SimOptions::Seeds() const {
    if (!seedRange) return {seed.value_or(1)};
    std::vector<unsigned> seeds;
    for (unsigned long long s = seedRange->first; s <= seedRange->second; ++s)
        seeds.push_back(static_cast<unsigned>(s));
    return seeds;
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    SimOptions o;
    std::string battleFlag, startUpFlag;  // the last flag given of each mode
    std::string notCareerFlag;            // the last flag a career does not take
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            const auto colon = v->find(':');
            const std::string name = v->substr(0, colon);
            long long level = 1;
            if (colon != std::string::npos && !ParseInt(v->substr(colon + 1), 1, 100, level)) {
                error = "--grant-skill " + *v + ": the level after ':' is a whole number from 1";
                return std::nullopt;
            }
            if (!CheckSkill(a, name, error)) return std::nullopt;
            o.grantSkills.emplace_back(name, static_cast<int>(level));
        } else if (a == "--ban-skill") {
            const std::string* v = value();
            if (!v || !CheckSkill(a, *v, error)) return std::nullopt;
            o.bannedSkills.push_back(*v);
        } else if (a == "--only-skills") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            for (std::size_t from = 0; from <= v->size();) {
                const auto comma = std::min(v->find(',', from), v->size());
                const std::string name = v->substr(from, comma - from);
                if (!CheckSkill(a, name, error)) return std::nullopt;
                o.onlySkills.push_back(name);
                from = comma + 1;
            }
        } else if (a == "--seeds") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::pair<unsigned, unsigned> range;
            if (!ParseSeedRange(*v, range)) {
                error =
                    "--seeds takes A..B, two seeds with A <= B (under a million of them), "
                    "not '" +
                    *v + "'";
                return std::nullopt;
            }
            o.seedRange = range;
        } else if (a == "--jobs") {
            auto n = whole(1, 256);
            if (!n) return std::nullopt;
            o.jobs = static_cast<int>(*n);
        } else if (a == "--no-wall-time") {
            o.wallTime = false;
        } else if (a == "--timeline") {
            o.timeline = true;
        } else if (a == "--career") {
            auto n = whole(1, 3650);
            if (!n) return std::nullopt;
            o.careerDays = static_cast<int>(*n);
        } else if (a == "--keep-save") {
            o.keepSave = true;
        } else if (a == "--record" || a == "--replay") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + " needs a file name";
                return std::nullopt;
            }
            (a == "--record" ? o.recordFile : o.replayFile) = *v;
        } else {
            error = "unknown argument '" + a + "' (" + Usage + ")";
            return std::nullopt;
        }
        if (a == "--frames" || a == "--max-frames" || a == "--until") {
            startUpFlag = a;
        } else if (a != "--seed" && a != "--quiet" && a != "--chapter" && a != "--replay") {
            battleFlag = a;
        }
        if (a != "--seed" && a != "--quiet" &&
            std::none_of(std::begin(CareerFlags), std::end(CareerFlags),
                         [&](const char* flag) { return a == flag; }))
            notCareerFlag = a;
    }
    if (o.careerDays > 0) {
        if (!notCareerFlag.empty()) {
            error = notCareerFlag + " does not go with --career, which plays the profile's " +
                    "own chapter on its own profile";
            return std::nullopt;
        }
        if (o.seed && o.seedRange) {
            error = "--seed and --seeds: give one of them";
            return std::nullopt;
        }
        return o;
    }
    // A replay carries its own battle: anything else but --quiet would be ignored.
    if (!o.replayFile.empty()) {
        for (const std::string& a : args)
            if (a.rfind("--", 0) == 0 && a != "--replay" && a != "--quiet") {
                error = a + " does not go with --replay: the replay sets up its own battle";
                return std::nullopt;
            }
        return o;
    }
    // Restricted offers are not in a replay: it would play the battle with every offer.
    if (!o.recordFile.empty() && (!o.bannedSkills.empty() || !o.onlySkills.empty())) {
        error =
            "--record keeps the offers as the game makes them: it takes no --ban-skill or "
            "--only-skills";
        return std::nullopt;
    }
    if (!o.recordFile.empty() && (o.battles != 1 || o.seedRange || o.jobs > 1)) {
        error = "--record writes one battle's replay: it takes no --battles, --seeds or --jobs";
        return std::nullopt;
    }
    // A flag of the other mode would be silently ignored.
    if (!o.chapter && !battleFlag.empty()) {
        error = battleFlag + " sets up a battle: it needs --chapter N";
        return std::nullopt;
    }
    if (o.chapter && !startUpFlag.empty()) {
        error = startUpFlag + " runs start-up only: it takes no --chapter";
        return std::nullopt;
    }
    if (o.seed && o.seedRange) {
        error = "--seed and --seeds: give one of them";
        return std::nullopt;
    }
    // One save cannot be several fresh profiles, nor be written by several workers at once.
    if (o.keepSave && (o.seedRange || o.jobs > 1)) {
        error = "--keep-save plays one profile: it takes no --seeds or --jobs";
        return std::nullopt;
    }
    return o;
}
