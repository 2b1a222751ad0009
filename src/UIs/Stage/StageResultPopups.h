#pragma once

#include "Controller/Ports/StageResultPort.h"

#include <string>
#include <vector>

// Opens the stage-clear and stage-failed popups for the level rules. Without the game's root or
// the popups' templates (table tools, unit tests of the rules) it only keeps the counts.
class StageResultPopups : public StageResultPort {
public:
    void ShowStageClear(const std::vector<UIReward>& rewards) override;
    void ShowStageFailed() override;

    // Makes the game's instance the port in use.
    static void Install();
    static StageResultPopups& Instance();

    HeadlessStageResults Counts;
    // The texts the last clear popup showed in its slots ("X 100"), in slot order.
    std::vector<std::string> LastClearCounts;
    std::vector<std::string> LastClearNames;
};
