/*
 * Loads skills in two steps, first the table rows and then the scripts parsed from their text
 * columns, and fills numbers into skill descriptions. Descriptions also need the language table to
 * be loaded.
 */
#include "Data/DbEquipment/DbSkill.h"

#include "Data/DbString/DbLanguage.h"
#include "engine/Core/Log.h"

void DbSkill::Load() {
    // Has to come first, since the scripts are parsed from the text columns it fills.
    DbModel::Load();
    BuildScripts();
}

void DbSkill::BuildScripts() {
    for (DbSkill& skill : MutableRecords()) {
        try {
            skill.Target = ::SkillTarget(skill.SkillTarget);
            // Without this, a second run over the same records would append every action again.
            skill.ToDos.clear();
            for (const std::string& text : skill.ToDo) skill.ToDos.emplace_back(text);
        } catch (const DbTextFormatError& e) {
            // Adds the skill's id, which the parser's own message cannot be relied on to contain.
            // The first bad script ends the loop, leaving later records unbuilt.
            std::string message = "DbSkill " + std::to_string(skill.Id) + ": " + e.what();
            Engine::Log::Error(message);
            throw DbTextFormatError(message);
        }
    }
}

std::string DbSkill::GetDescriptionString() const {
    std::string text = DbLanguage::Get(DescriptionId).Value;
    if (DescriptionValue.empty() || DescriptionValue.size() > 3) return text;
    // Each placeholder is replaced wherever it appears; the inserted numbers contain no braces.
    for (std::size_t i = 0; i < DescriptionValue.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = std::to_string(DescriptionValue[i]);
        // The search resumes behind the inserted number. With values 150 and 3, "{0}% for {1}s"
        // becomes "150% for 3s".
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}
