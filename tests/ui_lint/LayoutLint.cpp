/*
 * Checks how one window of a running UI is drawn and returns each problem as a line of text. A
 * check descends the canvases' objects depth first, treating visit order as draw order: images are
 * kept as paints, and a text is judged against the paints gathered before it. Clickable controls
 * are collected on the way and compared in pairs after the last canvas, when all their places are
 * known. What an object inherits (alpha, clip, owner, flags) travels in a node copied at each
 * level, so it reaches children but not siblings. The lists, the case and the order counter are
 * fields reset at the start of each check, so one instance can serve many cases in turn.
 */
#include "ui_lint/LayoutLint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "../../frontend/model/IconTable.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WindowVisibility.h"
#include "ui/ScreenFit.h"
#include "ui_lint/Contrast.h"

namespace ui_lint {
namespace {

// The renderer's look of a control that cannot act.
engine::Color Grey(engine::Color c) {
    // The brightness is squeezed into 0.1 to 0.9, so white turns to 0.9 grey and black to 0.1,
    // each at 70 % of its alpha.
    const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l * 0.8f + 0.1f, l * 0.8f + 0.1f, l * 0.8f + 0.1f, c.a * 0.7f};
}

// Rects that do not meet give a width or height of 0, never a negative one, so callers need only
// test the size: spans 0..10 and 20..30 give x 20, width 0.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// With a positive slack the inner rect may stick out by that much on each side and still pass,
// which absorbs rounding from the scale.
bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Limits are tested on the unrounded value, so a message can look closer to its limit than the
// test was: 4.46 prints as 4.5.
std::string Pixels(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// The search starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject* above, const engine::GameObject* below) {
    for (const engine::Transform* t = below->GetTransform().Parent(); t; t = t->Parent())
        if (&t->GetGameObject() == above) return true;
    return false;
}

// Something drawn inside the element: a picture on a plain panel is not an empty one.
bool DrawsContent(const engine::GameObject& object) {
    // The object's own image is not looked at, only what lies below it. An inactive child hides
    // its whole branch, while an active child that draws nothing is still searched.
    for (const engine::Transform* child : object.GetTransform().Children()) {
        const engine::GameObject& c = child->GetGameObject();
        if (!c.ActiveSelf()) continue;
        // A text with a term counts even while its string is empty, because CheckText translates
        // the term in that case.
        if (const auto* text = c.GetComponent<engine::Text>();
            text && text->IsEnabled() && (!text->GetText().empty() || text->HasTerm()))
            return true;
        if (const auto* image = c.GetComponent<engine::Image>();
            image && image->IsEnabled() && image->GetColor().a > 0.05f)
            return true;
        if (DrawsContent(c)) return true;
    }
    return false;
}

}  // namespace

// Canvases must come back to front: paints and order numbers run on from one canvas to the next,
// so a later canvas counts as drawn over an earlier one.
std::vector<std::string> LayoutLint::Check(const std::vector<engine::Canvas*>& canvases,
                                           const engine::WindowVisibility& seen,
                                           const engine::GameObject& window, const LintCase& at) {
    _window = &window;
    _case = at;
    _paints.clear();
    _controls.clear();
    _others.clear();
    _holders.clear();
    _order = 0;
    _findings.clear();
    for (engine::Canvas* canvas : canvases) {
        const engine::Vector2 size = canvas->ScreenSize();
        // Set again for each canvas before its walk, since the checks inside the walk measure
        // against this rect.
        _screen = {0, 0, size.x, size.y};
        Node node;
        node.clip = _screen;
        Walk(canvas->GetGameObject(), canvas->GetRect(), node, seen, canvas->ScaleFactor());
    }
    // Starting j after i reports a pair once, under the control met first. The overlap must pass 1
    // px both ways, so buttons that merely touch are accepted.
    for (std::size_t i = 0; i < _controls.size(); ++i)
        for (std::size_t j = i + 1; j < _controls.size(); ++j) {
            const Control& a = _controls[i];
            const Control& b = _controls[j];
            // A control nested in another lies over it by design, so such pairs are left out.
            if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
            const engine::Rect both = Intersect(a.rect, b.rect);
            if (both.width > 1.0f && both.height > 1.0f)
                Report(a.path, "overlaps the control " + b.path + " by " + Pixels(both.width) +
                                   " x " + Pixels(both.height) + " px");
        }
    // This window's controls against those of other windows. A control under a window that holds
    // the screen is skipped on either side, and so are windows nested in one another.
    for (const Control& a : _controls) {
        if (Covered(a)) continue;
        for (const Control& b : _others) {
            if (Covered(b) || IsAncestor(a.owner, b.owner) || IsAncestor(b.owner, a.owner))
                continue;
            const engine::Rect both = Intersect(a.rect, b.rect);
            if (both.width > 1.0f && both.height > 1.0f)
                Report(a.path, "overlaps the control " + b.owner->GetName() + "/" +
                                   b.object->GetName() + " of a window shown with it by " +
                                   Pixels(both.width) + " x " + Pixels(both.height) + " px");
        }
    }
    return _findings;
}

