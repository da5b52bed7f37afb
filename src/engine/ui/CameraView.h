#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
namespace ui {

// Shows the picture of a camera that draws into a texture in the Image on its object, so a 3D
// model can sit inside a panel and be covered by what is drawn over the panel. Prefab field:
// "camera" (the scene path of the camera's object, looked up while the view shows).
class CameraView : public Component {
public:
    void Configure(const Json& fields);
    void LateUpdate() override;

private:
    std::string m_CameraPath;
    std::shared_ptr<Texture> m_Shown;
};

} // namespace ui
} // namespace engine
