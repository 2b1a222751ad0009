#pragma once

#include "engine/Core/Component.h"

// Reads title-wide data (a diagnostic: the quest rows the title publishes).
class BackendTitleData : public Engine::Component {
public:
    void ClientGetTitleData();
};
