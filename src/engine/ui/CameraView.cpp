/*
 * Finds the Image beside it and the camera at the configured path on each LateUpdate, and gives
 * the Image a new sprite when the camera's target texture has changed. Losing the camera or its
 * texture clears the sprite.
 */
#include "engine/ui/CameraView.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"

namespace engine::ui {

void CameraView::Configure(const Json& fields) {
    fields::Read(fields, "camera", m_CameraPath);
}

void CameraView::LateUpdate() {
    auto* image = Owner()->GetComponent<Image>();
    GameObject* object = image != nullptr ? GameObject::Find(m_CameraPath) : nullptr;
    auto* camera = object != nullptr ? object->GetComponent<Camera>() : nullptr;
    const std::shared_ptr<Texture> texture = camera != nullptr ? camera->TargetTexture() : nullptr;
    // m_Shown remembers the last texture, so the sprite is built once per texture, not once per
    // frame.
    if (texture == m_Shown) {
        return;
    }
    m_Shown = texture;
    if (texture == nullptr) {
        image->SetSprite(nullptr);
        return;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = texture->Name();
    sprite->SourceTexture = texture;
    sprite->Size = texture->Size();
    sprite->BottomUp = true;
    image->SetSprite(std::move(sprite));
}

} // namespace engine::ui
