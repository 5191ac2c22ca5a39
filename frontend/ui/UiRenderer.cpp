/*
 * Draws the game's UI into an ImGui draw list by walking each canvas's object tree, parents before
 * children. Draw gathers the canvases and stores the time; DrawNode then passes a Frame down by
 * value, so opacity, clipping, tint and disabled state reach an object's descendants but not its
 * siblings, and hands images and texts to their own drawing methods. World labels, edge markers
 * and the stick are separate passes over data from outside that tree. Hit tests and window ages
 * read the screen state and time that Draw leaves, so they describe the last drawn frame.
 */
#include "ui/UiRenderer.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "core/UIWindow.h"
#include "engine/input/Joystick.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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
#include "model/IconTable.h"
#include "ui/UiFonts.h"

namespace frontend {
namespace {

// Each channel is clamped before rounding, so an over-bright tint cannot spill into a neighbouring
// byte; 0.5 becomes 128.
ImU32 ToU32(engine::Color c, float alpha) {
    auto b = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

// Opacity is left alone. A tint of 1.1 turns 0.5 into 0.55 and stops at 1.
engine::Color Scaled(engine::Color c, float f) {
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// Brightness is squeezed into 0.1 to 0.9, so a disabled white turns 0.9 and a black 0.1, with 70 %
// of the opacity.
engine::Color Grey(engine::Color c) {
    const float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    return {l * 0.8f + 0.1f, l * 0.8f + 0.1f, l * 0.8f + 0.1f, c.a * 0.7f};
}

// Scales the vertices drawn since `from` about `center` (window animations, pressed buttons).
void ScaleVertices(ImDrawList& list, int from, ImVec2 center, float scale) {
    // Works because ImGui appends vertices in drawing order: everything from the index on belongs
    // to the object and its descendants. Nested scales multiply, since a child is scaled before
    // its parent.
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        p.x = center.x + (p.x - center.x) * scale;
        p.y = center.y + (p.y - center.y) * scale;
    }
}

bool ParseWhole(const std::string& text, long long& out) {
    // Fifteen characters fit a long long and convert to double without loss.
    if (text.empty() || text.size() > 15) return false;
    // from_chars refuses a leading plus, so it is stepped over. Text such as 12/20 fails on the
    // end check, though out may already hold 12.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end;
}

// The widest blank-separated word of a text at a size.
float WidestWord(ImFont& font, float size, const std::string& text) {
    // Words are measured without wrapping, each on its own; a text of blanks alone gives 0.
    float widest = 0.0f;
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    while (begin < end) {
        while (begin < end && (*begin == ' ' || *begin == '\n')) ++begin;
        const char* stop = begin;
        while (stop < end && *stop != ' ' && *stop != '\n') ++stop;
        if (stop > begin)
            widest = std::max(widest, font.CalcTextSizeA(size, FLT_MAX, 0.0f, begin, stop).x);
        begin = stop;
    }
    return widest;
}

// x and y hold the top left corner, z and w the bottom right, so the larger starts and smaller
// ends bound the overlap.
ImVec4 Intersect(ImVec4 a, ImVec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace

void UiRenderer::Draw(const engine::Scene& scene, double realTime, ImDrawList& list) {
    // Number tweens and window animations read this time, so it is set before any node is drawn.
    _time = realTime;
    _windowsVisible = 0;
    _ringFound = false;
    _screen.Collect(scene);
    for (engine::Canvas* canvas : _screen.Canvases()) {
        const engine::Vector2 screen = canvas->ScreenSize();
        // A canvas starts fully opaque, interactive and untinted, clipped to its own screen area
        // shifted by the UI column's origin.
        Frame frame{canvas,
                    canvas->ScaleFactor(),
                    screen.y,
                    1.0f,
                    true,
                    true,
                    ImVec4(_originX, 0, _originX + screen.x, screen.y),
                    nullptr,
                    nullptr,
                    false,
                    1.0f};
        DrawNode(canvas->GetGameObject(), canvas->GetRect(), frame, list);
    }
    // A focus left on a closed window moves on to what is on top now.
    if (_focus.RingShown() && _focus.Focused()) _focus.Refresh(_screen);
    // Drawn after all canvases so nothing in them covers it, and only if the focused element was
    // met in this walk, as its rectangle comes from there.
    if (_ringFound && _focus.RingShown())
        list.AddRect(ImVec2(_ringMin.x - 4, _ringMin.y - 4), ImVec2(_ringMax.x + 4, _ringMax.y + 4),
                     IM_COL32(255, 214, 64, 255), 10.0f, 0, 5.0f);
}

bool UiRenderer::WindowVisibility(engine::GameObject& object, float& alpha, float& scale) {
    const bool isWindow = object.GetComponent<core::UIWindow>() != nullptr;
    const engine::WindowVisibility::Look look = _screen.Visibility().Read(object, isWindow, _time);
    alpha = look.alpha;
    scale = look.scale;
    // Counts an object whose shown time is zero or more; a negative time leaves the count alone.
    if (_screen.Visibility().ShownSeconds(object, _time) >= 0.0) ++_windowsVisible;
    return look.drawn;
}

void UiRenderer::DrawNode(engine::GameObject& object, const engine::Rect& parentRect, Frame frame,
                          ImDrawList& list) {
    if (!object.ActiveSelf()) return;
    // An object with neither canvas nor RectTransform passes its parent's rectangle on, so its
    // children are laid out as if it were not there.
    engine::Rect rect = parentRect;
    if (auto* canvas = object.GetComponent<engine::Canvas>()) {
        rect = canvas->GetRect();
    } else if (auto* rt = object.GetComponent<engine::RectTransform>()) {
        rect = rt->ComputeRect(parentRect);
    }
    if (auto* group = object.GetComponent<engine::CanvasGroup>(); group && group->IsEnabled()) {
        // Opacities multiply: a group at 0.5 inside another at 0.5 shows at 0.25, or at its own
        // 0.5 if it ignores its parents.
        frame.alpha = group->IsIgnoreParentGroups() ? group->Alpha() : frame.alpha * group->Alpha();
        // The reset comes before the group's own flags are applied, so those still count.
        if (group->IsIgnoreParentGroups()) frame.interactable = frame.blocks = true;
        frame.interactable = frame.interactable && group->IsInteractable();
        frame.blocks = frame.blocks && group->IsBlocksRaycasts();
    }
    float windowAlpha = 1.0f, windowScale = 1.0f;
    if (!WindowVisibility(object, windowAlpha, windowScale)) return;
    frame.alpha *= windowAlpha;
    // Below about one step of 8-bit opacity (1/255) nothing would show, so the whole subtree is
    // skipped.
    if (frame.alpha <= 0.004f) return;

    const float s = frame.scale;
    // The rectangle's top edge becomes the smaller screen y: with height 1920 and scale 1, y 100
    // and height 50 give 1770 to 1820.
    const ImVec2 min(_originX + rect.x * s, frame.height - (rect.y + rect.height) * s);
    const ImVec2 max(_originX + (rect.x + rect.width) * s, frame.height - rect.y * s);
    const ImVec2 center((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const int firstVertex = list.VtxBuffer.Size;
    if (const engine::Selectable* focused = _focus.Focused();
        focused && &focused->GetGameObject() == &object) {
        // The ring keeps the unscaled rectangle, so it holds still while a pressed button shrinks
        // inside it.
        _ringFound = true;
        _ringMin = min;
        _ringMax = max;
    }

    float pressScale = 1.0f;
    if (auto* selectable = object.GetComponent<engine::Selectable>();
        selectable && selectable->IsEnabled()) {
        frame.selectable = selectable;
        switch (selectable->GetSelectionState()) {
            case engine::SelectionState::Highlighted:
                // Tint is passed down to the images below, such as a button's icon, but pressScale
                // stays here because the vertex scaling at the end covers the descendants anyway.
                frame.tint = 1.1f;
                break;
            case engine::SelectionState::Pressed:
                frame.tint = 0.82f;
                pressScale = 0.95f;
                break;
            case engine::SelectionState::Disabled:
                // A slider nobody may drag is a gauge (health, reload), not a dead control.
                frame.disabled = dynamic_cast<engine::Slider*>(selectable) == nullptr;
                break;
            case engine::SelectionState::Normal:
                break;
        }
    }
    if (auto* scroll = object.GetComponent<engine::ScrollRect>(); scroll && scroll->IsEnabled())
        frame.scroll = scroll;

    const bool masked = object.GetComponent<engine::RectMask>() != nullptr;
    if (masked) {
        // Nested masks are already intersected here, hence the false that tells ImGui not to
        // intersect again.
        frame.clip = Intersect(frame.clip, ImVec4(min.x, min.y, max.x, max.y));
        list.PushClipRect(ImVec2(frame.clip.x, frame.clip.y), ImVec2(frame.clip.z, frame.clip.w),
                          false);
    }
    if (auto* image = object.GetComponent<engine::Image>(); image && image->IsEnabled())
        DrawImage(*image, min, max, frame, object, list);
    if (auto* text = object.GetComponent<engine::Text>(); text && text->IsEnabled())
        DrawText(*text, min, max, frame, list);

    for (engine::Transform* child : object.GetTransform().Children())
        DrawNode(child->GetGameObject(), rect, frame, list);

    if (masked) list.PopClipRect();
    // Runs after the children so their vertices shrink too; 0.9 for a window and 0.95 for a press
    // on one object make 0.855.
    const float scale = windowScale * pressScale;
    if (scale != 1.0f) ScaleVertices(list, firstVertex, center, scale);
}

void UiRenderer::DrawImage(const engine::Image& image, ImVec2 min, ImVec2 max, const Frame& frame,
                           engine::GameObject& object, ImDrawList& list) {
    engine::Color color = Scaled(image.GetColor(), frame.tint);
    if (frame.disabled) color = Grey(color);
    const float w = max.x - min.x, h = max.y - min.y;
    if (w < 0.5f || h < 0.5f || color.a * frame.alpha <= 0.004f) return;

    const std::uint32_t icon = IconTable::Find(image.SpriteName());
    const bool button =
        object.GetComponent<engine::Button>() || object.GetComponent<engine::Toggle>();
    // A plain image with a known icon is drawn as the glyph alone, without fill or background; a
    // button or toggle keeps its face and gets the icon on top.
    if (icon && !button) {
        DrawIcon(icon, min, max, color, frame.alpha, list);
        return;
    }
    ImVec2 a = min, b = max;
    switch (image.GetFillMethod()) {
        case engine::FillMethod::Horizontal:
            b.x = a.x + w * image.FillAmount();
            break;
        case engine::FillMethod::Vertical:
            // Screen y grows downwards, so moving the top edge makes the bar fill from the bottom;
            // at 0.25 a bar 200 high shows its lowest 50.
            a.y = b.y - h * image.FillAmount();
            break;
        case engine::FillMethod::Radial90:
        case engine::FillMethod::Radial180:
        case engine::FillMethod::Radial360: {
            const float turn = image.GetFillMethod() == engine::FillMethod::Radial360 ? 6.2831853f
                               : image.GetFillMethod() == engine::FillMethod::Radial180
                                   ? 3.14159265f
                                   : 1.5707963f;
            const float sweep = turn * image.FillAmount();
            if (sweep <= 0.0f) return;
            const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
            const float r = std::min(w, h) * 0.5f;
            list.PathClear();
            // Slices of about 0.12 radians look round: a full circle takes 52 triangles, a tiny
            // sweep at least 3.
            const int steps = std::max(3, static_cast<int>(sweep / 0.12f));
            for (int i = 0; i < steps; ++i) {
                // Minus a quarter turn starts the pie at the top, and with y downwards it grows
                // clockwise.
                const float a0 =
                    -1.5707963f + sweep * static_cast<float>(i) / static_cast<float>(steps);
                const float a1 =
                    -1.5707963f + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
                list.AddTriangleFilled(c, ImVec2(c.x + std::cos(a0) * r, c.y + std::sin(a0) * r),
                                       ImVec2(c.x + std::cos(a1) * r, c.y + std::sin(a1) * r),
                                       ToU32(color, frame.alpha));
            }
            return;
        }
        case engine::FillMethod::None:
            break;
    }
    // An empty or nearly empty bar stops here, before the rounded corners and outline.
    if (b.x - a.x < 0.5f || b.y - a.y < 0.5f) return;

    const engine::Vector2 screen = frame.canvas->ScreenSize();
    // The 2 % tolerance lets backgrounds count as full screen despite rounding, and they get
    // square corners and no outline.
    const bool fullScreen = w >= screen.x * 0.98f && h >= screen.y * 0.98f;
    // Corners take 22 % of the shorter side up to 30 canvas units: at scale 1, a side of 60 gives
    // 13.2 and one of 200 stops at 30.
    const float rounding =
        fullScreen ? 0.0f : std::min(std::min(w, h) * 0.22f, 30.0f * frame.scale);
    if (button) {
        // A raised button: a darker base below, the face, a soft highlight on top.
        const float lift = std::max(3.0f, 9.0f * frame.scale);
        // The base reaches this far below the object's rectangle, while the face keeps to the
        // rectangle itself.
        list.AddRectFilled(ImVec2(a.x, a.y + lift), ImVec2(b.x, b.y + lift),
                           ToU32(Scaled(color, 0.55f), frame.alpha), rounding);
        list.AddRectFilled(a, b, ToU32(color, frame.alpha), rounding);
        list.AddRectFilled(ImVec2(a.x + 3, a.y + 3), ImVec2(b.x - 3, a.y + (b.y - a.y) * 0.45f),
                           ToU32({1, 1, 1, 0.16f}, frame.alpha), rounding,
                           ImDrawFlags_RoundCornersTop);
        if (icon) {
            // With a caption below, the icon takes the upper part of the face.
            const bool captioned = object.GetTransform().ChildCount() > 0;
            const ImVec2 iconMax(b.x, captioned ? b.y - (b.y - a.y) * 0.3f : b.y);
            DrawIcon(icon, a, iconMax, {1, 1, 1, frame.disabled ? 0.5f : 1.0f}, frame.alpha, list);
        }
        return;
    }
    list.AddRectFilled(a, b, ToU32(color, frame.alpha), rounding);
    if (!fullScreen && color.a > 0.5f && w > 24.0f && h > 24.0f)
        list.AddRect(a, b, ToU32(Scaled(color, 0.7f), frame.alpha), rounding, 0,
                     std::max(1.5f, 4.0f * frame.scale));
}

void UiRenderer::DrawIcon(std::uint32_t icon, ImVec2 min, ImVec2 max, engine::Color color,
                          float alpha, ImDrawList& list) {
    _icon = IconTable::Utf8(icon);
    // 70 % of the shorter side: an area of 80 by 40 gets a glyph of 28.
    const float size = std::min(max.x - min.x, max.y - min.y) * 0.7f;
    ImFont* font = _fonts.Bold();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, _icon.c_str());
    const ImVec2 at(min.x + (max.x - min.x - extent.x) * 0.5f,
                    min.y + (max.y - min.y - extent.y) * 0.5f);
    list.AddText(font, size, ImVec2(at.x, at.y + size * 0.05f), ToU32({0, 0, 0, 0.45f}, alpha),
                 _icon.c_str());
    list.AddText(font, size, at, ToU32(color, alpha), _icon.c_str());
}

const std::string& UiRenderer::ShownText(engine::Text& text) {
    // The text's own string wins; the translated term is used only while that string is empty.
    const std::string* source = &text.GetText();
    if (source->empty() && text.HasTerm() && _localization)
        source = &_localization->Translate(text.Term());
    // State is kept per text instance, because a running count must remember what was shown last
    // frame.
    NumberState& state = _numbers[text.GetInstanceID()];
    long long next = 0, previous = 0;
    if (*source != state.source) {
        // Only a change from one whole number to another is animated.
        if (ParseWhole(*source, next) && ParseWhole(state.source, previous) &&
            state.startedAt > -50.0) {
            const double p = std::clamp((_time - state.startedAt) / NumberTweenSeconds, 0.0, 1.0);
            // Restarts from the value on screen, not the old target, so the count does not jump:
            // halfway from 100 to 200 shows 175, and a new target of 300 starts there.
            state.from = state.from + (state.to - state.from) * (1.0 - (1.0 - p) * (1.0 - p));
            state.to = static_cast<double>(next);
            state.startedAt = _time;
        } else {
            state.text = *source;
            // A number that follows other text counts as a finished tween and shows at once; -100
            // marks text that is no number, which the -50 tests recognise.
            state.startedAt = ParseWhole(*source, next) ? _time - NumberTweenSeconds : -100.0;
            state.from = state.to = static_cast<double>(next);
        }
        state.source = *source;
    }
    if (state.startedAt > -50.0) {
        const double p = std::clamp((_time - state.startedAt) / NumberTweenSeconds, 0.0, 1.0);
        const double eased = 1.0 - (1.0 - p) * (1.0 - p);
        const auto shown =
            static_cast<long long>(std::llround(state.from + (state.to - state.from) * eased));
        char buffer[24];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), shown);
        if (ec == std::errc{}) state.text.assign(buffer, end);
        // The finished tween returns the source string itself, restoring a plus sign or leading
        // zeros lost in the formatting.
        if (p >= 1.0) state.text = state.source;
    }
    return state.text;
}

namespace {

// The mark-up replaces the hue only; opacity stays the text's own, and an unknown name keeps the
// base colour.
engine::Color NamedColor(std::string_view name, engine::Color fallback) {
    if (name == "red") return {0.95f, 0.25f, 0.2f, fallback.a};
    if (name == "green") return {0.35f, 0.85f, 0.35f, fallback.a};
    if (name == "yellow") return {1.0f, 0.85f, 0.2f, fallback.a};
    if (name == "white") return {1.0f, 1.0f, 1.0f, fallback.a};
    return fallback;
}

// Splits "<color=red>3</color>/10" into runs; text without mark-up is one run.
std::vector<TextRun> SplitColorRuns(const std::string& shown, engine::Color base) {
    std::vector<TextRun> runs;
    engine::Color current = base;
    size_t at = 0;
    while (at < shown.size()) {
        const size_t open = shown.find('<', at);
        if (open == std::string::npos) {
            runs.push_back({shown.substr(at), current});
            break;
        }
        if (open > at) runs.push_back({shown.substr(at, open - at), current});
        const size_t close = shown.find('>', open);
        if (close == std::string::npos) {
            // A bracket that never closes is printed as ordinary text.
            runs.push_back({shown.substr(open), current});
            break;
        }
        const std::string_view tag(shown.data() + open + 1, close - open - 1);
        if (tag.rfind("color=", 0) == 0) {
            current = NamedColor(tag.substr(6), base);
        } else if (tag == "/color") {
            // Returns to the base colour, not the enclosing one, so colour tags do not nest.
            current = base;
        } else {
            // Unknown tags stay visible as written.
            runs.push_back({shown.substr(open, close - open + 1), current});
        }
        at = close + 1;
    }
    return runs;
}

}  // namespace

void UiRenderer::DrawText(engine::Text& text, ImVec2 min, ImVec2 max, const Frame& frame,
                          ImDrawList& list) {
    const std::string& shown = ShownText(text);
    if (shown.empty()) return;
    engine::Color color = text.GetColor();
    if (frame.disabled) color = Grey(color);
    if (shown.find("<color=") != std::string::npos) {
        DrawColoredText(text, SplitColorRuns(shown, color), min, max, frame, list);
        return;
    }
    const float baseSize = std::max(6.0f, static_cast<float>(text.FontSize()) * frame.scale);
    // Chosen by the unscaled size, so a text keeps its weight when the window is resized.
    ImFont* font = text.FontSize() >= 30 ? _fonts.Bold() : _fonts.Regular();
    const float w = max.x - min.x, h = max.y - min.y;
    float size = baseSize;
    if (text.IsEllipsis()) {
        DrawEllipsis(text, shown, font, size, min, max, color, frame, list);
        return;
    }
    // A rectangle narrower than about one character turns wrapping off, as 0 means no wrap to
    // ImGui.
    const float wrap = w > size ? w : 0.0f;
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, shown.c_str());
    // Best fit: a text taller than its rect, or with a word wider than a line (which would be
    // split inside), shrinks (to 60 % at most) rather than spill over.
    auto widest = [&](float at) { return wrap > 0.0f ? WidestWord(*font, at, shown) : 0.0f; };
    // Repeated because a smaller font moves the line breaks, so the new height cannot be foreseen.
    for (int i = 0; i < 3 && size > baseSize * 0.6f; ++i) {
        const float tall = h > 0.0f && extent.y > h * 1.05f ? h / extent.y : 1.0f;
        const float word = widest(size);
        const float wide = word > wrap ? wrap / word : 1.0f;
        if (tall >= 1.0f && wide >= 1.0f) break;
        // One pass removes at most a quarter, as fewer lines may already be enough: size 40 at
        // twice the height goes to 30, not 20, and is measured again.
        size = std::max(baseSize * 0.6f, size * std::max(0.75f, std::min(tall, wide)));
        extent = font->CalcTextSizeA(size, FLT_MAX, wrap, shown.c_str());
    }
    const int anchor = static_cast<int>(text.Alignment());
    // Alignments count row by row from the top left: 5 is column 2, row 1, so right and middle.
    const int column = anchor % 3, row = anchor / 3;
    const float x =
        column == 0 ? min.x : (column == 1 ? min.x + (w - extent.x) * 0.5f : max.x - extent.x);
    const float y =
        row == 0 ? min.y : (row == 1 ? min.y + (h - extent.y) * 0.5f : max.y - extent.y);
    const float shadow = std::max(1.0f, size * 0.06f);
    // The same wrap width as in measuring keeps the breaks where the placement expects them.
    list.AddText(font, size, ImVec2(x, y + shadow), ToU32({0, 0, 0, 0.45f * color.a}, frame.alpha),
                 shown.c_str(), nullptr, wrap);
    list.AddText(font, size, ImVec2(x, y), ToU32(color, frame.alpha), shown.c_str(), nullptr, wrap);
}

// One line cut to the rect's width, ending in "…" when it was cut.
void UiRenderer::DrawEllipsis(const engine::Text& text, const std::string& shown, ImFont* font,
                              float size, ImVec2 min, ImVec2 max, engine::Color color,
                              const Frame& frame, ImDrawList& list) {
    const float w = max.x - min.x, h = max.y - min.y;
    _line = shown;
    if (font->CalcTextSizeA(size, FLT_MAX, 0.0f, _line.c_str()).x > w) {
        static const char* const Ellipsis = "\xE2\x80\xA6";
        while (!_line.empty()) {
            // Back by one code point (never inside a UTF-8 sequence).
            std::size_t cut = _line.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(_line[cut]) & 0xC0) == 0x80) --cut;
            // Blanks before the cut go too: Big axe shrinks to Big ax…, Big a…, then Big….
            _line.resize(cut);
            while (!_line.empty() && _line.back() == ' ') _line.pop_back();
            const std::size_t kept = _line.size();
            _line += Ellipsis;
            if (font->CalcTextSizeA(size, FLT_MAX, 0.0f, _line.c_str()).x <= w) break;
            _line.resize(kept);
        }
        // Nothing fits, so the ellipsis stands alone even if it is wider than the rectangle.
        if (_line.empty()) _line = Ellipsis;
    }
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, _line.c_str());
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3, row = anchor / 3;
    const float x =
        column == 0 ? min.x : (column == 1 ? min.x + (w - extent.x) * 0.5f : max.x - extent.x);
    const float y =
        row == 0 ? min.y : (row == 1 ? min.y + (h - extent.y) * 0.5f : max.y - extent.y);
    const float shadow = std::max(1.0f, size * 0.06f);
    list.AddText(font, size, ImVec2(x, y + shadow), ToU32({0, 0, 0, 0.45f * color.a}, frame.alpha),
                 _line.c_str());
    list.AddText(font, size, ImVec2(x, y), ToU32(color, frame.alpha), _line.c_str());
}

