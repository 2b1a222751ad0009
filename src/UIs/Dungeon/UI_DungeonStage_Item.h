#pragma once

#include "UIs/Dungeon/DungeonStageItem.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine
class UI_DungeonStage;

// One line of the stage list: the stage number as a button (acts only on an open stage), the
// selection marker and the lock over a stage not open yet.
class UI_DungeonStage_Item : public Engine::Component {
public:
    void Setup(UI_DungeonStage* stages);
    void Show(const DungeonStageItem& entry);
    void Select();

    int32_t Stage() const { return _stage; }
    // "StageLine3": the name a line takes while it shows that stage.
    static std::string LineName(int32_t stage);
    bool Selected() const;
    bool Locked() const;

private:
    UI_DungeonStage* _stages = nullptr;
    Engine::GameObject* _enterButton = nullptr; // children of the line: they live as long as it
    Engine::Text* _text = nullptr;
    Engine::GameObject* _selectedImage = nullptr;
    Engine::GameObject* _stageBlock = nullptr;
    int32_t _stage = 0;
};
