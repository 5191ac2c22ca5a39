/*
 * Owns an SDL window and its OpenGL context, and switches vsync and fullscreen on them. Open has
 * to succeed before the sizes are asked for.
 */
#include "platform/GameWindow.h"

namespace frontend {

GameWindow::~GameWindow() {
    // The context goes before the window it was made for. Either may be null after an Open that
    // failed halfway.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

bool GameWindow::Open(const char* title, int width, int height, bool fullscreen, bool vsync,
                      std::string& error) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!_window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the current context, so this comes before SetVsync.
    SDL_GL_MakeCurrent(_window, _context);
    // Adaptive vsync first, then plain vsync; without either the main loop caps the rate.
    SetVsync(vsync);
    if (fullscreen) SetFullscreen(true);
    return true;
}

void GameWindow::SetVsync(bool vsync) {
    if (!_context) return;
    // SDL returns 0 on success; plain vsync (1) is tried only if adaptive (-1) is refused.
    _vsync = vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync) SDL_GL_SetSwapInterval(0);
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (!_window || fullscreen == _fullscreen) return;
    // The flag changes only when SDL agrees, so it matches the real state.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        _fullscreen = fullscreen;
}

engine::Vector2 GameWindow::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vector2 GameWindow::DrawableSize() const {
    int w = 0, h = 0;
    // On a high-DPI screen at 2x, a window 400 points wide is 800 pixels here.
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace frontend