// Short marked-up texts (counts with a red shortfall): one line, runs side by side.
void UiRenderer::DrawColoredText(const engine::Text& text, const std::vector<TextRun>& runs,
                                 ImVec2 min, ImVec2 max, const Frame& frame, ImDrawList& list) {
    ImFont* font = text.FontSize() >= 30 ? _fonts.Bold() : _fonts.Regular();
    const float size = std::max(6.0f, static_cast<float>(text.FontSize()) * frame.scale);
    // The total is needed first, since centring and right alignment place the whole line; it is
    // neither wrapped nor shrunk.
    float width = 0.0f;
    for (const TextRun& run : runs)
        width += font->CalcTextSizeA(size, FLT_MAX, 0.0f, run.text.c_str()).x;
    const float w = max.x - min.x, h = max.y - min.y;
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3, row = anchor / 3;
    float x = column == 0 ? min.x : (column == 1 ? min.x + (w - width) * 0.5f : max.x - width);
    const float y = row == 0 ? min.y : (row == 1 ? min.y + (h - size) * 0.5f : max.y - size);
    const float shadow = std::max(1.0f, size * 0.06f);
    for (const TextRun& run : runs) {
        const char* t = run.text.c_str();
        list.AddText(font, size, ImVec2(x, y + shadow),
                     ToU32({0, 0, 0, 0.45f * run.color.a}, frame.alpha), t);
        list.AddText(font, size, ImVec2(x, y), ToU32(run.color, frame.alpha), t);
        x += font->CalcTextSizeA(size, FLT_MAX, 0.0f, t).x;
    }
}

