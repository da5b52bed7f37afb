/*
 * Runs the window against a real OpenGL context where one can be made, and checks how it fails
 * where it cannot open. Events pushed into SDL's queue reach the components when PumpEvents runs,
 * and a recorder component notes the callbacks. Other tests draw with plain GL calls and read the
 * saved PNG back, or upload textures and query their alpha.
 */
#include "engine/Window.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/render/Gl.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the notifications as strings in the order they came, so a single comparison checks kind,
// count and order.
class AppStateRecorder : public Component {
public:
    std::vector<std::string> Calls;
    void OnApplicationPause(bool paused) override { Calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Calls.push_back("quit"); }
};

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&event);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no test sees the recorder as null.
        if (!m_Window.Open("Skyhub test", 270, 480)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        // Whatever the driver reports about the new window is not what these tests look at.
        m_Window.PumpEvents();
        // Added after the pump above, so events from opening the window are not recorded.
        m_Recorder = GameObject::Create("Recorder")->AddComponent<AppStateRecorder>();
    }

    Engine m_Engine;
    Window m_Window;
    AppStateRecorder* m_Recorder = nullptr;
};

using Calls = std::vector<std::string>;

} // namespace

// Four events make two changes of state: losing focus pauses, and minimising while already paused
// adds nothing; the way back works alike.
TEST_F(WindowTest, HidingAndFocusChangesPauseOnceAndResumeOnce) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(m_Window.PumpEvents());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(m_Window.PumpEvents());
    EXPECT_EQ(m_Recorder->Calls, (Calls{"pause", "resume"}));
}

TEST_F(WindowTest, CloseNotifiesQuitAndStopsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int heard = 0;
    // Set after the push but still in time, because the event is delivered by PumpEvents.
    m_Window.SetEventListener([&](const SDL_Event& event) { heard += event.type == SDL_QUIT ? 1 : 0; });
    EXPECT_FALSE(m_Window.PumpEvents());
    // No new event is waiting here: the closed state lasts, and neither the listener nor the
    // components hear of it twice.
    EXPECT_FALSE(m_Window.PumpEvents());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(m_Recorder->Calls, (Calls{"quit"}));
}

TEST_F(WindowTest, ScreenshotHoldsWhatWasDrawn) {
    // The drawable size can differ from the requested 270 x 480 on high-density displays, so the
    // test works from what it gets.
    const glm::ivec2 size = m_Window.DrawableSize();
    ASSERT_GT(size.x, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport but respects the scissor box, which limits the blue to half of
    // the frame.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, size.x, size.y / 2); // the bottom half of the frame
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const auto file = std::filesystem::temp_directory_path() / "skyhub-render-window" / "shot.png";
    // Removes the picture of an earlier run, which could otherwise pass for a new one; an absent
    // file is no error.
    std::filesystem::remove(file);
    ASSERT_TRUE(m_Window.SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // This format puts the bytes in the order red, green, blue, alpha on any platform, so offsets
    // 0 and 2 below are red and blue.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, size.x);
    EXPECT_EQ(image->h, size.y);
    const auto* top = static_cast<const unsigned char*>(image->pixels);
    // Steps by the pitch, because rows may be padded beyond four bytes per pixel.
    const unsigned char* bottom = top + static_cast<std::size_t>(image->h - 1) * image->pitch;
    EXPECT_EQ(top[0], 255); // PNG rows start at the top: red there, blue at the bottom
    EXPECT_EQ(top[2], 0);
    EXPECT_EQ(bottom[0], 0);
    EXPECT_EQ(bottom[2], 255);
    SDL_FreeSurface(image);
}

// After upload a colour texture keeps only its alpha in memory; hit tests read the same values,
// and a texture drawn into at run time keeps its pixels to draw into again.
TEST_F(WindowTest, AnUploadedTextureKeepsItsAlphaForHitTests) {
    // 2 x 1 pixels: opaque red, then a half-transparent green.
    Texture picture({2, 1}, Texture::Format::Rgba8, {255, 0, 0, 255, 0, 255, 0, 128}, "picture");
    // Asking for the GL name brings about the upload, so the alpha reads below test what remains
    // afterwards.
    ASSERT_NE(picture.GlTexture(), 0u);
    EXPECT_TRUE(picture.HasAlpha());
    EXPECT_EQ(picture.AlphaAt(0, 0), 255);
    EXPECT_EQ(picture.AlphaAt(1, 0), 128);
    // x = 2 lies outside a picture two pixels wide and reads as transparent.
    EXPECT_EQ(picture.AlphaAt(2, 0), 0);

    Texture canvas({2, 1}, Texture::Format::Rgba8, std::vector<std::uint8_t>(8, 0), "canvas");
    // Byte 7 is the alpha of the second pixel: 1 * 4 + 3.
    canvas.MutablePixels()[7] = 200;
    canvas.MarkChanged();
    ASSERT_NE(canvas.GlTexture(), 0u);
    EXPECT_EQ(canvas.MutablePixels().size(), 8u);
    EXPECT_EQ(canvas.AlphaAt(1, 0), 200);
}

TEST(WindowWithoutDisplay, OpeningFailsCleanly) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer is
    // only compared with null, to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    Window window;
    EXPECT_FALSE(window.Open("Skyhub"));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Window::Current(), nullptr);
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

TEST(WindowWithoutDisplay, ScreenshotOfAClosedWindowFails) {
    Window window;
    EXPECT_FALSE(window.SaveScreenshot(std::filesystem::temp_directory_path() / "skyhub-never.png"));
    EXPECT_EQ(Window::Current(), nullptr);
}
