#pragma once

#include "engine/Core/Component.h"

// Reads title-wide data (a diagnostic: the quest rows the title publishes).
class BackendTitleData : public Engine::Component {
public:
    void ClientGetTitleData();
    // The embedded backend's title data comes from the shipped quest table (once the tables are in).
    static void PublishQuestRows();
};
