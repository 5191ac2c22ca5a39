/*
 * Derives a canvas's scale from the screen and reference sizes, turns the safe area into anchors,
 * and compares canvases for drawing. The setters for reference, match and screen clamp their sizes
 * and match value, then recompute _scaleFactor, which the header's conversions divide by. The
 * sorting layer is kept by name and looked up at each comparison, so a changed layer list counts
 * from the next sort.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

namespace engine {

namespace {

// NaN and anything below one pixel become one pixel.
float AtLeastOne(float v) {
    // The argument order matters: a comparison with NaN is false, so std::max returns its first
    // argument; swapped, NaN would get through.
    return std::max(1.0f, v);
}

}  // namespace

Canvas::Canvas() {
    SetReceivesFrameCallbacks(false);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = {AtLeastOne(resolution.x), AtLeastOne(resolution.y)};
    UpdateScaleFactor();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(std::isnan(match) ? 0.0f : match, 0.0f, 1.0f);
    UpdateScaleFactor();
}

void Canvas::SetScreen(Vector2 screenSize, Rect safeArea) {
    _screenSize = {AtLeastOne(screenSize.x), AtLeastOne(screenSize.y)};
    _safeArea = safeArea;
    UpdateScaleFactor();
}

void Canvas::UpdateScaleFactor() {
    const float logWidth = std::log2(_screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(_screenSize.y / _referenceResolution.y);
    // With match 0.5, twice the reference width and half its height give logs 1 and -1, which
    // blend to 0 and a scale of 1; averaging the ratios 2 and 0.5 would give 1.25.
    _scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * _match);
}

Vector2 Canvas::SafeAreaAnchorMin() const {
    return {_safeArea.x / _screenSize.x, _safeArea.y / _screenSize.y};
}

Vector2 Canvas::SafeAreaAnchorMax() const {
    const Vector2 max = _safeArea.Max();
    return {max.x / _screenSize.x, max.y / _screenSize.y};
}

void Canvas::FitToSafeArea(RectTransform& rect) const {
    // The anchors are a snapshot, so call this again after SetScreen.
    rect.SetAnchors(SafeAreaAnchorMin(), SafeAreaAnchorMax());
}

bool Canvas::SetSortingLayerName(std::string_view name) {
    if (SortingLayers::IndexOf(name) < 0) {
        Log::Error("ui: canvas '" + GetGameObject().GetName() + "' cannot use sorting layer '" +
                   std::string(name) + "': no such layer");
        return false;
    }
    _sortingLayerName = name;
    return true;
}

int Canvas::SortingLayerIndex() const {
    return std::max(0, SortingLayers::IndexOf(_sortingLayerName));
}

bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
    const int layerA = a.SortingLayerIndex();
    const int layerB = b.SortingLayerIndex();
    if (layerA != layerB) return layerA < layerB;
    if (a._sortingOrder != b._sortingOrder) return a._sortingOrder < b._sortingOrder;
    // The instance id breaks ties because std::sort does not keep equal elements in order.
    return a.GetInstanceID() < b.GetInstanceID();
}

void Canvas::SortByDrawOrder(std::vector<Canvas*>& canvases) {
    std::sort(canvases.begin(), canvases.end(),
              [](const Canvas* a, const Canvas* b) { return DrawsBefore(*a, *b); });
}

}  // namespace engine
