#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

// Asks a player with a grown airport for a review: first whether they like the game; a yes leads
// to the stars and the store's review, a no or a later to a mail to the makers. Closes itself when
// the review is reported. Prefab fields (object paths unless said): "m_Parent" (the popping body),
// "m_LikePage", "m_RateUsPage", "m_StarList" (the star images, in order), "m_StarCount" (a number,
// the stars lit at start), "m_StarOn", "m_StarOff" (sprite names of the UI atlas) and "buttons"
// (name -> path of "Like", "NotLike", "Later", "Ok", "Close").
class UIRateUsPanel : public corvel::ui::manager::UIBasePanel {
public:
    // The native review needs a system newer than this; older ones get the store page.
    static constexpr int InAppReviewOSVersion = 20;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickedLikeBtn();
    void OnClickedNotLikeBtn();
    void OnClickedStar(int index);
    void OnClickedOkBtn();
    void OnClickedCloseBtn();
    void OnRateUs(const std::any& arg);

    int StarCount() const { return m_StarCount; }

private:
    void ShowStars();
    void Close();

    engine::GameObject* m_Parent = nullptr;
    engine::GameObject* m_LikePage = nullptr;
    engine::GameObject* m_RateUsPage = nullptr;
    std::vector<engine::ui::Image*> m_StarList;
    int m_StarCount = 5;
    std::string m_StarOn = "star_on";
    std::string m_StarOff = "star_off";
    bool m_IsClosing = false;

    struct Paths {
        std::string Parent, LikePage, RateUsPage;
        std::vector<std::string> Stars;
        engine::Json Buttons;
    } m_Paths;
};
