#include "engine/System/Clipboard.h"

#include "engine/Core/Log.h"
#include "engine/System/SystemCalls.h"

namespace Engine {

namespace {

std::string& Kept() {
    static std::string text;
    return text;
}

} // namespace

bool Clipboard::SetText(const std::string& text) {
    Kept() = text;
    if (!SystemCalls::HasClipboard()) return true;
    std::string error;
    if (SystemCalls::SetClipboardText(text, error)) return true;
    Log::Warning("clipboard: cannot copy: " + error);
    return false;
}

std::string Clipboard::GetText() {
    if (!SystemCalls::HasClipboard()) return Kept();
    return SystemCalls::ClipboardText().value_or(Kept());
}

} // namespace Engine
