/*
 * Plays a script by turning its commands into injected input, direct calls and checks, a little
 * before each frame. BeforeFrame hands the current command to Run, which picks the handler for its
 * type and answers Done, Pending or Failed. A command that spans frames keeps its place in
 * m_Phase, m_PhaseStart and m_Point, which later calls for the same command pick up again.
 * Injected input takes effect in the frame that follows, so presses and drags wait between their
 * stages. A failure stays at its command, which the messages and the report then name.
 */
#include "app/ScriptRunner.h"

#include "app/SaveKeys.h"
#include "app/ScriptPanels.h"
#include "construction/AirportPartClick.h"
#include "construction/PhysicsClickRaycaster.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <array>
#include <glm/vec4.hpp>

using namespace playscript;

namespace {

// Merges the call operators of several lambdas into one overload set, so std::visit picks the
// lambda by the command's type. A command type that no lambda accepts does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// Reference points lie on the portrait canvas, which is a centred column on a wide window.
glm::vec2 ToScreen(ReferencePoint point) {
    // Reference y counts down from the top and screen y counts up, hence the subtraction. On a
    // canvas 800 high, a point a quarter of the way down the reference lands 600 above Min.y.
    const engine::ui::Rect canvas = engine::ui::Canvas::ScreenAreaFor(ReferenceSize);
    const glm::vec2 size = canvas.Size;
    return canvas.Min + glm::vec2{point.x * size.x / ReferenceSize.x,
                                  (ReferenceSize.y - point.y) * size.y / ReferenceSize.y};
}

bool OnScreen(glm::vec2 point) {
    const glm::vec2 size = engine::ui::Screen::Size();
    // The far edges are outside: on a screen 1080 wide, x = 1079.5 counts and x = 1080 does not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < size.x && point.y < size.y;
}

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (; object != nullptr; object = object->Parent()) {
        path = path.empty() ? object->Name() : object->Name() + "/" + path;
    }
    return path;
}

// The object counts as within itself, and null is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == root) {
            return true;
        }
    }
    return false;
}

// Why the object at `path` does not show, or empty when it does: it must exist, be active and not
// sit under a fully faded canvas group.
std::string WhyHidden(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    if (object == nullptr) {
        return "there is no object at " + path;
    }
    if (!object->ActiveInHierarchy()) {
        return path + " is inactive";
    }
    // The walk starts at the object itself and names the nearest faded group. An alpha of 0.01
    // still counts as showing.
    for (const engine::GameObject* at = object; at != nullptr; at = at->Parent()) {
        if (const auto* group = at->GetComponent<engine::ui::CanvasGroup>();
            group != nullptr && group->Alpha() <= 0.0f) {
            return path + " is faded out (" + PathOf(at) + " has alpha 0)";
        }
    }
    return {};
}

// The facility part's tappable object, or null.
engine::GameObject* PartHandler(const TapPart& part, const engine::BoxCollider** collider) {
    // Writes the collider only on a match, so it must not be read when the result is null. Both
    // are handed back because RunPart places its points with the collider's owner but compares
    // hits with the handler.
    for (const engine::BoxCollider* box : engine::BoxCollider::All()) {
        engine::GameObject* handler =
            engine::ui::FindEventHandler<engine::ui::IPointerClickHandler>(box->Owner());
        const auto* click = handler != nullptr ? handler->GetComponent<AirportPartClick>() : nullptr;
        if (click != nullptr &&
            click->GetAirportData() ==
                AirportPartData{static_cast<GameDefine::AirportModule>(part.Module), part.Id, part.Index}) {
            *collider = box;
            return handler;
        }
    }
    return nullptr;
}

} // namespace

ScriptRunner::ScriptRunner(Script script, std::string name, Options options)
    : m_Script(std::move(script)), m_Name(std::move(name)), m_Options(std::move(options)) {}

void ScriptRunner::BeforeFrame(double now) {
    // The script's clock starts at the first frame it is given, not at construction, so loading
    // time does not eat into an "at" line.
    if (!m_StartedAt) {
        m_StartedAt = now;
        m_PhaseStart = now;
    }
    // Lines that finish at once run one after another in the same frame; the loop leaves at the
    // first one that is pending or has failed.
    while (!Finished()) {
        const Step step = Run(m_Script.Commands[m_Next].Do, now);
        if (step != Step::Done) {
            return;
        }
        // A quit line is counted as well before the loop ends: with quit as the second of three
        // lines, the report says 2 done. A failed line never gets here, so m_Next still points at
        // it.
        ++m_Next;
        // Each handler takes phase 0 to mean its first call, so the phase must be cleared between
        // lines.
        m_Phase = 0;
        m_PhaseStart = now;
    }
}

