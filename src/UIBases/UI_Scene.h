#pragma once

#include "UIBases/UI_Base.h"

// A screen shown for the whole scene, drawn at sorting order 0 under every popup.
class UI_Scene : public UI_Base {
public:
    void Init() override;
    virtual bool NeedRaycast() const = 0;
};
