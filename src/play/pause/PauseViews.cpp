/*
 * Puts skill icons, level marks and stars on screen by switching bound scene objects on and off.
 * The views cache nothing: the queries read the state back from those objects. Before Bind the
 * setters do nothing, and the queries answer false, zero, Off or NoIcon.
 */
#include "play/pause/PauseViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace skills {
namespace {
// Icon returns a reference, so its fallback has to be an object that outlives the call.
const std::string NoIcon;

// Reads the whole colour and writes it back, so the image's tint survives.
void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

void CurrentSkillPauseView::SetIcon(const std::string& sprite) {
    if (!_iconSkill) return;
    _iconSkill->SetSpriteName(sprite);
    _iconSkill->GetGameObject().SetActive(true);
}

// Switches the icon object off rather than changing its alpha. The sprite name stays, so Icon
// still returns the old one; IsShown tells whether it counts.
void CurrentSkillPauseView::SetTransparent() {
    if (_iconSkill) _iconSkill->GetGameObject().SetActive(false);
}

bool CurrentSkillPauseView::IsShown() const {
    return _iconSkill && _iconSkill->GetGameObject().ActiveSelf();
}

const std::string& CurrentSkillPauseView::Icon() const {
    return _iconSkill ? _iconSkill->SpriteName() : NoIcon;
}

// Each of the three setters writes both objects, so the two marks are never left on together.
void RombLevelView::SetOff() {
    if (_curentLevel) _curentLevel->SetActive(false);
    if (_nextLevel) _nextLevel->SetActive(false);
}

void RombLevelView::SetCurrentLevel() {
    if (_curentLevel) _curentLevel->SetActive(true);
    if (_nextLevel) _nextLevel->SetActive(false);
}

void RombLevelView::SetNextLevel() {
    if (_curentLevel) _curentLevel->SetActive(false);
    if (_nextLevel) _nextLevel->SetActive(true);
}

RombLevelView::Mark RombLevelView::Shown() const {
    if (_curentLevel && _curentLevel->ActiveSelf()) return Mark::Current;
    if (_nextLevel && _nextLevel->ActiveSelf()) return Mark::Next;
    return Mark::Off;
}

void SkillsForPauseView::SetEmptySkill() {
    // Bind sets all the widgets at once, so this one check covers the others.
    if (!_iconMain) return;
    SetAlpha(*_iconMain, 0.5f);
    _iconSkill->GetGameObject().SetActive(false);
    _qIcon->SetActive(true);
    _starsGo->SetActive(false);
    for (engine::GameObject* star : _stars) star->SetActive(false);
}

void SkillsForPauseView::SetSkillInformations(const std::string& icon, int level,
                                              bool isEvolution) {
    if (!_iconMain) return;
    SetAlpha(*_iconMain, 1.0f);
    _iconSkill->SetSpriteName(icon);
    _iconSkill->GetGameObject().SetActive(true);
    // An evolved skill shows the red group and its level is not used; LitStars then gives 0, as
    // the standard group is hidden.
    if (isEvolution) {
        _starsGo->SetActive(false);
        _starsRedGo->SetActive(true);
    } else {
        _starsGo->SetActive(true);
        _starsRedGo->SetActive(false);
        // Level 3 lights stars 0, 1 and 2. A level above the star count lights all of them, and
        // level 0 none.
        for (std::size_t i = 0; i < _stars.size(); ++i)
            _stars[i]->SetActive(static_cast<int>(i) < level);
    }
    // IsEmpty reads this placeholder, so a filled cell must switch it off.
    _qIcon->SetActive(false);
}

bool SkillsForPauseView::IsEmpty() const {
    return _qIcon && _qIcon->ActiveSelf();
}

bool SkillsForPauseView::ShowsRedStars() const {
    return _starsRedGo && _starsRedGo->ActiveSelf();
}

int SkillsForPauseView::LitStars() const {
    if (!_starsGo || !_starsGo->ActiveSelf()) return 0;
    int lit = 0;
    for (engine::GameObject* star : _stars) lit += star->ActiveSelf() ? 1 : 0;
    return lit;
}

const std::string& SkillsForPauseView::Icon() const {
    return _iconSkill ? _iconSkill->SpriteName() : NoIcon;
}

}  // namespace skills