ScriptRunner::Step ScriptRunner::Run(const Action& action, double now) {
    return std::visit(
        Overloaded{
            [&](const At& at) {
                // Counts from the start of the script, while a wait counts from the start of its
                // own line. The tiny allowance keeps a rounding error in the subtraction from
                // costing one more frame.
                return now - *m_StartedAt + 1e-9 >= at.Seconds ? Step::Done : Step::Pending;
            },
            [&](const Wait& wait) {
                return now - m_PhaseStart + 1e-9 >= wait.Seconds ? Step::Done : Step::Pending;
            },
            [&](const TapObject& tap) { return RunTap(tap); },
            [&](const TapPoint& tap) { return Press(m_Phase == 0 ? ToScreen(tap.Point) : m_Point); },
            [&](const Drag& drag) { return RunDrag(drag, now); },
            [&](const Wheel& wheel) {
                // The first call queues the pinch and holds the line for a frame; the second
                // finishes without queueing it again.
                if (m_Phase++ == 0) {
                    // Over the middle of the screen, where the airport usually shows.
                    engine::Input::InjectPinch(wheel.Notches * engine::Input::WheelPinchPixels,
                                               glm::vec2(engine::ui::Screen::Size()) * 0.5f);
                    return Step::Pending;
                }
                return Step::Done;
            },
            [&](const Key& key) {
                // Down for one frame, up the next, as a real press.
                engine::Input::InjectKey(key.Code, m_Phase == 0);
                // Done comes in the same call that queues the release, so the next line may start
                // before the frame that handles it.
                return m_Phase++ == 0 ? Step::Pending : Step::Done;
            },
            [&](const TapPart& part) { return RunPart(part); },
            [&](const Open& open) { return RunOpen(open); },
            [&](const ExpectObject& expect) { return RunExpect(expect); },
            [&](const ExpectSave& expect) { return RunExpect(expect); },
            [&](const Until& until) {
                const std::string hidden = WhyHidden(until.Path);
                // Looks again each frame until the state is the wanted one. When the object should
                // be gone, a missing, inactive or faded one all count.
                if (hidden.empty() == until.Visible) {
                    return Step::Done;
                }
                // The state is tested before the time, so a limit of 0 still gives the line one
                // look.
                if (now - m_PhaseStart + 1e-9 < until.Seconds) {
                    return Step::Pending;
                }
                return Fail(until.Visible ? "still not shown: " + hidden : until.Path + " still shows");
            },
            [&](const Shot& shot) { return RunShot(shot); },
            [&](const Language& language) {
                RunLanguage(language.Number);
                return Step::Done;
            },
            [&](const Speed& speed) {
                engine::Time::SetTimeScale(speed.Scale);
                return Step::Done;
            },
            [&](const Quit&) {
                m_Quit = true;
                return Step::Done;
            },
        },
        action);
}

// Called once per frame for a tap: down, up, then done. Only the first call uses its argument; the
// release goes to the stored point, so an object that moves meanwhile does not turn the tap into a
// drag.
ScriptRunner::Step ScriptRunner::Press(glm::vec2 screenPoint) {
    switch (m_Phase) {
    case 0:
        if (!OnScreen(screenPoint)) {
            // Only a warning: the press is queued all the same.
            Warn("the point is off the screen");
        }
        m_Point = screenPoint;
        engine::Input::InjectPointer(engine::PointerAction::Down, m_Point);
        m_Phase = 1;
        return Step::Pending;
    case 1:
        engine::Input::InjectPointer(engine::PointerAction::Up, m_Point);
        m_Phase = 2;
        return Step::Pending;
    default:
        // The release has been handled in the frame before.
        return Step::Done;
    }
}

