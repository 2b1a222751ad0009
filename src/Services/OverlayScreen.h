#pragma once

#include "platform/Overlays/OverlayPresenter.h"

// The screen that draws the services' overlays in a window (OverlayView, with the screens). The
// top makes it for GameServices::Open, so the services know no screen: they present through it,
// tick it once a frame and hand it the back key.
class OverlayScreen : public Platform::OverlayPresenter {
public:
    // Once a frame.
    virtual void Tick() = 0;
    // True while an overlay shows or waits.
    virtual bool Showing() const = 0;
    // The back key on an overlay.
    virtual void Back() = 0;
};