// The steps keep a fixed order: visibility and ownership first, then clip and flags, then the
// object's image, its text, its control entry and last its children. Each step reads what the
// earlier ones left in the node.
void LayoutLint::Walk(engine::GameObject& object, const engine::Rect& parentRect, Node node,
                      const engine::WindowVisibility& seen, float scale) {
    if (!object.ActiveSelf()) return;
    // An object with neither a canvas nor a rect transform passes its parent's rect on unchanged.
    engine::Rect rect = parentRect;  // canvas units
    if (auto* canvas = object.GetComponent<engine::Canvas>())
        rect = canvas->GetRect();
    else if (auto* rt = object.GetComponent<engine::RectTransform>())
        rect = rt->ComputeRect(parentRect);
    if (auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply, 0.5 in 0.5 giving 0.25. A group that ignores its parents starts
        // again from its own alpha and drops a block set above it.
        node.alpha = group->IsIgnoreParentGroups() ? group->Alpha() : node.alpha * group->Alpha();
        node.interactable = (group->IsIgnoreParentGroups() || node.interactable) &&
                            group->IsInteractable() && group->IsBlocksRaycasts();
    }
    const engine::WindowVisibility::Look look = seen.LastLook(object);
    if (!look.drawn) return;
    node.alpha *= look.alpha;
    // About one step of an 8-bit channel (1/255 is 0.0039). Returning here also keeps the children
    // out of the paints, controls and holders.
    if (node.alpha <= 0.004f) return;
    if (_isWindow(object)) {
        node.owner = &object;
        // The holder takes the number the next recorded control will get, so controls recorded
        // before it have lower numbers and later ones do not. Covered relies on this.
        if (battle::ScreenFit::HoldsTheScreen(object)) _holders.emplace_back(_order, &object);
    }
    // The path starts at the checked window's own name, as nothing above it is in the window.
    if (&object == _window) node.inWindow = true;
    // A window opened over this one is checked on its own.
    else if (node.inWindow && _isWindow(object))
        node.inWindow = false;
    if (node.inWindow) node.path += (node.path.empty() ? "" : "/") + object.GetName();

    // Only the checks use pixels. Children are handed the unscaled rect, or the scale would be
    // applied again at each level.
    const engine::Rect pixels{rect.x * scale, rect.y * scale, rect.width * scale,
                              rect.height * scale};
    // The flag passes to the children, so a disabled button's label is exempt from the contrast
    // check and its pictures are greyed. A disabled slider does not set it.
    if (auto* selectable = object.GetComponent<engine::Selectable>();
        selectable && selectable->IsEnabled() &&
        selectable->GetSelectionState() == engine::SelectionState::Disabled &&
        !dynamic_cast<engine::Slider*>(selectable))
        node.disabled = true;
    if (auto* scroll = object.GetComponent<engine::ScrollRect>(); scroll && scroll->IsEnabled())
        node.scrolled = true;
    // Nested masks can only narrow the clip. It is set before the text check, so a text on the
    // mask's own object is held to it too.
    if (object.GetComponent<engine::RectMask>()) node.clip = Intersect(node.clip, pixels);

    // The image goes first so that a text on the same object finds it as background. Images of
    // other windows are recorded as well, since they may lie behind this window's text.
    if (auto* image = object.GetComponent<engine::Image>(); image && image->IsEnabled())
        CheckImage(object, pixels, node);
    if (auto* text = object.GetComponent<engine::Text>();
        text && text->IsEnabled() && node.inWindow)
        CheckText(object, pixels, node, scale);

    const bool control =
        object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>();
    if (control && node.inWindow) {
        const std::string& name = object.GetName();
        const bool closes =
            name.find("Close") != std::string::npos || name.find("Back") != std::string::npos;
        if (closes && !Inside(pixels, _screen, 0.5f))
            Report(node.path, "close/back control not wholly on screen");
    }
    if (control && node.owner) {
        auto* selectable = object.GetComponent<engine::Selectable>();
        // In a scroll area only the part in view can collide: a 100 px high button with 60 px
        // scrolled out counts as 40, and one wholly out is not recorded.
        const engine::Rect reach = node.scrolled ? Intersect(pixels, node.clip) : pixels;
        if (selectable->IsEnabled() && selectable->CanBeClicked() && node.interactable &&
            reach.width > 0 && reach.height > 0)
            (node.inWindow ? _controls : _others)
                .push_back({reach, node.path, &object, node.owner, _order++});
    }

    for (engine::Transform* child : object.GetTransform().Children())
        Walk(child->GetGameObject(), rect, node, seen, scale);
}

