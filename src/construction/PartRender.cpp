/*
 * Switches a model between its normal look and a pulsing selection look. Prepare resolves the
 * configured paths once into live renderers, and ShowBlink and ClearBlink both call it first, so
 * either works before Awake has run. While blinking, a tween moves m_BlickColor back and forth and
 * ApplyBlock pushes each value to the renderers. A life token kept beside each renderer lets the
 * loops skip those that have since been destroyed.
 */
#include "construction/PartRender.h"

#include "construction/ConfigFields.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/JsonFields.h"

namespace {

std::shared_ptr<const engine::Material> FindMaterial(const engine::Json& entry, std::string_view key,
                                                     std::string_view context) {
    std::string name;
    engine::ui::fields::Read(entry, key, name);
    // No name in the entry is a valid choice and gives null silently; only a name that cannot be
    // found is logged.
    if (name.empty()) {
        return nullptr;
    }
    auto material = engine::Material::Find(name);
    if (!material) {
        engine::LogWarning(
            engine::Concat(context, ": material \"", name, "\" not found; the default is used"));
    }
    return material;
}

// The facility a part model belongs to, for log lines: models sit three levels below it.
std::string OwnerFacilityName(const engine::GameObject& object) {
    const engine::GameObject* above = &object;
    // Climbs at most three parents and stops early at the root, so a shallower object reports its
    // topmost ancestor's name instead of failing.
    for (int level = 0; level < 3 && above->Parent() != nullptr; ++level) {
        above = above->Parent();
    }
    return above->Name();
}

} // namespace

void PartRender::Configure(const engine::Json& fields) {
    const std::string context = engine::Concat("PartRender on ", Owner()->Name());
    engine::ui::fields::Read(fields, "m_IsShow", m_IsShow);
    if (auto list = fields.find("m_RendererTextureList"); list != fields.end() && list->is_array()) {
        for (const engine::Json& entry : *list) {
            RendererTexture texture;
            engine::ui::fields::Read(entry, "PartRenderer", texture.PartRenderer);
            texture.BlinkMaterial = FindMaterial(entry, "BlinkMaterial", context);
            texture.NormalMaterial = FindMaterial(entry, "NormalMaterial", context);
            m_RendererTextureList.push_back(std::move(texture));
        }
    }
    engine::ui::fields::Read(fields, "m_InitShowList", m_InitShowPaths);
}

void PartRender::Awake() {
    Prepare();
}

void PartRender::Prepare() {
    if (m_Prepared) {
        return;
    }
    // Set before the work so the setup cannot run twice. If ShowBlink comes first and Awake
    // follows, a second pass would put the normal materials back and hide outline renderers in the
    // middle of a blink.
    m_Prepared = true;
    for (const RendererTexture& texture : m_RendererTextureList) {
        engine::GameObject* object = engine::ResolveObjectPath(*Owner(), texture.PartRenderer);
        auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer == nullptr) {
            engine::LogWarning(engine::Concat(OwnerFacilityName(*Owner()), ": a blink entry of ",
                                              Owner()->Name(), " has no renderer at \"", texture.PartRenderer,
                                              "\""));
            continue;
        }
        renderer->SetMaterial(texture.NormalMaterial);
        // Keeps a pointer into m_RendererTextureList, so that list must not grow or be reordered
        // once Prepare has run; reallocation would leave these pointers dangling.
        m_Renderers.push_back({renderer, renderer->Life(), &texture});
    }
    m_InitShowList = construction::ResolvePaths(*Owner(), m_InitShowPaths, "PartRender m_InitShowList");
    if (!m_IsShow) {
        SetRenderersEnabled(false);
    }
}

void PartRender::ShowBlink() {
    Prepare();
    // Ends an earlier pulse, so that calling ShowBlink twice does not leave two tweens writing the
    // same colour.
    m_BlinkAnimater.Kill();
    if (!m_IsShow) {
        SetRenderersEnabled(true);
    }
    for (const LiveRenderer& live : m_Renderers) {
        if (live.Life.IsAlive()) {
            live.Renderer->SetMaterial(live.Texture->BlinkMaterial);
        }
    }
    // The pulse starts from the current m_BlickColor and runs to m_BlickColorB in half a second,
    // then back, without end, so a full cycle lasts one second. Starting at 0.196, each colour
    // channel passes 0.398 halfway and reaches 0.6. The lambdas capture this, and SetOwner names
    // the component as the tween's owner.
    m_BlinkAnimater = engine::Tween::To<glm::vec4>([this] { return m_BlickColor; },
                                                   [this](glm::vec4 colour) {
                                                       m_BlickColor = colour;
                                                       ApplyBlock();
                                                   },
                                                   m_BlickColorB, BlinkSeconds)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetOwner(this);
    for (engine::GameObject* object : m_InitShowList) {
        object->SetActive(false);
    }
}

void PartRender::ClearBlink() {
    Prepare();
    // Putting the colour back to m_BlickColorA makes the next blink start from the dim end rather
    // than from wherever this one stopped.
    if (m_BlinkAnimater.IsActive()) {
        m_BlinkAnimater.Kill();
        m_BlinkAnimater = {};
        m_BlickColor = m_BlickColorA;
    }
    // Runs even when no blink was active, so ClearBlink can also be used to put a model into its
    // normal look.
    for (const LiveRenderer& live : m_Renderers) {
        if (live.Life.IsAlive()) {
            live.Renderer->SetMaterial(live.Texture->NormalMaterial);
        }
    }
    if (!m_IsShow) {
        SetRenderersEnabled(false);
    }
    // Every listed object is switched on, whatever its state was before the blink.
    for (engine::GameObject* object : m_InitShowList) {
        object->SetActive(true);
    }
}

void PartRender::ApplyBlock() {
    // The glow goes through a property block because the materials are held as shared const
    // objects; changing the colour per renderer leaves other users of the same material
    // unaffected.
    m_Block.SetColor(engine::MaterialPropertyBlock::EmissionColor, m_BlickColor);
    for (const LiveRenderer& live : m_Renderers) {
        if (live.Life.IsAlive()) {
            live.Renderer->SetPropertyBlock(m_Block);
        }
    }
}

void PartRender::SetRenderersEnabled(bool enabled) {
    for (const LiveRenderer& live : m_Renderers) {
        if (live.Life.IsAlive()) {
            live.Renderer->SetEnabled(enabled);
        }
    }
}
