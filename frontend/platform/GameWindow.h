#pragma once
// The SDL window with its OpenGL 3.3 core context: portrait by default, resizable, high-DPI
// aware, fullscreen on request, vsync when the driver allows it.
#include <string>

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace frontend {

class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False with SDL's reason in `error` (no display, no GL 3.3).
    bool Open(const char* title, int width, int height, bool fullscreen, bool vsync,
              std::string& error);
    SDL_Window* Handle() const { return _window; }
    SDL_GLContext Context() const { return _context; }
    bool HasVsync() const { return _vsync; }
    // False stays false; true asks for adaptive, then plain vsync (HasVsync says which held).
    void SetVsync(bool vsync);

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return _fullscreen; }
    // Window size in points (what mouse events use) and drawable size in pixels.
    engine::Vector2 Size() const;
    engine::Vector2 DrawableSize() const;
    void Swap() { SDL_GL_SwapWindow(_window); }

  private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _fullscreen = false;
    bool _vsync = false;
};

}  // namespace frontend