// True when a screen-holding window was met after the control, unless that window is the control's
// owner or one of its ancestors.
bool LayoutLint::Covered(const Control& control) const {
    for (const auto& [order, holder] : _holders)
        if (order > control.order && holder != control.owner && !IsAncestor(holder, control.object))
            return true;
    return false;
}

// An image serves as background for later text and, inside the window, as a candidate for an empty
// box. That check starts at 9 % of the screen's width and 5 % of its height, 115.2 x 36 px at 1280
// x 720.
void LayoutLint::CheckImage(engine::GameObject& object, const engine::Rect& rect,
                            const Node& node) {
    auto* image = object.GetComponent<engine::Image>();
    engine::Color color = image->GetColor();
    if (node.disabled) color = Grey(color);
    if (rect.width < 0.5f || rect.height < 0.5f || color.a * node.alpha <= 0.004f) return;
    const bool control =
        object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>();
    const bool icon = frontend::IconTable::Find(image->SpriteName()) != 0;
    if (icon && !control) return;  // a glyph, not a filled rect
    engine::Rect painted = rect;
    switch (image->GetFillMethod()) {
        case engine::FillMethod::None:
            break;
        case engine::FillMethod::Horizontal:
            // The origin stays put, so a 200 px bar filled to 0.25 paints its left 50 px.
            painted.width *= image->FillAmount();
            break;
        case engine::FillMethod::Vertical:
            painted.height *= image->FillAmount();
            break;
        default:
            return;  // a pie, not a rect
    }
    _paints.push_back({painted, color, node.alpha});

    // A large pale rect with nothing on it where a picture belongs: the window draws a sprite
    // it has no glyph for as a plain rect in the image's colour.
    if (node.inWindow && !control && !icon && RelativeLuminance(color) > 0.8f &&
        color.a * node.alpha > 0.5f && !DrawsContent(object) &&
        rect.width >= 0.09f * _screen.width && rect.height >= 0.05f * _screen.height)
        Report(node.path, "empty image: a blank " + Pixels(rect.width) + " x " +
                              Pixels(rect.height) + " px box");
}

// Blends the paints under the point from back to front. Called during the walk, it sees only what
// was recorded so far, so images drawn later over the text do not count.
engine::Color LayoutLint::Behind(engine::Vector2 point) const {
    engine::Color below = WorldColor;
    for (const Paint& paint : _paints)
        if (paint.rect.Contains(point)) below = Over(paint.color, paint.alpha, below);
    return below;
}

