#pragma once

#include "engine/Core/Routine.h"

#include "platform/Backend/MailTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

// The mailbox's trips to the backend: a listing once the save has loaded and every RefreshSeconds
// after, and the screen's claims and read marks. Grants go through MailController; a save follows
// every grant at once, so the ids granted and what they added reach the backend together.
class BackendMail {
public:
    static constexpr float RefreshSeconds = 180;
    static constexpr const char* RefreshTag = "mailRefresh";

    // Lists now and then every RefreshSeconds, on a routine owned by `owner` (the save's object).
    static void Start(Engine::GameObject* owner);
    // Nothing goes out before the save has loaded: a grant needs the saved ledger.
    static bool Ready();
    static void Fetch();

    struct ClaimResult {
        bool Ok = false;
        Platform::MailList Granted; // granted by this claim (none when the save had them already)
        std::string Error;
    };
    // `done` runs on the main loop once the backend answered; a refusal lists the box again.
    static void Claim(const std::vector<int64_t>& ids, std::function<void(const ClaimResult&)> done);
    static void MarkRead(const std::vector<int64_t>& ids);

private:
    static Engine::Routine Refresh();
    static void SaveNow();
};
