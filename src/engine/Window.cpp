/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns its events into pause, focus and
 * quit notices for the engine. PumpEvents drains the queue and returns false once quitting was
 * requested; it does not close the window, which is left to Close or the destructor. The window
 * opened last is the current one until it closes. Pause and quit are kept as flags, so that the
 * engine hears of changes rather than of repeated events.
 */
#include "engine/Window.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/QuitSignal.h"
#include "engine/render/Gl.h"
#include "engine/render/Screenshot.h"

namespace engine {

namespace {
Window* s_Current = nullptr;
// Counts up over all windows and is never reset, so a reopened window gets an id different from
// those of earlier contexts.
std::uint64_t s_LastContextId = 0;

// SDL reads these attributes when it creates the window and the context, so they must be set
// first. Both multisample values are set on each call, or a retry without multisampling would
// inherit the earlier request.
SDL_Window* CreateGlWindow(const std::string& title, int width, int height, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // One sample a pixel is no multisampling: no buffer for it.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}
} // namespace

Window::~Window() {
    Close();
}

Window* Window::Current() {
    return s_Current;
}

int Window::MultisamplesFor(glm::ivec2 pixels) {
    // The limit is inclusive: 1920x1080 is 2,073,600 pixels and gets 4 samples, while 2560x1440 is
    // 3,686,400 and gets 2.
    constexpr long FullHd = 1920L * 1080L;
    return static_cast<long>(pixels.x) * pixels.y <= FullHd ? 4 : 2;
}

bool Window::Open(const std::string& title, int width, int height, int multisamples) {
    // An open window stays as it is; the title, size and samples passed here are then ignored.
    if (IsOpen()) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(Concat("window: no video device (", SDL_GetError(), "); is there a display?"));
        return false;
    }
    // Smooth edges matter for thin low-poly shapes; not every driver offers them.
    const int preferred = multisamples > 0 ? multisamples : MultisamplesFor({width, height});
    // The second try goes without multisampling, and is reached when either the window or its
    // context could not be made.
    for (int samples : {preferred, 0}) {
        m_Window = CreateGlWindow(title, width, height, samples);
        if (m_Window == nullptr) {
            continue;
        }
        m_Context = SDL_GL_CreateContext(m_Window);
        if (m_Context != nullptr) {
            break;
        }
        // The sample count belongs to the window's pixel format, so the next try needs a new
        // window and not just a new context.
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    if (m_Context == nullptr) {
        LogError(Concat("window: could not open a ", width, "x", height, " window with OpenGL 3.3 core (",
                        SDL_GetError(), ")"));
        // SDL counts the users of a subsystem, so a successful init must be matched by one quit,
        // here or in Close.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Asks for swaps that wait for the display's refresh, so Present may block.
    SDL_GL_SetSwapInterval(1);
    m_NormalSize = {width, height};
    // The driver may grant a different number than was asked for; the log shows what it reports.
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    LogInfo(Concat("window: ", width, "x", height, ", ", samples, "x multisampling, ",
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", OpenGL ",
                   reinterpret_cast<const char*>(glGetString(GL_VERSION))));
    m_Paused = false;
    // A request left from an earlier opening would make the first PumpEvents return false.
    m_QuitRequested = false;
    m_QuitNotified = false;
    m_ContextId = ++s_LastContextId;
    s_Current = this;
    return true;
}

void Window::Close() {
    if (!IsOpen()) {
        return;
    }
    // If another window was opened since, that one stays current.
    if (s_Current == this) {
        s_Current = nullptr;
    }
    // Taken down in reverse order of creation: the context, its window, then the video subsystem.
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    m_Context = nullptr;
    m_Window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The listener sees an event before the window acts on it, so pause and quit flags still
        // have their earlier values.
        if (m_Listener) {
            m_Listener(event);
        }
        if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (event.type == SDL_QUIT) {
            m_QuitRequested = true;
        }
    }
    // Checked after the queue on each call, so these requests count even when no event arrives.
    if (QuitSignal() != 0 || Application::QuitRequested()) {
        m_QuitRequested = true;
    }
    if (m_QuitRequested && !m_QuitNotified) {
        // Set before the call, so the notice goes out once even if a handler pumps events again.
        // Without an engine the notice is dropped, not kept for later.
        m_QuitNotified = true;
        if (Engine::Exists()) {
            Engine::Get().NotifyApplicationQuit();
        }
    }
    return !m_QuitRequested;
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Only a window out of sight goes to the background; one that merely lost the focus keeps
    // playing (and is told so).
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (Engine::Exists()) {
            Engine::Get().NotifyApplicationFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_QuitRequested = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Sizes reported while maximized or fullscreen are skipped, so m_NormalSize keeps the last
        // size of the plain window.
        if (!IsMaximized() && !IsFullscreen()) {
            m_NormalSize = {event.data1, event.data2};
        }
        break;
    default:
        break;
    }
}

void Window::SetPaused(bool paused) {
    // Hidden followed by minimized means the same thing twice; the engine gets one notice.
    if (paused == m_Paused) {
        return;
    }
    m_Paused = paused;
    if (Engine::Exists()) {
        Engine::Get().NotifyApplicationPause(paused);
    }
}

void Window::ToggleFullscreen() {
    SetFullscreen(!IsFullscreen());
}

void Window::SetFullscreen(bool fullscreen) {
    if (m_Window == nullptr || fullscreen == IsFullscreen()) {
        return;
    }
    // The desktop kind of fullscreen keeps the display's video mode; 0 goes back to a window. On
    // failure the window stays open and only a warning is logged.
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning(Concat("cannot switch fullscreen: ", SDL_GetError()));
    }
}

bool Window::IsFullscreen() const {
    // SDL's desktop flag includes the plain fullscreen bit, so this is true for both kinds.
    return m_Window != nullptr && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::Maximize() {
    if (m_Window != nullptr) {
        SDL_MaximizeWindow(m_Window);
    }
}

bool Window::IsMaximized() const {
    return m_Window != nullptr && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MAXIMIZED) != 0;
}

void Window::Present() {
    if (IsOpen()) {
        SDL_GL_SwapWindow(m_Window);
    }
}

// Measured in pixels, which on a high-DPI display can exceed the window size; {0, 0} when no
// window is open.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    if (IsOpen()) {
        SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    }
    return size;
}

bool Window::SaveScreenshot(const std::filesystem::path& file) const {
    if (!IsOpen()) {
        LogError("screenshot: no window is open");
        return false;
    }
    // Reads the window's own back buffer, so call this after drawing and before Present, as a swap
    // leaves the back buffer's content undefined. Framebuffer 0 is bound for reading from here on.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return render::SaveFramebufferPng(file, DrawableSize());
}

} // namespace engine
