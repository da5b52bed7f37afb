/*
 * Shows the player's fleet as a grid and opens a plane's details on a press. Start sorts the
 * save's plane list in place, copies the ids into m_TempPlaneDataList and gives the list view a
 * fill callback that turns a cell index into an id. A press comes back through the cell's stored
 * id to OnClickedItem. The close and shop buttons share Close, and once the slide-out begins
 * m_IsClosing blocks a second close and the opening of details.
 */
#include "fleet/UIPlaneListPanel.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "fleet/FleetUi.h"
#include "fleet/PlaneFleet.h"
#include "fleet/UIPlaneListItem.h"
#include "ui/UIListView.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::string_view Context = "fleet panel";

} // namespace

void UIPlaneListPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_PlaneList = engine::ComponentAt<corvel::ui::UIListView>(root, m_PlaneListPath, Context);
    fleetui::Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context),
        [this] { OnClickedCloseBtn(); }, Life());
    fleetui::Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_ShopBtnPath, Context), [this] { OnClickedShopBtn(); },
        Life());
}

void UIPlaneListPanel::Start() {
    // The save keeps the order shown: highest grade first. Records without a copy (left by look-ups)
    // go last, so their empty cells do not split the planes the player holds.
    std::vector<RecordSaveData::PlaneData>& planes = GlobalData::Instance().RecordSave.GetPlaneDataList();
    // The list is held by reference, so this reorders the save itself. Owned grade 3, unowned
    // grade 5 and owned grade 4 come out as 4, 3, 5; the stable sort keeps planes of equal grade
    // in their earlier order.
    std::stable_sort(planes.begin(), planes.end(), [](const auto& a, const auto& b) {
        const bool ownsA = a.CountValue > 0;
        const bool ownsB = b.CountValue > 0;
        return ownsA != ownsB ? ownsA : a.GradeValue > b.GradeValue;
    });
    m_TempPlaneDataList.clear();
    for (const RecordSaveData::PlaneData& plane : planes) {
        m_TempPlaneDataList.push_back(plane.Id);
    }
    if (m_PlaneList != nullptr) {
        // With 4 records the grid has 9 cells, and indexes 4 to 8 lie past the id list and get
        // plane 0, the empty face. With 12 records it has 12 cells.
        m_PlaneList->Init(
            std::max(MinCells, static_cast<int>(m_TempPlaneDataList.size())), 0,
            [this](corvel::ui::UIBaseListViewItem* item) {
                const auto index = static_cast<std::size_t>(item->Index());
                if (auto* cell = dynamic_cast<UIPlaneListItem*>(item)) {
                    cell->Init(index < m_TempPlaneDataList.size() ? m_TempPlaneDataList[index] : 0);
                }
            },
            {},
            [this](corvel::ui::UIBaseListViewItem* item) {
                if (auto* cell = dynamic_cast<UIPlaneListItem*>(item);
                    cell != nullptr && cell->PlaneId() != 0) {
                    OnClickedItem(cell->PlaneId());
                }
            });
    }
    fleetui::SlideIn(m_Parent, *Owner());
}

void UIPlaneListPanel::OnClickedItem(std::int32_t planeId) {
    // A nonzero id does not prove ownership: records without a copy get cells too, and the ids
    // were collected back in Start.
    if (m_IsClosing || !PlaneFleet::IsOwned(planeId)) {
        return;
    }
    AudioManager::PlaySound("click_button");
    if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
        manager->ShowPanelStack(std::make_shared<UIPlaneAttr>(planeId));
    }
}

void UIPlaneListPanel::OnClickedCloseBtn() {
    AudioManager::PlaySound("close_ui");
    Close(false);
}

void UIPlaneListPanel::OnClickedShopBtn() {
    AudioManager::PlaySound("click_button");
    Close(true);
}

void UIPlaneListPanel::Close(bool openShop) {
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    fleetui::SlideOut(m_Parent, *Owner(), [this, openShop] {
        // This panel closes before the shop opens, and the manager is fetched when the lambda
        // runs, not when the button is pressed.
        fleetui::ClosePlain(*this);
        if (auto* manager = corvel::ui::manager::UIManager::Instance(); manager != nullptr && openShop) {
            manager->ShowPanel(std::make_shared<UIShopAttr>(0));
        }
    });
}

void UIPlaneListPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "planeList", m_PlaneListPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
    fields::Read(json, "shopBtn", m_ShopBtnPath);
}
