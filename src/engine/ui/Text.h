#pragma once
// A text label. With a term set, the localisation layer fills the string from the current
// language; without one the string is shown as it is. Not a raycast target by default, so a
// label laid over other elements does not swallow their clicks.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public ClonableComponent<Text, Graphic> {
  public:
    Text() : ClonableComponent(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    // Language-independent key of the text; empty when the text is not localised.
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }
    bool HasTerm() const { return !_term.empty(); }
    // One line; a text wider than the rect is cut and ends in an ellipsis. For names the
    // player picks: the stored string stays whole.
    bool IsEllipsis() const { return _ellipsis; }
    void SetEllipsis(bool ellipsis) { _ellipsis = ellipsis; }

  private:
    std::string _text;
    std::string _term;
    int _fontSize = 36;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _ellipsis = false;
};

}  // namespace engine