void UiRenderer::DrawWorldLabels(const InstanceBatches& batches, const engine::Camera& camera,
                                 float windowHeight, ImDrawList& list) {
    const float uiScale = windowHeight / 1920.0f;
    ImFont* font = _fonts.Bold();
    const std::vector<WorldLabel>& labels = batches.Labels();
    _placedLabels.clear();
    for (const WorldLabel& label : labels) {
        PlacedLabel& placed = _placedLabels.emplace_back();
        const engine::Vector3 p = camera.WorldToScreenPoint(label.position);
        // Hidden labels keep their place in the list, because the drawing loop pairs both lists by
        // index.
        placed.hidden = p.z <= 0.0f;
        placed.number = DamageNumbers::Parse(label.text, placed.value);
        // At a window height of 960 a font size of 40 gives 40 x 0.5 x 1.4 = 28 pixels, before a
        // damage number's own factor.
        float size = std::max(10.0f, static_cast<float>(label.fontSize) * uiScale * 1.4f);
        if (placed.number) size *= _damageNumbers.ScaleFor(placed.value);
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, label.text.data(),
                                                  label.text.data() + label.text.size());
        placed.x = p.x;
        placed.y = windowHeight - p.y;
        placed.width = extent.x;
        placed.height = size;
    }
    _damageNumbers.Observe(_placedLabels);
    // Works on the whole set of positions, so all labels are measured before the first is drawn.
    _damageNumbers.Stack(_placedLabels);
    for (size_t i = 0; i < labels.size(); ++i) {
        const WorldLabel& label = labels[i];
        const PlacedLabel& placed = _placedLabels[i];
        if (placed.hidden) continue;
        const char* begin = label.text.data();
        const char* end = begin + label.text.size();
        // x is the label's centre and y its bottom edge.
        const ImVec2 at(placed.x - placed.width * 0.5f, placed.y - placed.height);
        // A big hit on a monster glows hot; the hero's own losses keep their red.
        engine::Color color = label.color;
        if (placed.number && _damageNumbers.IsBig(placed.value) && color.g > 0.5f)
            color = {1.0f, 0.78f, 0.2f, color.a};
        const float outline = placed.number ? std::max(2.0f, placed.height * 0.06f) : 2.0f;
        // Four dark copies shifted diagonally form the outline, laid down before the face so that
        // the face stays on top.
        for (int dx = -1; dx <= 1; dx += 2)
            for (int dy = -1; dy <= 1; dy += 2)
                list.AddText(font, placed.height,
                             ImVec2(at.x + static_cast<float>(dx) * outline,
                                    at.y + static_cast<float>(dy) * outline),
                             IM_COL32(30, 10, 10, static_cast<int>(200 * label.color.a)), begin,
                             end);
        list.AddText(font, placed.height, at, ToU32(color, 1.0f), begin, end);
    }
}