ScriptRunner::Step ScriptRunner::RunTap(const TapObject& tap) {
    // The object is looked up only for the press; by the release it may have moved or gone, which
    // must not fail the tap.
    if (m_Phase > 0) {
        return Press(m_Point);
    }
    const engine::GameObject* object = engine::GameObject::Find(tap.Path);
    if (object == nullptr) {
        return Fail("there is no object at " + tap.Path + " now");
    }
    const glm::vec2 point = engine::ui::ScreenCenterOf(*object);
    auto hit = engine::ui::EventSystem::Raycast(point);
    // A hit on a child, such as a label inside the button, counts as hitting the button; a hit on
    // its parent does not.
    if (!hit || !IsWithin(hit->Object, object)) {
        // The finger lands anyway, on whatever is there: a hidden or covered button is not pressed.
        std::string hidden = WhyHidden(tap.Path);
        Warn(!hidden.empty()
                 ? hidden + "; the tap presses what is under it"
                 : "covered by " + (hit ? PathOf(hit->Object) : std::string("nothing on the canvas")));
    }
    return Press(point);
}

ScriptRunner::Step ScriptRunner::RunPart(const TapPart& part) {
    if (m_Phase > 0) {
        return Press(m_Point);
    }
    const engine::BoxCollider* collider = nullptr;
    engine::GameObject* handler = PartHandler(part, &collider);
    const engine::Camera* camera = engine::Camera::Main();
    const auto* raycaster =
        camera != nullptr ? camera->Owner()->GetComponent<PhysicsClickRaycaster>() : nullptr;
    // Has to come before the collider is used, since the collider stays null when no handler was
    // found.
    if (handler == nullptr || raycaster == nullptr) {
        return Fail(handler == nullptr ? "the scene has nothing to tap for this part"
                                       : "the camera takes no taps on the airport");
    }
    // The first spot of the collider, centre first, where a tap reaches this part and nothing else.
    const glm::mat4 toWorld = collider->Owner()->LocalToWorld();
    // The offset is a fraction of the collider's size measured from its centre: on a side of 4, an
    // offset of 0.35 is 1.4 out, still inside the edge at 2.
    auto screenPointOf = [&](glm::vec3 offset) {
        glm::vec4 world = toWorld * glm::vec4(collider->Center() + collider->Size() * offset, 1.0f);
        return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world)));
    };
    // Three steps per axis give 27 spots. 0 stands first so that the centre is tried before the
    // rest.
    constexpr std::array<float, 3> Steps{0.0f, -0.35f, 0.35f};
    for (float x : Steps) {
        for (float y : Steps) {
            for (float z : Steps) {
                const glm::vec2 point = screenPointOf({x, y, z});
                // A spot must pass all three tests: on the screen, not under the UI, and with this
                // part as the one the raycaster reports there, so a part in front of it rules the
                // spot out.
                if (OnScreen(point) && !engine::ui::EventSystem::IsPointerOverUI(point) &&
                    raycaster->ClickableAt(point) == handler) {
                    return Press(point);
                }
            }
        }
    }
    // Failing here, instead of tapping anyway as RunTap does, keeps the tap from landing on
    // another part.
    return Fail("no spot of the part is in view and uncovered: drag the airport to it first");
}

