#pragma once

#include "UIBases/UI_Popup.h"

#include <cstdint>
#include <memory>

class EventsManager;
class LevelPointLevel;

// Confirms resetting one level-point stat: shows the dia price and the points that come back;
// the reset button is covered while the stat is at 0 or the dia does not reach the price.
class UI_ResetLevelPoint : public UI_Popup {
public:
    static constexpr int32_t RefundTextId = 21009;

    UI_BINDING(Objects, ResetBlock);

    UI_ResetLevelPoint();
    ~UI_ResetLevelPoint() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    // The reset is paid in dia.
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override {}

    void Set(LevelPointLevel& levelPoint);
    // The reset button's condition.
    bool CanReset() const;
    // Pays, resets and refunds (the controller checks again), then closes.
    void Reset();
    static int64_t Price();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WhenDiaChanged();

    LevelPointLevel* _levelPoint = nullptr;
    std::unique_ptr<EventsManager> _diaEvents;
};
