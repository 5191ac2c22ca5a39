/*
 * Builds a panel with one label, fills it with a plain text or a term, and hides it again after a
 * delay. Say and SayTerm both end in Hold, which shows the window if needed and restarts the
 * single hide timer. Needed only prepares a string, which a caller can then hand to Say.
 */
#include "ui/RefusalNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace battle {

RefusalNotice& RefusalNotice::Build(engine::Scene& scene, engine::Transform& canvas) {
    auto& window = UiBuild::Window<RefusalNotice>(scene, "RefusalNotice", canvas);
    // Above the lobby's bottom menu, clear of the top bar.
    engine::GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(),
                                                 UiBuild::Bottom, {0, 420}, {960, 150});
    UiBuild::AddImage(panel, "UI/Panel", {0.08f, 0.08f, 0.1f, 0.94f});
    window._text = &UiBuild::Label(scene, "Reason", panel.GetTransform(), UiBuild::Center, {0, 0},
                                   {900, 130}, 44, engine::TextAnchor::MiddleCenter);
    return window;
}

void RefusalNotice::Say(std::string text) {
    // Copied before the text is moved into the label, so Said() answers even when the label is
    // gone.
    _said = text;
    if (engine::Text* label = _text.Get()) {
        // Clears the term an earlier SayTerm may have left, so the label has one source of text at
        // a time.
        label->SetTerm({});
        label->SetText(std::move(text));
    }
    Hold();
}

void RefusalNotice::SayTerm(std::string term) {
    _said = term;
    if (engine::Text* label = _text.Get()) {
        label->SetText({});
        label->SetTerm(std::move(term));
    }
    Hold();
}

void RefusalNotice::Hold() {
    // The old timer must go first: a reason said 2 seconds after another would otherwise be hidden
    // after only 0.5 seconds.
    _hold.Kill();
    if (!IsShown()) Show();
    engine::Scene& scene = GetScene();
    // With no engine there are no tweens to time the hide, so the notice stays up until something
    // else hides it.
    if (!scene.HasEngine()) return;
    engine::Sequence& hold = scene.GetEngine().GetTweens().CreateSequence();
    hold.AppendInterval(HoldSeconds);
    hold.AppendCallback([this] {
        if (IsShown()) Hide();
    });
    // Real time: the lobby may be paused under a window.
    hold.SetUpdate(true).SetTarget(*this);
    _hold = hold;
}

std::string RefusalNotice::Needed(const engine::Localization& localization, std::string_view term,
                                  double amount) {
    std::string text = localization.Translate(term);
    // Negative amounts count as 0 and halves round up: 999.5 becomes "1,000".
    const std::string number = Thousands(std::llround(std::max(amount, 0.0)));
    const std::size_t at = text.find("{0}");
    // A translation that lacks the placeholder still shows the amount, after a space.
    if (at == std::string::npos) return text + " " + number;
    return text.replace(at, 3, number);
}

std::string RefusalNotice::Thousands(long long value) {
    const bool negative = value < 0;
    // Unsigned, so the lowest value negates safely.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string out;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) out.insert(out.begin(), '-');
    return out;
}

}  // namespace battle
