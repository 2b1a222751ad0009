#include "UIs/Post/UI_Post.h"

#include "Controller/MailController.h"
#include "Managers/Manager.h"
#include "Services/BackendMail.h"
#include "UIBases/UIManager.h"
#include "UIs/Post/UI_Post_Item.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/LanguageText.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"

void UI_Post::Init() {
    UI_Popup::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    BindEvent(ChildByName(Owner(), "CloseButton"), Functions::TrueCondition,
              [this](const UIPointerEvent&) { ClosePopupUI(); });
    BindEvent(
        ChildByName(Owner(), "ClaimAllButton"),
        [this] { return !_claiming && !MailController::I().ClaimableIds().empty(); },
        [this](const UIPointerEvent&) { ClaimAll(); }, Define::UIEffect::Bounce);
    _changedToken = MailController::I().Changed.Subscribe([this] { Rebuild(); });
    _subscribed = true;
    Rebuild();
    BackendMail::Fetch();
}

void UI_Post::OnDestroy() {
    if (_subscribed) MailController::I().Changed.Unsubscribe(_changedToken);
    _subscribed = false;
}

std::vector<UI_Post_Item*> UI_Post::ShownItems() const {
    std::vector<UI_Post_Item*> shown;
    for (UI_Post_Item* item : _items)
        if (item->Owner()->ActiveSelf()) shown.push_back(item);
    return shown;
}

void UI_Post::Rebuild() {
    const Platform::MailList& box = MailController::I().Mailbox();
    auto* parent = ChildByName<Engine::Transform>(Owner(), "MailParent");
    // Lines are kept and filled again: a listing every few minutes should not make new objects.
    while (_items.size() < box.size() && parent) _items.push_back(Manager::UI().MakeSubItem<UI_Post_Item>(parent));
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->Owner()->SetActive(i < box.size());
        if (i < box.size()) {
            _items[i]->EnsureInit();
            _items[i]->SetInfo(this, box[i], MailController::I().ListedAtMs());
        }
    }
    if (auto* empty = Get<Engine::GameObject>(Objects::EmptyText)) empty->SetActive(box.empty());
    if (auto* block = Get<Engine::GameObject>(Objects::ClaimAllBlock))
        block->SetActive(_claiming || MailController::I().ClaimableIds().empty());
}

void UI_Post::ClaimAll() { Claim(MailController::I().ClaimableIds()); }

void UI_Post::Claim(const std::vector<int64_t>& ids) {
    if (_claiming || ids.empty()) return;
    _claiming = true;
    if (auto* status = Get<Engine::Text>(Texts::StatusText)) status->SetText("");
    Rebuild();
    Engine::Ref<UI_Post> self(this);
    BackendMail::Claim(ids, [self](const BackendMail::ClaimResult& result) {
        UI_Post* box = self.Get();
        if (!box) return;
        box->_claiming = false;
        if (auto* status = box->Get<Engine::Text>(Texts::StatusText))
            status->SetText(LanguageText(result.Ok ? ReceivedTextId : FailedTextId));
        box->Rebuild();
    });
}
