#pragma once
// A script of game-controller input for the virtual pad (--virtual-pad), so that a test drives
// the real window with a controller alone: words split by spaces, played one after the other
// on the frame clock.
//   a b x y back guide start ls rs lb rb up down left right   tap that button (d-pad for the
//                                                               arrows), WORD*N taps it N times
//   stick:X,Y    holds the left stick there (-1..1 each; y up) until the next stick word
//   wait:S       S seconds (up to 600) of nothing
// A tap holds the button TapDownFrames frames, then leaves it up TapUpFrames frames.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

class PadScript {
  public:
    // In SDL_GameControllerButton's order, which the virtual pad relies on.
    enum class Button {
        A,
        B,
        X,
        Y,
        Back,
        Guide,
        Start,
        LeftStick,
        RightStick,
        LeftShoulder,
        RightShoulder,
        DpadUp,
        DpadDown,
        DpadLeft,
        DpadRight,
        Count
    };
    struct Event {
        enum class Kind { Press, Release, Stick };
        int frame = 0;
        Kind kind = Kind::Press;
        Button button = Button::A;
        float x = 0.0f;  // with Stick
        float y = 0.0f;
    };

    static constexpr int TapDownFrames = 4;
    static constexpr int TapUpFrames = 8;

    // nullopt with the word at fault in `error`. `framesPerSecond` turns waits into frames.
    static std::optional<PadScript> Parse(std::string_view text, float framesPerSecond,
                                          std::string& error);

    // The next event due by `frame`, once each; null when none is.
    const Event* Next(int frame);
    // Every event given and the last one's frame passed.
    bool Done(int frame) const { return _next >= _events.size() && frame >= _endFrame; }
    const std::vector<Event>& Events() const { return _events; }

  private:
    std::vector<Event> _events;  // by frame
    std::size_t _next = 0;
    int _endFrame = 0;
};

}  // namespace frontend
