#include "platform/render/sprite_renderer.h"

#include "platform/render/render_system.h"
#include "platform/render/sprite_lookup.h"

namespace render {

SpriteRenderer::~SpriteRenderer() {
    // Destruction normally passes through OnDisable; this covers a renderer freed
    // without it (a world torn down mid-frame), so the list never dangles.
    if (m_registryIndex != kNotRegistered) RenderSystem::Unregister(*this);
}

void SpriteRenderer::SetSprite(std::string_view key) {
    sprite = SpriteLookup::Find(key);
}

void SpriteRenderer::OnEnable() {
    RenderSystem::Register(*this);
}

void SpriteRenderer::OnDisable() {
    RenderSystem::Unregister(*this);
}

}  // namespace render
