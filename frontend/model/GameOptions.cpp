/*
 * Turns the command line into one options value, or a message saying what is wrong. Parse walks
 * the arguments once, checking each value on its own as it is read, and only then tests how the
 * options combine, so their order on the command line does not matter to those tests. The first
 * fault ends the parsing and the half-filled options are dropped. Usage is the help text, kept by
 * hand, so a new option has to be added in both.
 */
#include "GameOptions.h"

#include <algorithm>

#include "PadScript.h"
#include "flow/UiCommand.h"

#include <charconv>
#include <cmath>

namespace frontend {
namespace {

// True only when the whole text is a number: "12", but not "", "12s" or " 12". On "12s" out has
// already become 12, so callers have to give up on false, as Parse does.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

}  // namespace

const char* GameOptions::Usage() {
    return "usage: grovewarden [--bot] [--boss] [--seconds N] [--screenshot FILE.png] [--chapter "
           "N]\n"
           "                   [--bench-monsters N[,N]...] [--size WxH] [--seed N] [--fullscreen]\n"
           "                   [--no-vsync] [--dev] [--lobby [--press BUTTON]... --capture "
           "WINDOW]\n"
           "                   [--key COMMAND]... [--record FILE] [--scripted] | --replay FILE\n"
           "       grovewarden --seconds N [--await-start] [--virtual-pad SCRIPT] ...\n"
           "       grovewarden --silhouettes [--screenshot FILE.png]";
}

std::optional<GameOptions> GameOptions::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop does not read the value as an
        // option. Whatever follows is taken, even if it starts with dashes.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        // Returns nullopt so that a branch can set the message and leave Parse in one statement.
        auto bad = [&](const std::string& v, const char* what) {
            error = a + ": expected " + what + ", got \"" + v + "\"";
            return std::nullopt;
        };
        if (a == "--bot") {
            o.bot = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--boss") {
            o.bossAtStart = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--lobby") {
            o.lobby = true;
        } else if (a == "--silhouettes") {
            o.silhouettes = true;
        } else if (a == "--no-vsync") {
            o.noVsync = true;
        } else if (a == "--scripted") {
            o.scripted = true;
        } else if (a == "--await-start") {
            o.awaitStart = true;
        } else if (a == "--virtual-pad") {
            const std::string* v = value("a controller script");
            if (!v) return std::nullopt;
            // Run only as a check, so a faulty script ends the parsing here; what is kept is the
            // text itself.
            if (!PadScript::Parse(*v, 60.0f, error)) return std::nullopt;
            o.virtualPad = *v;
            o.awaitStart = true;
        } else if (a == "--replay" || a == "--record") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            // An empty name would count as "not given" in the combination tests below.
            if (v->empty()) return bad(*v, "a file name");
            (a == "--replay" ? o.replay : o.record) = *v;
        } else if (a == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            // from_chars also reads "inf" and "nan" for a double, hence the test for a finite
            // value.
            if (!ParseNumber(*v, o.seconds) || !std::isfinite(o.seconds) || o.seconds <= 0)
                return bad(*v, "a number of seconds above 0");
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--press") {
            const std::string* v = value("a button name");
            if (!v) return std::nullopt;
            o.press.push_back(*v);
        } else if (a == "--key") {
            const std::string* v = value("a UI command (up, down, confirm, back, ...)");
            if (!v) return std::nullopt;
            if (!flow::UiCommandFromName(*v))
                return bad(*v,
                           "a UI command: up, down, left, right, confirm, back, pause, next, "
                           "previous, nexttab, previoustab, bomb or magnet");
            o.keys.push_back(*v);
        } else if (a == "--capture") {
            const std::string* v = value("a window name");
            if (!v) return std::nullopt;
            o.capture = *v;
        } else if (a == "--chapter") {
            const std::string* v = value("a chapter number");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.chapter) || o.chapter == 0) return bad(*v, "a chapter number");
        } else if (a == "--bench-monsters") {
            const std::string* v = value("a count");
            if (!v) return std::nullopt;
            // N or N,M,...: several crowd sizes measured one after the other.
            o.benchMonsters.clear();
            size_t from = 0;
            while (from <= v->size()) {
                // The last piece has no comma, so min turns npos into the end of the text.
                // "100,500" gives 100 with from = 4, then 500 with from = 8, past the size of 7,
                // and the loop ends.
                const size_t comma = std::min(v->find(',', from), v->size());
                int count = 0;
                // Since from may equal the size, an empty text or a trailing comma yields an empty
                // piece, which fails as a number. Equal counts are refused too, so the list rises
                // strictly.
                if (!ParseNumber(v->substr(from, comma - from), count) || count < 1 ||
                    count > 20000 || (!o.benchMonsters.empty() && count <= o.benchMonsters.back()))
                    return bad(*v, "counts from 1 to 20000, rising, split by commas");
                o.benchMonsters.push_back(count);
                from = comma + 1;
            }
        } else if (a == "--seed") {
            const std::string* v = value("a seed");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.seed)) return bad(*v, "a whole number");
        } else if (a == "--size") {
            const std::string* v = value("WIDTHxHEIGHT");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            // For "540x960" x is 3. The tests run left to right, so substr uses x only once it is
            // known to be found; "1x2x3" fails on "2x3".
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), o.width) ||
                !ParseNumber(v->substr(x + 1), o.height) || o.width < 64 || o.height < 64 ||
                o.width > 8192 || o.height > 8192)
                return bad(*v, "WIDTHxHEIGHT, each 64 to 8192");
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (o.silhouettes && (o.bot || o.lobby || o.seconds > 0 || !o.benchMonsters.empty())) {
        error =
            "--silhouettes plays nothing: it takes no --bot, --lobby, --seconds or "
            "--bench-monsters";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.seconds <= 0 && o.capture.empty() && !o.silhouettes) {
        error = "--screenshot needs --seconds or --capture: it says when the picture is taken";
        return std::nullopt;
    }
    // A missing --capture is refused here and --capture without --screenshot at the end, so a
    // lobby run needs all three.
    if (o.lobby && (o.bot || o.seconds > 0 || !o.benchMonsters.empty() || o.capture.empty())) {
        error = "--lobby needs --capture and takes no --bot, --seconds or --bench-monsters";
        return std::nullopt;
    }
    if (!o.replay.empty() && (o.bot || o.lobby || o.seconds > 0 || !o.benchMonsters.empty() ||
                              !o.capture.empty() || !o.record.empty())) {
        error =
            "--replay shows a recorded battle: it takes no --bot, --lobby, --seconds, "
            "--bench-monsters, --capture or --record";
        return std::nullopt;
    }
    // --virtual-pad set awaitStart above, so this covers both. It also turns away --silhouettes,
    // which may not have the --seconds asked for here.
    if (o.awaitStart && (o.seconds <= 0 || o.bot || o.lobby || !o.replay.empty())) {
        error =
            "--await-start and --virtual-pad leave the battle to the input: they need --seconds "
            "and take no --bot, --lobby or --replay";
        return std::nullopt;
    }
    if (o.scripted && !o.bot) {
        error = "--scripted steers for the bot: add --bot";
        return std::nullopt;
    }
    // A lobby that got this far has --capture, so --press needs no test for it.
    if (!o.press.empty() && !o.lobby) {
        error = "--press works in the lobby only: add --lobby";
        return std::nullopt;
    }
    // Unlike --press, --key is not tied to the lobby.
    if (!o.keys.empty() && o.capture.empty()) {
        error = "--key needs --capture: the keys go to that window";
        return std::nullopt;
    }
    if (!o.capture.empty() && o.screenshot.empty()) {
        error = "--capture needs --screenshot";
        return std::nullopt;
    }
    return o;
}

}  // namespace frontend
