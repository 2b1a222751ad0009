#pragma once

#include "UIBases/UI_Scene.h"

// A short notice over everything (features that are not there yet), shown as a single UI; it
// removes itself 1.5 s after it was shown. Showing it again while it is up keeps its timer.
class UI_Toast : public UI_Scene {
public:
    static constexpr float Seconds = 1.5f;
    // Above every other layer, the energy-save screen and the service overlays included: it asks
    // for no touch, so it covers nothing a player must reach.
    static constexpr int SortingOrder = 1100;

    void Init() override;
    bool NeedRaycast() const override { return false; }

protected:
    void OnEnable() override;
};
