#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <string>
#include <vector>

// An income notice that slides in at the screen edge for three seconds. Notices sit in one layout
// column, a band under the top bar: those out take its top places in the order they came, so
// notices shown close together stack instead of covering one another. At most MaxShown are out;
// a newer one pulls the oldest back at once, so a burst never runs down the screen.
class UIProfitTips : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float StaySeconds = 3.0f;
    static constexpr int MaxShown = 3;

    // Notices out right now, shared by every notice.
    static int CurShowCount() { return static_cast<int>(m_Showing.size()); }
    // Back to none out (a new airport scene).
    static void ResetShowCount() { m_Showing.clear(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    UIProfitTips() = default;
    // Takes the next place, waits `delay`, slides the body out by the notice's width, stays, slides
    // back and frees its place. The caller has set the texts; the layout is rebuilt first.
    void ShowTips(float delay);
    // "body": the child that slides (the notice itself when absent).
    void ConfigureTips(const engine::Json& fields);

private:
    // Slides the body out of view now and frees the place.
    void PullBack();
    // Gives up the place; the others keep theirs until the next notice comes.
    void FreePlace();
    // Puts the notices that are out first in the column, oldest on top.
    static void PlaceShowing();

    // The notices out, oldest first; a notice destroyed mid-show leaves it.
    static inline std::vector<UIProfitTips*> m_Showing;
    std::string m_BodyPath;
    engine::GameObject* m_Body = nullptr;
};