ScriptRunner::Step ScriptRunner::RunDrag(const Drag& drag, double now) {
    if (m_Phase == 0) {
        m_Point = ToScreen(drag.From);
        engine::Input::InjectPointer(engine::PointerAction::Down, m_Point);
        m_Phase = 1;
        return Step::Pending;
    }
    if (m_Phase == 1) {
        // m_PhaseStart is set when the line begins and not at phase 1, so the time runs from the
        // press. Half a second into a 2 second drag gives 0.25, a quarter of the way. A drag of 0
        // seconds skips the division and ends on its second call.
        const double progress = drag.Seconds > 0.0 ? (now - m_PhaseStart) / drag.Seconds : 1.0;
        if (progress < 1.0) {
            const float t = static_cast<float>(progress);
            engine::Input::InjectPointer(engine::PointerAction::Move,
                                         ToScreen(drag.From + (drag.To - drag.From) * t));
            return Step::Pending;
        }
        // Frames seldom fall exactly on the end time, so a last move brings the pointer to the end
        // point before it is released there.
        engine::Input::InjectPointer(engine::PointerAction::Move, ToScreen(drag.To));
        engine::Input::InjectPointer(engine::PointerAction::Up, ToScreen(drag.To));
        m_Phase = 2;
        // One more frame passes so that the release is handled before the next line runs.
        return Step::Pending;
    }
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::RunOpen(const Open& open) {
    std::string reason;
    // Done at once, so the next line runs in the same frame; a panel that takes time to appear
    // calls for an until line.
    return scriptpanels::Open(open.Panel, open.Arguments, reason) ? Step::Done : Fail(reason);
}

ScriptRunner::Step ScriptRunner::RunExpect(const ExpectObject& expect) {
    // Looks once and decides at once, unlike an until line.
    const std::string hidden = WhyHidden(expect.Path);
    if (expect.Visible && !hidden.empty()) {
        return Fail(hidden);
    }
    if (!expect.Visible && hidden.empty()) {
        return Fail(expect.Path + " is visible");
    }
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::RunExpect(const ExpectSave& expect) {
    std::string reason;
    // A script can reach the runner without Check, so a bad key has to fail here too.
    std::optional<SaveKey> key = SaveKey::Parse(expect.Key, reason);
    if (!key) {
        return Fail(reason);
    }
    const Decimal value = key->Read(GlobalData::Instance());
    if (!Compare(value, expect.Op, expect.Value)) {
        return Fail("the save holds " + value.ToString() + ", wanted " +
                    std::string(ComparisonText(expect.Op)) + " " + expect.Value.ToString());
    }
    return Step::Done;
}

ScriptRunner::Step ScriptRunner::RunShot(const Shot& shot) {
    if (!m_Options.CanShoot) {
        engine::LogInfo(Where() + ": no picture in a headless run, skipped");
        return Step::Done;
    }
    if (m_Phase == 0) {
        // Joining paths with / drops the folder when the shot's file is absolute, so such a file
        // goes exactly where it says.
        m_WantedShot = m_Options.ShotFolder.empty() ? std::filesystem::path(shot.File)
                                                    : m_Options.ShotFolder / shot.File;
        // Clears any earlier answer, so that the wait below ends only on the answer for this
        // picture.
        m_ShotWritten.reset();
        m_Phase = 1;
        return Step::Pending;
    }
    // The line stays pending until the program calls ShotTaken; there is no time limit of its own
    // here.
    if (!m_ShotWritten) {
        return Step::Pending;
    }
    const bool written = *m_ShotWritten;
    // Copied out before the reset below, because the failure message still needs the path.
    const std::filesystem::path file = *m_WantedShot;
    // Withdraws the request; while it is set, the program sees a picture as wanted.
    m_WantedShot.reset();
    m_ShotWritten.reset();
    return written ? Step::Done : Fail("could not write " + file.string());
}

void ScriptRunner::ShotTaken(bool written) {
    // An answer that comes when no picture is wanted is dropped.
    if (m_WantedShot) {
        m_ShotWritten = written;
    }
}

void ScriptRunner::RunLanguage(std::int32_t language) {
    // As the settings do: remember the choice, read the texts again and let every text refresh.
    GlobalData& data = GlobalData::Instance();
    data.LocalSave.SetLanguage(language);
    data.ReadTextTables(language);
    // Comes last because listeners refresh on this event, and the new tables have to be in place
    // by then.
    EventManager::Send(GameDefine::UpdateLanguageEvent);
}

void ScriptRunner::Stop(const std::string& reason) {
    // After a failure or a normal end this does nothing, so the first failure message is kept.
    if (!Finished()) {
        Fail(reason);
    }
}

ScriptRunner::Step ScriptRunner::Fail(std::string reason) {
    m_Failed = true;
    // Where reads m_Next, which a failure does not advance, so the message names the command that
    // failed.
    m_Failure = Where() + ": " + reason;
    return Step::Failed;
}

void ScriptRunner::Warn(const std::string& text) const {
    engine::LogWarning(Where() + ": " + text);
}

std::string ScriptRunner::Where() const {
    // Past the last command there is no line to quote, so the name stands alone.
    if (m_Next >= m_Script.Commands.size()) {
        return m_Name;
    }
    const Command& command = m_Script.Commands[m_Next];
    return m_Name + ":" + std::to_string(command.Line) + ": " + command.Text;
}

engine::Json ScriptRunner::Report() const {
    // m_Next doubles as the count of finished commands: if the third of five fails, done is 2, and
    // failed_line is that command's own Line value, not its position.
    engine::Json report{{"lines", m_Script.Commands.size()}, {"done", m_Next}, {"failed_line", nullptr}};
    if (m_Failed && m_Next < m_Script.Commands.size()) {
        report["failed_line"] = m_Script.Commands[m_Next].Line;
    }
    return report;
}
