#pragma once

#include "UIBases/UI_Popup.h"

#include <cstdint>
#include <vector>

class UI_Post_Item;

// The mailbox: the player's mail, newest first, each line with its title, text, attachments,
// time left and claim button, a red dot while unread; claim-all takes every mail with something
// to claim. Expired mail is gone. Lists the box again when it opens.
class UI_Post : public UI_Popup {
public:
    UI_BINDING(Objects, EmptyText, ClaimAllBlock);
    UI_BINDING(Texts, StatusText);

    static constexpr int ReceivedTextId = 26305;
    static constexpr int FailedTextId = 26306;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    // Sends the claim; the lines wait for its answer.
    void Claim(const std::vector<int64_t>& ids);
    void ClaimAll();
    bool Claiming() const { return _claiming; }
    // The lines shown now, one a mail of the box in its order.
    std::vector<UI_Post_Item*> ShownItems() const;

protected:
    void OnDestroy() override;

private:
    void Rebuild();

    std::vector<UI_Post_Item*> _items;
    bool _claiming = false;
    uint64_t _changedToken = 0;
    bool _subscribed = false;
};
