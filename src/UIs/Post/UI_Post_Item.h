#pragma once

#include "UIBases/UI_Base.h"

#include "platform/Backend/MailTypes.h"

#include <string>

class UI_Post;

// One mail's line: title and text as the sender wrote them, what it carries, the time left, the
// claim button (covered once claimed or when nothing is attached) and the unread dot. A tap on the
// line marks it read.
class UI_Post_Item : public UI_Base {
public:
    UI_BINDING(Objects, Badge, ClaimBlock);
    UI_BINDING(Texts, TitleText, BodyText, AttachText, ExpiryText, ClaimText);

    static constexpr int ClaimTextId = 14;
    static constexpr int ClaimedTextId = 2;
    static constexpr int DaysLeftTextId = 26302;
    static constexpr int HoursLeftTextId = 26303;
    static constexpr int UnderAnHourTextId = 26304;
    static constexpr int OneDayLeftTextId = 26307;
    static constexpr int OneHourLeftTextId = 26308;

    void Init() override;
    void SetInfo(UI_Post* box, const Platform::Mail& mail, int64_t nowMs);
    const Platform::Mail& Mail() const { return _mail; }
    bool CanClaim() const;

    // "Dia 300 · Gold 5,000 · <weapon name> x1" in the language table's names.
    static std::string AttachmentsText(const Platform::Mail& mail);
    // The time left as the line shows it: whole days, else whole hours, else under an hour.
    static std::string TimeLeftText(int64_t msLeft);

private:
    void Refresh();

    UI_Post* _box = nullptr;
    Platform::Mail _mail;
    int64_t _nowMs = 0;
};
