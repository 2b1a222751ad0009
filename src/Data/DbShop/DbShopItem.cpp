/*
 * Loads the shop item table, then parses each row's reward texts into packages, stopping at the
 * first failure.
 */
#include "Data/DbShop/DbShopItem.h"

#include "engine/Core/Log.h"

void DbShopItem::Load() {
    DbModel::Load();
    BuildItems();
}

void DbShopItem::BuildItems() {
    for (DbShopItem& item : MutableRecords()) {
        try {
            // Cleared first so that a repeated call does not append the same packages twice.
            item.Items.clear();
            for (const std::string& text : item.Rewards) item.Items.emplace_back(text);
        } catch (const DbTextFormatError& e) {
            // The parser's message names the text but not the row, so the Id is added here.
            std::string message = "DbShopItem " + std::to_string(item.Id) + ": " + e.what();
            Engine::Log::Error(message);
            throw DbTextFormatError(message);
        }
    }
}
