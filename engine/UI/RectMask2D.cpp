/*
 * Awake gives the object a RectTransform if it has none.
 */
#include "engine/UI/RectMask2D.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void RectMask2D::Awake() { GetOrAddComponent<RectTransform>(); }

} // namespace Engine
