#pragma once

#include <functional>
#include <string>
#include <vector>

class UI_Popup;

// Opens the game's popups by name, so the bottom bar, the side menu and the scripts' `open`
// reach every screen without each knowing every screen's class. Filled by RegisterScreens().
class PopupOpeners {
public:
    using Open = std::function<UI_Popup*()>;

    static void Add(const std::string& name, Open open);
    // The opened popup, or null when no screen of that name is registered.
    static UI_Popup* Show(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
};

// Registers every popup of the game once (later calls do nothing).
void RegisterScreens();
