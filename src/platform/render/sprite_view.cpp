#include "platform/render/sprite_view.h"

#include "platform/render/render_system.h"
#include "platform/render/sprite_lookup.h"

namespace render {

SpriteView::~SpriteView() {
    // Destruction normally passes through OnDeactivate; this covers a renderer freed
    // without it (a world torn down mid-frame), so the list never dangles.
    if (m_registryIndex != kNotRegistered) RenderSystem::Unregister(*this);
}

void SpriteView::SetSprite(std::string_view key) {
    sprite = SpriteLookup::Find(key);
}

void SpriteView::OnActivate() {
    RenderSystem::Register(*this);
}

void SpriteView::OnDeactivate() {
    RenderSystem::Unregister(*this);
}

}  // namespace render
