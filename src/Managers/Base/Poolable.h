#pragma once

#include "engine/Core/Component.h"

// Marks a template whose copies are reused through a pool instead of being created and
// destroyed each time. IsUsing is true while a copy is handed out.
class Poolable : public Engine::Component {
public:
    bool IsUsing = false;
};
