#pragma once

#include "engine/Core/Component.h"

#include <string>

// Calls the title's cloud functions; their results are only logged, nothing is granted.
class BackendFunctions : public Engine::Component {
public:
    void Start() override { GetQuestReward(); }
    void GetQuestReward();
    void CallExample();

private:
    static void Execute(const std::string& name, const std::string& parameterJson);
};