void LayoutLint::CheckText(engine::GameObject& object, const engine::Rect& rect, const Node& node,
                           float scale) {
    auto* text = object.GetComponent<engine::Text>();
    std::string shown = text->GetText();
    if (shown.empty() && text->HasTerm()) shown = _localization.Translate(text->Term());
    if (shown.empty()) return;
    // Messages and word checks use the text without markup, while the fit gets it with markup.
    const std::string plain = TextLayout::StripMarkup(shown);
    if (plain.find_first_not_of(" \t\n") == std::string::npos) return;

    // Scrolled out of its view: not drawn now, read when scrolled in.
    if (node.scrolled && !Inside(rect, node.clip, 1.0f)) return;
    const TextBox box =
        _layout.Fit(shown, text->FontSize(), scale, rect.width, rect.height, text->IsEllipsis());
    if (box.brokenWord) Report(node.path, "the word \"" + box.brokenAt + "\" is broken inside");
    if (box.width > rect.width + 1.0f)
        Report(node.path, "text " + Pixels(box.width) + " px wide in a " + Pixels(rect.width) +
                              " px rect: \"" + plain + "\"");
    // Height has more room than width: a 40 px rect accepts up to 43 px.
    if (box.height > rect.height * 1.05f + 1.0f)
        Report(node.path, "text " + Pixels(box.height) + " px high (" + std::to_string(box.lines) +
                              " lines) in a " + Pixels(rect.height) + " px rect: \"" + plain +
                              "\"");

    // Anchors number a 3 x 3 grid from the top left, row by row: 5 gives column 2 and row 1, the
    // right middle. Since y grows upwards, the top row starts from the rect's upper edge.
    const int anchor = static_cast<int>(text->Alignment());
    const int column = anchor % 3, row = anchor / 3;
    const float x = column == 0   ? rect.x
                    : column == 1 ? rect.x + (rect.width - box.width) * 0.5f
                                  : rect.x + rect.width - box.width;
    const float top = rect.y + rect.height;
    const float y = row == 0   ? top - box.height
                    : row == 1 ? rect.y + (rect.height - box.height) * 0.5f
                               : rect.y;
    const engine::Rect drawn{x, y, box.width, box.height};
    // One misplaced text gives one finding, off screen before cut by mask. Scrolled text skips the
    // mask test only.
    if (!Inside(drawn, _screen, 1.0f))
        Report(node.path, "text drawn off screen: \"" + plain + "\"");
    else if (!node.scrolled && !Inside(drawn, node.clip, 1.0f))
        Report(node.path, "text cut by its panel's mask: \"" + plain + "\"");

    // The minimum size follows the tighter side of the window against 540 x 960, and a UI scale
    // below 1 lowers it while one above 1 does not raise it. 1280 x 720 gives 0.75, and 0.6 at a
    // scale of 0.8.
    const float k = std::min(_case.windowSize.x / 540.0f, _case.windowSize.y / 960.0f) *
                    std::min(1.0f, _case.uiScale);
    if (box.size < MinTextPixels * k - 0.05f)
        Report(node.path, "text " + Pixels(box.size) + " px high, under " +
                              Pixels(MinTextPixels * k) + ": \"" + plain + "\"");

    // Text on a control that cannot act is exempt, as WCAG exempts inactive components.
    if (!node.disabled) {
        // The background is sampled at one point, the middle of the text's part inside its rect,
        // or the rect's middle if no part is inside.
        const engine::Rect visible = Intersect(drawn, rect);
        const engine::Vector2 at =
            visible.width > 0 && visible.height > 0 ? visible.Center() : rect.Center();
        const engine::Color below = Behind(at);
        // Fading costs contrast, so the ink is blended before the ratio is taken: white at half
        // alpha on black gives about 5.3:1 instead of 21:1.
        const engine::Color ink = Over(text->GetColor(), node.alpha, below);
        const float ratio = ContrastRatio(ink, below);
        if (ratio < MinContrast)
            Report(node.path,
                   "contrast " + Pixels(ratio) + ":1 against what is behind it: \"" + plain + "\"");
    }

    // A key can show because its translation came back unchanged or because it was set as plain
    // text. The second test catches the latter without reporting the same text twice.
    if (text->HasTerm() && shown == text->Term())
        Report(node.path, "raw term key shown: \"" + shown + "\"");
    else if (_vocabulary.terms.count(plain))
        Report(node.path, "raw term key shown: \"" + plain + "\"");
    if (!_case.english) CheckLanguage(plain, node.path);
}

std::vector<std::string> LayoutLint::Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool foreign = false;
    // The loop runs one step past the end with a made-up space, which flushes the last word.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The cast matters: a negative char passed to isalpha is undefined behaviour.
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalpha(c)) {
            word.push_back(static_cast<char>(std::tolower(c)));
        } else if (c >= 0x80) {
            // In UTF-8 a letter outside ASCII is made of bytes from 0x80 up, and one of them rules
            // out the whole word. "Größe OK Shop" yields only "shop", as "ok" is under three
            // letters.
            foreign = true;
        } else {
            if (!foreign && word.size() >= 3) words.push_back(word);
            word.clear();
            foreign = false;
        }
    }
    return words;
}

void LayoutLint::CheckLanguage(const std::string& shown, const std::string& path) {
    // A word found in both vocabularies passes, so loan words are not reported. Both sets must
    // hold lower-case words to match.
    for (const std::string& word : Words(shown))
        if (_vocabulary.english.count(word) && !_vocabulary.current.count(word))
            Report(path,
                   "English word \"" + word + "\" in " + _case.language + ": \"" + shown + "\"");
}

// Gives lines such as "Shop | German | 1280x720 at 150 % | Shop/Buy: ..."; the scale is left out
// when it is exactly 1.
void LayoutLint::Report(const std::string& path, const std::string& problem) {
    _findings.push_back(
        _case.window + " | " + _case.language + " | " +
        std::to_string(static_cast<int>(_case.windowSize.x)) + "x" +
        std::to_string(static_cast<int>(_case.windowSize.y)) +
        (_case.uiScale == 1.0f
             ? ""
             : " at " + std::to_string(std::lround(_case.uiScale * 100.0f)) + " %") +
        " | " + path + ": " + problem);
}

}  // namespace ui_lint
