#include "UIs/Dungeon/UI_DungeonStage_Item.h"

#include "UIBases/UI_Base.h"
#include "UIs/Dungeon/DungeonScreenRules.h"
#include "UIs/Dungeon/UI_DungeonStage.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"

void UI_DungeonStage_Item::Setup(UI_DungeonStage* stages) {
    _stages = stages;
    UI_Base::ApplyTextStyles(Owner());
    _enterButton = Util::FindChild(Owner(), "EnterButton", true);
    _text = _enterButton ? Util::FindChild<Engine::Text>(_enterButton, "Text", true) : nullptr;
    _selectedImage = _enterButton ? Util::FindChild(_enterButton, "SelectedImage") : nullptr;
    _stageBlock = Util::FindChild(Owner(), "StageBlock", true);
    // The condition reads _stage and the record when it is called, so one binding serves each
    // stage the line later shows.
    UI_Base::BindEvent(
        _enterButton, [this] { return _stages && DungeonScreenRules::IsOpen(_stage, _stages->Record()); },
        [this](const UIPointerEvent&) { Select(); }, Define::UIEffect::Bounce);
    if (_selectedImage) _selectedImage->SetActive(false);
}

void UI_DungeonStage_Item::Show(const DungeonStageItem& entry) {
    _stage = entry.level;
    // Named by its stage, so a script can tap the line of a stage wherever recycling put it.
    Owner()->SetName(LineName(_stage));
    if (_text) _text->SetText(NumberFormat::Count(_stage));
    const bool selected = _stages && _stage == _stages->CurStage;
    if (_selectedImage) {
        _selectedImage->SetActive(selected);
        if (selected) _stages->TakeSelection(_selectedImage);
    }
    if (_stageBlock) _stageBlock->SetActive(Locked());
}

void UI_DungeonStage_Item::Select() {
    if (!_stages || Selected()) return;
    _stages->SetStage(_stage, _selectedImage);
    // Set after SetStage, so this marker ends up on whatever that call did to markers.
    if (_selectedImage) _selectedImage->SetActive(true);
    if (_stageBlock) _stageBlock->SetActive(Locked());
}

std::string UI_DungeonStage_Item::LineName(int32_t stage) { return "StageLine" + NumberFormat::Plain(stage); }

// The marker's active flag is the selection itself; hiding the marker deselects the line.
bool UI_DungeonStage_Item::Selected() const { return _selectedImage && _selectedImage->ActiveSelf(); }

bool UI_DungeonStage_Item::Locked() const { return !_stages || !DungeonScreenRules::IsOpen(_stage, _stages->Record()); }
