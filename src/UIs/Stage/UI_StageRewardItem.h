#pragma once

#include "Controller/Ports/UIReward.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

// One reward slot of the stage-clear popup: the currency's picture, its name and "X count".
class UI_StageRewardItem : public Engine::Component {
public:
    void Set(const UIReward& reward);
    // "X 1500": plain decimal, no group separators.
    static std::string CountText(int64_t count);

private:
    void Init();

    bool _isInitialized = false;
    Engine::Ref<Engine::Image> _itemImg;
    Engine::Ref<Engine::Text> _countText;
    Engine::Ref<Engine::Text> _nameText;
};
