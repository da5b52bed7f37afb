#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <string>

// An income notice that slides in at the screen edge for three seconds. Notices sit side by side in
// one layout column; each takes the next free place from the top while it is out, so notices shown
// close together stack instead of covering one another.
class UIProfitTips : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float StaySeconds = 3.0f;

    // Notices out right now, shared by every notice.
    static int CurShowCount() { return m_CurShowCount; }
    // Back to none out (a new airport scene).
    static void ResetShowCount() { m_CurShowCount = 0; }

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
    static inline int m_CurShowCount = 0;
    std::string m_BodyPath;
    engine::GameObject* m_Body = nullptr;
    // Whether this notice holds a place, so a notice destroyed mid-show still frees it.
    bool m_IsShowing = false;
};
