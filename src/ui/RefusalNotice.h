#pragma once
// A short line over the lobby that says why a pressed button did nothing ("Not enough gold:
// 1,000 needed"). It goes by itself after HoldSeconds real seconds; a new reason replaces the
// one shown. It takes no clicks: what lies below stays reachable.
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Localization;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class RefusalNotice final : public CanvasGroupWindow {
  public:
    static constexpr float HoldSeconds = 2.5f;

    static RefusalNotice& Build(engine::Scene& scene, engine::Transform& canvas);

    void Say(std::string text);
    // A reason with nothing to fill in, as its term: the window translates it as it draws.
    void SayTerm(std::string term);
    // The reason last said (the term, for SayTerm); empty when none was since the game began.
    const std::string& Said() const { return _said; }

    // A term whose text holds "{0}", with the amount in the game's thousands format there:
    // "Not enough gold: {0} needed" -> "Not enough gold: 1,000 needed".
    static std::string Needed(const engine::Localization& localization, std::string_view term,
                              double amount);
    // 1234567 -> "1,234,567"; past the int range too.
    static std::string Thousands(long long value);

  protected:
    void OnDispose() override { _hold.Kill(); }

  private:
    void Hold();

    engine::Handle<engine::Text> _text;
    engine::SequenceHandle _hold;
    std::string _said;
};

}  // namespace battle
