#pragma once

#include "UIBases/UI_Base.h"

#include <cstdint>

template <typename T>
class DbField;

// The x1 / x10 / x100 batch buttons of a stat view: a tap stores the batch size in its setting; the
// chosen button shows its check mark and its background, the others neither.
class UI_UpCount : public UI_Base {
public:
    UI_BINDING(Objects, X1Check, X10Check, X100Check);
    UI_BINDING(Images, X1Button, X10Button, X100Button);

    void Init() override;
    void ChangeCount(int32_t count);
    void SetCheckMark();

protected:
    // The setting the buttons choose.
    virtual const DbField<int32_t>& Setting() const = 0;
    virtual void Store(int32_t count) = 0;
};

// The batch size of gold-stat purchases (setting StatUpCount).
class UI_StatUpCount : public UI_UpCount {
protected:
    const DbField<int32_t>& Setting() const override;
    void Store(int32_t count) override;
};

// The batch size of level-point purchases (setting LevelUpCount).
class UI_LevelUpCount : public UI_UpCount {
protected:
    const DbField<int32_t>& Setting() const override;
    void Store(int32_t count) override;
};
