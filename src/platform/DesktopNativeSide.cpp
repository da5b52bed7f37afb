/*
 * Plays the phone's part on the desktop by opening video, purchase, review and banner overlays
 * from prefabs on one canvas layer, which is created on first use and kept across scenes. Button
 * clicks and the video countdown in `Update` close an overlay and report the outcome to
 * `Platform`. The overlay pointers are valid only while the layer lives, so `m_LayerLife` is
 * checked before they are used to destroy or update anything.
 */
#include "platform/DesktopNativeSide.h"

#include "core/GlobalData.h"
#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsLog.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Above every canvas of the game, the loading cover included.
constexpr int NativeCanvasSortingOrder = 30000;
constexpr std::string_view VideoPrefab = "UIPrefabs/Platform/VideoOverlay";
constexpr std::string_view PurchasePrefab = "UIPrefabs/Platform/PurchaseDialog";
constexpr std::string_view ReviewPrefab = "UIPrefabs/Platform/ReviewDialog";
constexpr std::string_view BannerPrefab = "UIPrefabs/Platform/Banner";

// A missing object or label is skipped silently, unlike a missing button in `OnClick`, which is
// logged.
void SetText(engine::GameObject& root, std::string_view path, std::string text) {
    if (engine::GameObject* object = root.FindChild(path)) {
        if (auto* label = object->GetComponent<engine::ui::Text>()) {
            label->SetText(std::move(text));
        }
    }
}

template <typename Action>
void OnClick(engine::GameObject& root, std::string_view path, Action action) {
    engine::GameObject* object = root.FindChild(path);
    auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr) {
        engine::LogWarning(engine::Concat("native side: ", root.Name(), " has no button at ", path));
        return;
    }
    // Bound to the life of the overlay, so the listener does not outlast it.
    button->OnClick().AddListener(std::move(action), root.Life());
}

// The settings of a product: the id as one key of "Platform.Products" (ids have dots in them, as
// Settings.json writes them), else as a dotted path below it.
const engine::Json& ProductSettings(std::string_view productId) {
    const engine::Json& products = Settings::Get("Platform.Products");
    if (products.is_object()) {
        if (const auto found = products.find(std::string(productId)); found != products.end()) {
            return *found;
        }
    }
    return Settings::Get(engine::Concat("Platform.Products.", productId));
}

// The store's name of a product; its id when none is configured.
std::string ProductName(std::string_view productId) {
    const engine::Json& product = ProductSettings(productId);
    const auto name = product.is_object() ? product.find("Name") : product.end();
    return product.is_object() && name != product.end() && name->is_string() ? name->get<std::string>()
                                                                             : std::string(productId);
}

// "$0.99": the store's price of a product, from the settings; empty when none is configured.
std::string PriceText(std::string_view productId) {
    const engine::Json& product = ProductSettings(productId);
    const auto price = product.is_object() ? product.find("Price") : product.end();
    const std::optional<double> amount =
        product.is_object() && price != product.end() ? engine::NumberAsDouble(*price) : std::nullopt;
    // A missing, non-numeric or negative price gives an empty text; 5 gives "$5.00".
    if (!amount || *amount < 0.0) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", *amount);
    return text;
}

} // namespace

DesktopNativeSide::DesktopNativeSide(bool debug) : m_Debug(debug) {}

DesktopNativeSide::~DesktopNativeSide() {
    // The layer may already have been destroyed elsewhere, which leaves `m_Layer` set but
    // dangling; the life tells the two cases apart.
    if (m_LayerLife.IsAlive() && m_Layer != nullptr) {
        engine::GameObject::Destroy(m_Layer);
    }
}

void DesktopNativeSide::SetPrivacy(bool state) {
    engine::LogInfo(state ? "privacy policy accepted" : "privacy policy declined");
}

void DesktopNativeSide::AdjustEvent(std::string_view token) {
    AnalyticsLog::AdjustEvent(token);
}

// The value is dropped: the log line is the same as for an event without one.
void DesktopNativeSide::AdjustEvent(std::string_view token, float /*value*/) {
    AnalyticsLog::AdjustEvent(token);
}

// Videos count as available unless the setting is a boolean `false`; a missing or non-boolean
// entry means true.
bool DesktopNativeSide::IsShowVideo() const {
    return Settings::Get("Platform.ShowVideos").is_boolean()
               ? Settings::Get("Platform.ShowVideos").get<bool>()
               : true;
}

engine::GameObject& DesktopNativeSide::Layer() {
    if (m_Layer == nullptr || !m_LayerLife.IsAlive()) {
        m_Layer = engine::ui::CreateUiObject("[NativeSide]", nullptr);
        m_Layer->AddComponent<engine::ui::Canvas>()->SetSortingOrder(NativeCanvasSortingOrder);
        m_LayerLife = m_Layer->Life();
        engine::Engine::Get().DontDestroyOnLoad(m_Layer);
        // The overlays were children of the old layer and went with it, so their pointers are
        // cleared together.
        m_Video = m_Purchase = m_Review = m_Banner = nullptr;
    }
    return *m_Layer;
}

