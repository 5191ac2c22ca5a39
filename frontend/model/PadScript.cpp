/*
 * Turns a line of words into a list of pad events stamped with frame numbers, then hands them out
 * as the frame clock reaches them. Parse keeps a running frame that taps and waits push forward
 * and stick words leave alone, so the events come out already sorted. Next relies on that order:
 * it only looks at the event under its cursor.
 */
#include "PadScript.h"

#include <array>
#include <charconv>
#include <cmath>

namespace frontend {
namespace {

// Indexed by PadScript::Button.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadScript::Button::Count)>
    PadButtonNames = {"a",  "b",  "x",  "y",  "back", "guide", "start", "ls",
                      "rs", "lb", "rb", "up", "down", "left",  "right"};

// The error texts in Parse spell out both limits, so change them together.
constexpr int MaxRepeat = 50;
constexpr double MaxWaitSeconds = 600.0;

// The whole text has to be the number: "1.5x", "+1" and an empty text all fail.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

std::optional<PadScript::Button> ButtonNamed(std::string_view name) {
    for (std::size_t i = 0; i < PadButtonNames.size(); ++i)
        if (PadButtonNames[i] == name) return static_cast<PadScript::Button>(i);
    return std::nullopt;
}

// from_chars also reads "inf" and "nan", hence the finite check.
bool ReadAxis(std::string_view text, float& out) {
    return ReadNumber(text, out) && std::isfinite(out) && out >= -1.0f && out <= 1.0f;
}

}  // namespace

std::optional<PadScript> PadScript::Parse(std::string_view text, float framesPerSecond,
                                          std::string& error) {
    PadScript script;
    int frame = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // find gives npos for the last word, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const auto fail = [&](const char* what) {
            error = "--virtual-pad: \"" + std::string(word) + "\": " + what;
            return std::nullopt;
        };
        if (word.starts_with("wait:")) {
            double seconds = 0.0;
            // Written as !(seconds > 0.0) so that NaN is refused too.
            if (!ReadNumber(word.substr(5), seconds) || !(seconds > 0.0) ||
                seconds > MaxWaitSeconds)
                return fail("expected wait:SECONDS, above 0 and up to 600");
            // Rounds to the nearest frame: at 60 frames per second 0.5 s is 30 frames, and 0.005 s
            // is none.
            frame += static_cast<int>(std::lround(seconds * framesPerSecond));
            continue;
        }
        if (word.starts_with("stick:")) {
            const std::string_view xy = word.substr(6);
            const std::size_t comma = xy.find(',');
            Event e;
            e.frame = frame;
            e.kind = Event::Kind::Stick;
            if (comma == std::string_view::npos || !ReadAxis(xy.substr(0, comma), e.x) ||
                !ReadAxis(xy.substr(comma + 1), e.y))
                return fail("expected stick:X,Y with each from -1 to 1");
            // The frame does not move, so a wait must follow for the stick to be held before the
            // next word acts.
            script._events.push_back(e);
            continue;
        }
        const std::size_t star = word.find('*');
        int times = 1;
        if (star != std::string_view::npos &&
            (!ReadNumber(word.substr(star + 1), times) || times < 1 || times > MaxRepeat))
            return fail("expected BUTTON*N with N from 1 to 50");
        // Without a star, substr(0, npos) is the whole word; "*3" leaves an empty name, which
        // matches no button.
        const auto button = ButtonNamed(word.substr(0, star));
        if (!button)
            return fail(
                "not a button (a b x y back guide start ls rs lb rb up down left right), "
                "wait:S or stick:X,Y");
        // From frame 0, "a*3" presses at 0, 12 and 24, releases at 4, 16 and 28, and ends at 36.
        for (int i = 0; i < times; ++i) {
            script._events.push_back({frame, Event::Kind::Press, *button});
            script._events.push_back({frame + TapDownFrames, Event::Kind::Release, *button});
            frame += TapDownFrames + TapUpFrames;
        }
    }
    // Includes the last tap's pause and any trailing wait, so Done holds off until they have
    // passed.
    script._endFrame = frame;
    return script;
}

// Gives one event per call, so call it until null each frame; events from skipped frames still
// come out, in order. The pointer refers into the script's own list.
const PadScript::Event* PadScript::Next(int frame) {
    if (_next >= _events.size() || _events[_next].frame > frame) return nullptr;
    return &_events[_next++];
}

}  // namespace frontend
