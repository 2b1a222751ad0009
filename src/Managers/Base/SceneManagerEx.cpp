#include "Managers/Base/SceneManagerEx.h"

#include "Data/Enums/EnumTraits.h"
#include "Managers/Base/BaseScene.h"
#include "Managers/Manager.h"

#include "engine/Core/SceneManager.h"

BaseScene* SceneManagerEx::CurrentScene() const { return Engine::FindObjectOfType<BaseScene>(); }

std::string SceneManagerEx::GetSceneName(Define::Scene type) { return std::string(EnumName(type)); }

void SceneManagerEx::LoadScene(Define::Scene type) {
    Manager::Clear();
    Engine::SceneManager::LoadScene(GetSceneName(type));
}

void SceneManagerEx::Clear() {
    // With no scene component loaded there is nothing to clear.
    if (BaseScene* scene = CurrentScene()) scene->Clear();
}
