#pragma once

#include <cstdint>
#include <vector>

#include "Controller/Ports/UIReward.h"

// The stage result popups the level rules open. Until the screens set their own, a headless
// stand-in keeps what it was asked to show.
class StageResultPort {
public:
    virtual ~StageResultPort() = default;

    // A clear, with what it paid (empty when nothing was paid for the first time).
    virtual void ShowStageClear(const std::vector<UIReward>& rewards) = 0;
    // Any end of a play without a win.
    virtual void ShowStageFailed() = 0;

    // The port in use: the one set last, or the headless stand-in.
    static StageResultPort& Current();
    // Not owned; nullptr goes back to the headless stand-in.
    static void Set(StageResultPort* port);
};

// Counts the popups and keeps the last clear's rewards (a long headless run must not pile them up).
class HeadlessStageResults : public StageResultPort {
public:
    void ShowStageClear(const std::vector<UIReward>& rewards) override {
        ++Clears;
        LastRewards = rewards;
    }
    void ShowStageFailed() override { ++Failures; }

    int32_t Clears = 0;
    int32_t Failures = 0;
    std::vector<UIReward> LastRewards;
};
