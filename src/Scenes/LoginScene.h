#pragma once

#include "Managers/Base/BaseScene.h"

#include <string>

// The first scene: loads the static tables, then signs in and loads the player's data.
class LoginScene : public BaseScene {
public:
    // Replaces the common scene set-up: the login scene needs no root yet.
    void Init() override;
    void Clear() override {}

    bool TablesLoaded() const { return _tablesLoaded; }
    // Name of the table whose load failed, empty when all loaded.
    const std::string& FailedTable() const { return _failedTable; }

private:
    bool _tablesLoaded = false;
    std::string _failedTable;
};
