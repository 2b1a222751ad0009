/*
 * Makes sprites that cover a whole texture, either from one already held or by loading it from the
 * store; no texture gives null.
 */
#include "engine/Graphics/Sprite.h"

#include "engine/Graphics/Texture.h"
#include "engine/Resources/Resources.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, float pivotX,
                                            float pivotY) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the move below, which leaves the local pointer empty.
    sprite->W = texture->Width();
    sprite->H = texture->Height();
    sprite->Page = std::move(texture);
    sprite->PixelsPerUnit = pixelsPerUnit;
    sprite->PivotX = pivotX;
    sprite->PivotY = pivotY;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFromStore(const std::string& path) {
    auto texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    // Uses the default centre pivot and 100 pixels per unit.
    auto sprite = FromTexture(texture);
    sprite->Name = path;
    return sprite;
}

} // namespace Engine
