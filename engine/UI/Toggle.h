#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Selectable.h"

#include <string>

namespace Engine {

class ToggleGroup;

// An on/off switch: a click flips it (in a group that does not allow all off, a click on the one
// that is on does nothing). Its graphic (a check mark) shows only while it is on. OnValueChanged
// hears every change of IsOn, from a click or from code.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Without telling OnValueChanged (a screen setting what it shows).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    // Paths instead (templates; resolved on first use, from this object).
    std::string GroupPath;
    std::string GraphicPath;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    mutable Ref<ToggleGroup> _group;
    mutable bool _groupResolved = false;
};

} // namespace Engine
