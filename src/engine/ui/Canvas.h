#pragma once
// Root of a UI tree. Maps the screen (pixels) to canvas units scaled from a reference
// resolution, holds the screen's safe area, and orders canvases for drawing. Inside one
// canvas, elements draw depth-first in hierarchy order (later siblings on top). Canvases are
// roots: a Canvas below another is not a separate draw list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class Canvas final : public ClonableComponent<Canvas> {
  public:
    Canvas();

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 scales by the width ratio, 1 by the height ratio; between, a log-space blend.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Screen size and safe area in pixels (lower-left origin). Sizes below one pixel count
    // as one pixel, so a minimised window never divides by zero.
    void SetScreen(Vector2 screenSize, Rect safeArea);
    void SetScreenSize(Vector2 screenSize) {
        SetScreen(screenSize, {0, 0, screenSize.x, screenSize.y});
    }
    Vector2 ScreenSize() const { return _screenSize; }
    Rect SafeArea() const { return _safeArea; }
    // The safe area as anchors of a full-canvas element: position / screen and
    // (position + size) / screen.
    Vector2 SafeAreaAnchorMin() const;
    Vector2 SafeAreaAnchorMax() const;
    // Anchors `rect` to the safe area; its offsets are left as they are.
    void FitToSafeArea(RectTransform& rect) const;

    // Screen pixels per canvas unit.
    float ScaleFactor() const { return _scaleFactor; }
    Vector2 Size() const { return _screenSize / _scaleFactor; }
    Rect GetRect() const {
        const Vector2 size = Size();
        return {0, 0, size.x, size.y};
    }
    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const { return screenPoint / _scaleFactor; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    // A name missing from SortingLayers is refused with an error; the layer is kept.
    bool SetSortingLayerName(std::string_view name);
    // Position of the layer in SortingLayers (0 when the layer list has since lost it).
    int SortingLayerIndex() const;

    // Draw order: layer, then sorting order, then creation order.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);
    static void SortByDrawOrder(std::vector<Canvas*>& canvases);

  private:
    void UpdateScaleFactor();

    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.5f;
    Vector2 _screenSize{1080.0f, 1920.0f};
    Rect _safeArea{0, 0, 1080.0f, 1920.0f};
    float _scaleFactor = 1.0f;
    int _sortingOrder = 0;
    std::string _sortingLayerName{"Default"};
};

}  // namespace engine
