/*
 * Sends named cloud functions with JSON parameters to the backend and writes the answers to the
 * log. Both public calls pass fixed arguments through Execute(), whose callbacks handle the reply
 * and hand nothing back to the caller.
 */
#include "Services/BackendFunctions.h"

#include "Services/GameServices.h"

#include "platform/Backend/Backend.h"

#include "engine/Core/Log.h"

#include <nlohmann/json.hpp>

void BackendFunctions::Execute(const std::string& name, const std::string& parameterJson) {
    GameServices::Backend().ExecuteCloudFunction(
        name, parameterJson, false,
        [](const Platform::CloudFunctionResult& r) {
            // An oversized result gets its own message and ends here, before the lines that log
            // the time and ResultJson.
            if (r.ResultTooLarge) {
                Engine::Log::Info("The result of " + r.FunctionName + " exceeded the size the backend may return");
                return;
            }
            Engine::Log::Info("The " + r.FunctionName + " function took " +
                              std::to_string(r.ExecutionTimeMilliseconds) + " to complete");
            Engine::Log::Info("Result: " + r.ResultJson);
        },
        [](const Platform::BackendError& e) { Engine::Log::Error("Opps Something went wrong: " + e.Report); });
}

void BackendFunctions::GetQuestReward() {
    Engine::Log::Info("call example");
    // The nested braces build an object, so the text sent is {"questId":1} and not an array.
    Execute("GetQuestReward", nlohmann::json{{"questId", 1}}.dump());
}

void BackendFunctions::CallExample() { Execute("HelloWorld", nlohmann::json{{"inputValue", "hi"}}.dump()); }