// Returns null when the prefab cannot be instantiated; callers must check before filling the
// overlay.
engine::GameObject* DesktopNativeSide::Open(std::string_view prefab) {
    engine::GameObject* overlay = engine::Prefab::Instantiate(prefab, &Layer());
    if (overlay == nullptr) {
        engine::LogError(engine::Concat("native side: the overlay ", prefab, " is missing"));
    }
    return overlay;
}

// Takes the pointer by reference so that the member itself is cleared. If the layer is gone, the
// overlay went with it and only the pointer is reset.
void DesktopNativeSide::Close(engine::GameObject*& overlay) {
    if (overlay != nullptr && m_LayerLife.IsAlive()) {
        engine::GameObject::Destroy(overlay);
    }
    overlay = nullptr;
}

// A video still open is replaced and its countdown starts afresh, from 5 seconds when nothing is
// configured.
void DesktopNativeSide::ShowVideo() {
    Close(m_Video);
    m_Video = Open(VideoPrefab);
    if (m_Video == nullptr) {
        return;
    }
    m_VideoLeft = static_cast<float>(Settings::GetNumber("Platform.VideoSeconds", 5.0));
    ShowCountdown();
    // Closing early grants nothing: the reward stays pending until the next request replaces it.
    OnClick(*m_Video, "CloseBtn", [this] { Close(m_Video); });
}

// Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; `Update` closes the video at zero
// instead of showing a 0.
void DesktopNativeSide::ShowCountdown() const {
    SetText(*m_Video, "Card/Countdown", std::to_string(static_cast<int>(std::ceil(m_VideoLeft))));
}

void DesktopNativeSide::PurchaseInApp(std::string_view productId) {
    Close(m_Purchase);
    m_Purchase = Open(PurchasePrefab);
    if (m_Purchase == nullptr) {
        return;
    }
    // The listener below runs long after this call, when the viewed text may no longer exist, so
    // it captures its own copy.
    const std::string id(productId);
    // The product's name may be a key of the text table, shown in the player's language.
    SetText(*m_Purchase, "Card/Product", GlobalData::GetLanguage(ProductName(id)));
    SetText(*m_Purchase, "Card/Price", PriceText(id));
    OnClick(*m_Purchase, "Card/Buttons/ConfirmBtn", [this, id] {
        // Closed before the result is reported, so a new purchase dialog opened in response is not
        // the one closed here.
        Close(m_Purchase);
        Platform::PayResult(id);
    });
    OnClick(*m_Purchase, "Card/Buttons/CancelBtn", [this] { Close(m_Purchase); });
}

void DesktopNativeSide::ShowInAppReview() {
    Close(m_Review);
    m_Review = Open(ReviewPrefab);
    if (m_Review == nullptr) {
        return;
    }
    OnClick(*m_Review, "Card/Buttons/RateBtn", [this] {
        Close(m_Review);
        Platform::RateUsSuccess("");
    });
    OnClick(*m_Review, "Card/Buttons/LaterBtn", [this] { Close(m_Review); });
}

void DesktopNativeSide::ShowBanner(bool state) {
    if (!state) {
        // Hiding an absent banner does nothing, and showing one that is already up keeps it. If
        // the layer was destroyed, the old pointer does not count and `Open` builds both anew.
        Close(m_Banner);
    } else if (m_Banner == nullptr || !m_LayerLife.IsAlive()) {
        m_Banner = Open(BannerPrefab);
    }
}

// Closes one overlay per press, in the order video, purchase, review, and returns true when it
// used the key. The banner is no dialog to back out of and is left alone.
bool DesktopNativeSide::OnBackKey() {
    if (!m_LayerLife.IsAlive()) {
        return false;
    }
    // As each overlay's own close, cancel or later button: the video's reward stays pending
    // ungranted, the purchase is not paid, the review is not given.
    for (engine::GameObject** overlay : {&m_Video, &m_Purchase, &m_Review}) {
        if (*overlay != nullptr) {
            Close(*overlay);
            return true;
        }
    }
    return false;
}

void DesktopNativeSide::Update(float unscaledDeltaTime) {
    if (m_Video == nullptr || !m_LayerLife.IsAlive()) {
        return;
    }
    // Unscaled time keeps the countdown independent of the game's time scale, so it also runs
    // while the game is paused that way.
    m_VideoLeft -= unscaledDeltaTime;
    if (m_VideoLeft > 0.0f) {
        ShowCountdown();
        return;
    }
    // Closed before the reward is given: if the reward's handler requests another video, that new
    // overlay must not be closed here.
    Close(m_Video);
    Platform::VideoReward();
}
