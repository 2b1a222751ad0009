/*
 * Turns the loaded quest table into one JSON array and hands it to GameServices under the key
 * "Quest"; separately it asks the backend for its title data and logs what stands under that same
 * key. The reading side changes no game state: its outcomes end in the log.
 */
#include "Services/BackendTitleData.h"

#include "Data/DbRecord/DbQuest.h"
#include "Data/Enums/EnumTraits.h"
#include "Services/GameServices.h"

#include "platform/Backend/Backend.h"

#include "engine/Core/Log.h"

#include <nlohmann/json.hpp>

void BackendTitleData::PublishQuestRows() {
    nlohmann::json rows = nlohmann::json::array();
    DbQuest::ForEach([&rows](const DbQuest& q) {
        // The enum columns go out as names, so a reader of the JSON does not depend on their
        // numeric values.
        rows.push_back({{"Id", q.Id},
                        {"Cycle", std::string(EnumName(q.Cycle))},
                        {"NameId", q.NameId},
                        {"Goal", q.Goal},
                        {"Reward", std::string(EnumName(q.Reward))},
                        {"RewardCount", q.RewardCount},
                        {"ToDo", std::string(EnumName(q.ToDo))}});
    });
    GameServices::PublishTitleData("Quest", rows.dump());
}

void BackendTitleData::ClientGetTitleData() {
    GameServices::Backend().GetTitleData(
        [](const Platform::TitleDataResult& r) {
            if (!r.Data || !r.Data->count("Quest")) {
                Engine::Log::Info("No Quest");
                return;
            }
            // With exceptions turned off, text that does not parse comes back as a discarded
            // value; the check below catches that together with valid JSON that is not an array.
            auto quests = nlohmann::json::parse(r.Data->at("Quest"), nullptr, false);
            if (quests.is_discarded() || !quests.is_array()) {
                Engine::Log::Error("Got error getting titleData:");
                Engine::Log::Error("the title data \"Quest\" is not a JSON array of quest rows");
                return;
            }
            Engine::Log::Info("Quest: " + quests.dump());
        },
        [](const Platform::BackendError& e) {
            Engine::Log::Error("Got error getting titleData:");
            Engine::Log::Error(e.Report);
        });
}
