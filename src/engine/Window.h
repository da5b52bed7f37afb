#pragma once

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace engine {

// The game's one window with its OpenGL 3.3 core context. Window events become the engine's
// application notifications (pause when hidden or unfocused, quit when closed); every SDL event
// is also handed to the listener so input can hook in.
class Window {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Opens a resizable window with a GL context; false (and a log line) when no display or no
    // GL 3.3 context can be had. `multisamples` smooths edges (0: sized for the window, 1: none); a
    // driver that offers none gets a window without.
    bool Open(const std::string& title, int width = DefaultWidth, int height = DefaultHeight,
              int multisamples = 0);
    // 4 up to a full-HD window's pixels, 2 beyond: the edges stay smooth while the samples'
    // memory, which grows with the window, stays bounded.
    static int MultisamplesFor(glm::ivec2 pixels);
    void Close();
    bool IsOpen() const { return m_Window != nullptr; }

    // Handles pending events; false once the player asked to quit (the quit is told once).
    bool PumpEvents();
    void SetEventListener(std::function<void(const SDL_Event&)> listener) {
        m_Listener = std::move(listener);
    }

    void Present();
    // Minimised or hidden: the game is in the background and its frames stop.
    bool IsPaused() const { return m_Paused; }
    glm::ivec2 DrawableSize() const;
    // Switches between the window and the whole desktop (fullscreen without a mode change).
    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void Maximize();
    bool IsMaximized() const;
    // The size of the window in its normal state (neither maximised nor fullscreen), in window
    // points: what to open it at next time.
    glm::ivec2 NormalSize() const { return m_NormalSize; }
    // Writes what was last drawn (the back buffer, before Present) as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file) const;

    // The open window, or null (renderers draw nothing without one).
    static Window* Current();
    // Differs for every GL context opened during the run; GL objects belong to one of them.
    std::uint64_t ContextId() const { return m_ContextId; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);

    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    std::uint64_t m_ContextId = 0;
    std::function<void(const SDL_Event&)> m_Listener;
    glm::ivec2 m_NormalSize{DefaultWidth, DefaultHeight};
    bool m_Paused = false;
    bool m_QuitRequested = false;
    bool m_QuitNotified = false;
};

} // namespace engine