void UiRenderer::DrawEdgeMarkers(const EdgeMarkers& markers, float windowHeight,
                                 ImDrawList& list) const {
    const float scale = windowHeight / 960.0f;
    for (int i = 0; i < markers.Count(); ++i) {
        const EdgeMarker& m = markers.Get(i);
        // Screen y runs down: the angle's y turns over.
        const ImVec2 dir(std::cos(m.angle), -std::sin(m.angle));
        const ImVec2 side(-dir.y, dir.x);
        // Closeness has to stay within 0 to 1: it gives sizes 10 to 18 here and opacity 110 to 255
        // below.
        const float size = (10.0f + 8.0f * m.closeness) * scale;
        const ImVec2 at(m.at.x, windowHeight - m.at.y);
        const ImVec2 tip(at.x + dir.x * size, at.y + dir.y * size);
        // The base lies 0.6 behind the centre and 0.8 to each side: at size 10 the arrow is 16
        // long and 16 wide.
        const ImVec2 a(at.x - dir.x * size * 0.6f + side.x * size * 0.8f,
                       at.y - dir.y * size * 0.6f + side.y * size * 0.8f);
        const ImVec2 b(at.x - dir.x * size * 0.6f - side.x * size * 0.8f,
                       at.y - dir.y * size * 0.6f - side.y * size * 0.8f);
        const int alpha = static_cast<int>(110 + 145 * m.closeness);
        list.AddTriangleFilled(tip, a, b, IM_COL32(255, 214, 90, alpha));
        list.AddTriangle(tip, a, b, IM_COL32(40, 20, 10, alpha), 2.0f * scale);
    }
}

