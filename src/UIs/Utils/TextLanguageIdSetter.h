#pragma once

#include "engine/Core/Component.h"

#include <cstdint>

// Shows the language table's text of a fixed id in the text on its object (template type
// "TextLanguageIdSetter" with "id").
class TextLanguageIdSetter : public Engine::Component {
public:
    int32_t id = 0;

    // Sets the text now; false (and an error naming the id) when the table has no such row.
    bool Apply();
    static void Register();

protected:
    void Start() override { Apply(); }
};
