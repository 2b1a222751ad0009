#pragma once

#include "Controller/Ports/StageResultPort.h"

// Opens the stage-clear and stage-failed popups for the level rules. Without the game's root or
// the popups' templates (table tools, unit tests of the rules) it keeps the headless counts.
class StageResultPopups : public StageResultPort {
public:
    void ShowStageClear(const std::vector<UIReward>& rewards) override;
    void ShowStageFailed() override;

    // Makes these the port in use (once per process).
    static void Install();

    HeadlessStageResults Counts;
};