void UiRenderer::DrawStick(const engine::Joystick& stick, const engine::Canvas& canvas,
                           float windowHeight, ImDrawList& list) const {
    if (!stick.IsPressed()) return;
    const float s = canvas.ScaleFactor();
    const engine::Vector2 o = stick.Origin();
    const engine::Vector2 k = o + stick.HandleOffset();
    const ImVec2 base(_originX + o.x * s, windowHeight - o.y * s);
    const ImVec2 knob(_originX + k.x * s, windowHeight - k.y * s);
    const float r = stick.HandleRange() * s;
    // The rim lies 15 % beyond the handle's range, so a fully tilted knob has its centre inside
    // and its edge outside it.
    list.AddCircleFilled(base, r * 1.15f, IM_COL32(20, 30, 25, 90), 48);
    list.AddCircle(base, r * 1.15f, IM_COL32(255, 255, 255, 140), 48, std::max(2.0f, 5.0f * s));
    list.AddCircleFilled(ImVec2(knob.x, knob.y + 4.0f * s * 2), r * 0.48f, IM_COL32(0, 0, 0, 70),
                         32);
    list.AddCircleFilled(knob, r * 0.48f, IM_COL32(245, 245, 240, 230), 32);
    list.AddCircle(knob, r * 0.48f, IM_COL32(120, 150, 130, 255), 32, std::max(2.0f, 4.0f * s));
}

double UiRenderer::ShownSeconds(const engine::GameObject& window) const {
    return _screen.Visibility().ShownSeconds(window, _time);
}

engine::Button* UiRenderer::TopButton() {
    return _screen.TopButton();
}

engine::UiHit UiRenderer::HitTest(ImVec2 point) const {
    if (_screen.Canvases().empty()) return {};
    // Undoes the drawing's flip with the first canvas's height, so the canvases have to share one
    // height; without canvases nothing is hit.
    const float height = _screen.Canvases().front()->ScreenSize().y;
    return _screen.Hit({point.x - _originX, height - point.y});
}

}  // namespace frontend
