#pragma once
// Where the developer panel was drawn last frame, in window points: a press there is the
// panel's. ImGui's own wish to keep the mouse is computed a frame late, so a pointer that
// lands on the panel and presses in the same frame (a touch, a jump) would reach the game.
namespace frontend {

class PanelShield {
  public:
    void SetRect(float x, float y, float width, float height) {
        _x = x;
        _y = y;
        _w = width;
        _h = height;
    }
    void Clear() { _w = _h = 0.0f; }
    bool Covers(float x, float y) const { return x >= _x && y >= _y && x < _x + _w && y < _y + _h; }
    // `panelWantsMouse`: ImGui's flag from the last frame.
    bool TakesPress(bool panelWantsMouse, float x, float y) const {
        return panelWantsMouse || Covers(x, y);
    }

  private:
    float _x = 0.0f, _y = 0.0f, _w = 0.0f, _h = 0.0f;
};

}  // namespace frontend
