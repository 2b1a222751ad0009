#pragma once

#include <string_view>

// Declares a screen's binding enumeration: each member names a child element, its value is the
// element's index. The members' names travel with the type so UI_Base::Bind can look them up.
//
//     UI_BINDING(Texts, GoldText, DiaText);
//     Bind<Engine::Text, Texts>();
//     Get<Engine::Text>(Texts::DiaText)->SetText("12");
#define UI_BINDING(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    friend constexpr std::string_view UiBindingNames(Name) { return #__VA_ARGS__; }
