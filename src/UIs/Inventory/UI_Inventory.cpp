/*
 * Runs the inventory popup: two recycled grids of cards, the tabs above them, the merge-all
 * buttons, the tab badges and the preview panel. Init binds the children, builds both grids and
 * opens the weapon tab; from then on _curOpened says which tab's button sits under SelectedTab and
 * whose view is in use. Opening an item hides that view and shows a detail popup, whose
 * ReturnToList, defined at the end here, brings the view back and refreshes the merge block.
 */
#include "UIs/Inventory/UI_Inventory.h"

#include "UIs/Inventory/UI_Accessory.h"
#include "UIs/Inventory/UI_Accessory_Item.h"
#include "UIs/Inventory/UI_Weapon.h"
#include "UIs/Inventory/UI_Weapon_Item.h"

#include "UIs/Etc/UI_Toast.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Extension.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float CardGap = 14;

// Apart from the id, the values are read from the card's texts and objects, not from the record,
// so the report follows what the card displays. A card without an item reports id 0.
template <class Item>
nlohmann::json CardJson(const Item& card) {
    using O = typename Item::Objects;
    using T = typename Item::Texts;
    return {{"id", card.Item() ? card.Item()->Id() : 0},
            {"level", card.TextOf(T::LevelText)},
            {"count", card.TextOf(T::CountText)},
            {"equipped", card.Shows(O::Equip)},
            {"badge", card.Shows(O::Badge)},
            {"owned", !card.Shows(O::DontHave)}};
}

template <class Item>
nlohmann::json GridJson(Engine::RecyclingList* list) {
    nlohmann::json cards = nlohmann::json::array();
    if (!list) return cards;
    // The search includes inactive cards, so the ActiveSelf test is what drops the unused places
    // at the end of the last row.
    for (const auto& [index, row] : list->VisibleRows())
        for (Item* card : row->template GetComponentsInChildren<Item>(true))
            if (card->Owner()->ActiveSelf()) cards.push_back(CardJson(*card));
    return cards;
}

} // namespace

// The header only forward declares EventsManager, and destroying a unique_ptr needs the complete
// type, so the constructor and destructor are defaulted here.
UI_Inventory::UI_Inventory() = default;
UI_Inventory::~UI_Inventory() = default;

// Builds one grid whose rows hold Columns cards each. Item gives the card class and, through
// Item::Row, the table the cards are filled from. Returns null when the named list is not found,
// which GridJson turns into an empty array.
template <class Item>
Engine::RecyclingList* UI_Inventory::MakeGrid(const char* listName, const char* rowName, int itemCount) {
    auto* list = Util::FindChild<Engine::RecyclingList>(Owner(), listName, true);
    if (!list) return nullptr;
    // The lambda keeps only the pointer rowName, so the text must outlive the list; the callers
    // pass string literals.
    list->SetFactory([rowName](Engine::GameObject* content) {
        Engine::GameObject* row = Engine::GameObject::Create(rowName, content);
        row->AddComponent<Engine::RectTransform>();
        for (int k = 0; k < Columns; ++k) {
            Item* card = Manager::UI().MakeSubItem<Item>(row->GetTransform());
            auto* rt = card->Owner()->template GetOrAddComponent<Engine::RectTransform>();
            const float width = rt->SizeDelta().X;
            rt->SetAnchors({0.5f, 0}, {0.5f, 0});
            rt->SetPivot({0.5f, 0});
            // Centres the row on its middle card. With 5 columns and cards 100 wide, the step is
            // 114 and the positions are -228, -114, 0, 114 and 228.
            rt->SetAnchoredPosition({(k - (Columns - 1) / 2.0f) * (width + CardGap), 0});
        }
        return row;
    });
    // Rows are reused for other indexes, so every bind sets each card both ways, shown or hidden.
    // Row 2 starts at item 10: with 12 items its first two cards are filled and the other three
    // hidden. The position k relies on the cards coming back in the order the factory made them.
    list->SetBinder([](Engine::GameObject* row, int index) {
        const auto& rows = Item::Row::All();
        auto cards = row->template GetComponentsInChildren<Item>(true);
        for (size_t k = 0; k < cards.size(); ++k) {
            const size_t at = static_cast<size_t>(index) * Columns + k;
            const bool shown = at < rows.size();
            cards[k]->Owner()->SetActive(shown);
            if (shown) cards[k]->SetInfo(rows[at]);
        }
    });
    // Rounds up so a part-filled last row counts: 12 items give 16 / 5 = 3 rows, 10 give 14 / 5 =
    // 2, and none gives 0. It comes after the factory and binder, which the rows need.
    list->SetItemCount((itemCount + Columns - 1) / Columns);
    return list;
}

void UI_Inventory::Init() {
    UI_Popup::Init();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Button, TabButtons>();
    Bind<Engine::Text, Texts>();
    for (Objects badge : {Objects::WeaponBadge, Objects::AccessoryBadge})
        if (auto* obj = Get<Engine::GameObject>(badge)) obj->GetOrAddComponent<RepeatingScale>();

    // The tab is captured by value because the loop variable is gone when the click arrives.
    for (TabButtons tab : {TabButtons::WeaponTab, TabButtons::AccessoryTab})
        if (auto* button = Get<Engine::Button>(tab)) button->OnClick.Subscribe([this, tab] { OnTabClicked(tab); });
    // These two tabs only show a toast; a click on them leaves _curOpened and the open view as
    // they are.
    for (TabButtons tab : {TabButtons::CostumeTab, TabButtons::CurrencyTab})
        if (auto* button = Get<Engine::Button>(tab))
            button->OnClick.Subscribe([] { Manager::UI().ShowSingleUI<UI_Toast>(); });

    // The button's condition is the same test that decides whether its merge block is shown.
    BindEvent(
        Util::FindChild(Owner(), "WeaponMergeButton", true), [this] { return ConditionWeapon(); },
        [this](const UIPointerEvent&) { MergeAllWeapons(); }, Define::UIEffect::Bounce);
    BindEvent(
        Util::FindChild(Owner(), "AccessoryMergeButton", true), [this] { return ConditionAccessory(); },
        [this](const UIPointerEvent&) { MergeAllAccessories(); }, Define::UIEffect::None);

    _weaponList = MakeGrid<UI_Weapon_Item>("WeaponList", "WeaponRow", DbUserWeapon::EntityCount());
    _accessoryList = MakeGrid<UI_Accessory_Item>("AccessoryList", "AccessoryRow", DbUserAccessory::EntityCount());
    // The first OnTabClicked below has no open tab to close, so the accessory view must be turned
    // off by hand here.
    if (auto* view = Get<Engine::GameObject>(Objects::AccessoryView)) view->SetActive(false);
    _preview = Util::FindChild(Owner(), "PreviewPanel", true);
    // Needs _preview set on the line above; with the reference still empty this would do nothing.
    HidePreview();

    auto& badges = BadgeController::Data();
    // Each watcher follows one badge list and refreshes only its own tab's badge.
    _weaponBadgeEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenWeaponChanged(); }, {&badges.Weapons}, {}});
    _accessoryBadgeEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenAccessoryChanged(); }, {&badges.Accessories}, {}});

    OnTabClicked(TabButtons::WeaponTab);
    // Sets both badges at opening, without waiting for a badge to change.
    WhenWeaponChanged();
    WhenAccessoryChanged();
}

// The bottom bar puts its button back and hides its close button.
void UI_Inventory::WhenPopupClosed() {
    if (auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

void UI_Inventory::OnEnable() {
    // The watchers are null until Init has made them, so an earlier enable does nothing here.
    if (_weaponBadgeEventsManager) _weaponBadgeEventsManager->Reconnect();
    if (_accessoryBadgeEventsManager) _accessoryBadgeEventsManager->Reconnect();
}

void UI_Inventory::OnDisable() {
    // Dispose ends the watching but the object is kept, so OnEnable can reconnect it.
    if (_weaponBadgeEventsManager) _weaponBadgeEventsManager->Dispose();
    if (_accessoryBadgeEventsManager) _accessoryBadgeEventsManager->Dispose();
}

void UI_Inventory::WhenWeaponChanged() {
    if (auto* badge = Get<Engine::GameObject>(Objects::WeaponBadge))
        badge->SetActive(BadgeController::IsWeaponBadgeOn());
}

void UI_Inventory::WhenAccessoryChanged() {
    if (auto* badge = Get<Engine::GameObject>(Objects::AccessoryBadge))
        badge->SetActive(BadgeController::IsAccessoryBadgeOn());
}

bool UI_Inventory::ConditionWeapon() const { return WeaponController::I().AnyThingToMerge(); }
bool UI_Inventory::ConditionAccessory() const { return AccessoryController::I().AnyThingToMerge(); }

// The block marks a merge button with nothing to do: callers pass the negated condition, so shown
// means no merge is possible.
void UI_Inventory::SetBlock(Objects block, bool shown) {
    if (auto* obj = Get<Engine::GameObject>(block)) obj->SetActive(shown);
}

void UI_Inventory::MergeAllWeapons() {
    WeaponController::I().MergeAll();
    // Asked again after the merge, since the copies have changed.
    SetBlock(Objects::WeaponMergeBlock, !ConditionWeapon());
}

void UI_Inventory::MergeAllAccessories() {
    AccessoryController::I().MergeAll();
    SetBlock(Objects::AccessoryMergeBlock, !ConditionAccessory());
}

// Swaps the open tab in a fixed order: the old button goes back and its view closes, then the new
// button moves in and its view opens. Going from weapon to accessory, the weapon button returns to
// TabParent at place 0, the accessory button enters SelectedTab, and SelectedTab moves to place 1.
// Clicking the open tab again changes nothing.
void UI_Inventory::OnTabClicked(TabButtons clicked) {
    if (_curOpened == clicked) return;
    auto* selected = Get<Engine::Transform>(Transforms::SelectedTab);
    auto* parent = Get<Engine::Transform>(Transforms::TabParent);
    if (_curOpened) {
        const TabButtons open = *_curOpened;
        // The cast from tab to label holds only for WeaponTab and AccessoryTab; the other two
        // stand in opposite order in the two lists.
        if (auto* label = Get<Engine::Text>(static_cast<Texts>(open))) label->FontSize = ClosedLabelSize;
        if (selected && parent && selected->ChildCount() > 0) {
            // SelectedTab holds one tab button at a time, so child 0 is the one to give back.
            Engine::Transform* button = selected->GetChild(0);
            button->SetParent(parent, false);
            button->SetSiblingIndex(static_cast<int>(open));
        }
        CloseTab(open);
    }
    if (auto* label = Get<Engine::Text>(static_cast<Texts>(clicked))) label->FontSize = OpenLabelSize;
    if (auto* button = Get<Engine::Button>(clicked); button && selected) {
        button->GetTransform()->SetParent(selected, false);
        if (auto* rt = button->Owner()->GetComponent<Engine::RectTransform>()) rt->Stretch();
        Extension::SetPositionAsZero(button->GetTransform());
        // Moves the holder itself to the clicked tab's place, so the tabs keep their order on
        // screen.
        selected->SetSiblingIndex(static_cast<int>(clicked));
    }
    OpenTab(clicked);
    _curOpened = clicked;
}

// Leaves a tab from either state, grid or detail popup. The view is turned off after the popup is
// closed, because closing a detail leads back through ReturnToList, which turns the view on; the
// other order could leave the old grid showing under the new tab.
void UI_Inventory::CloseTab(TabButtons tab) {
    HidePreview();
    if (tab == TabButtons::AccessoryTab) {
        if (Manager::UI().GetPopupUI<UI_Accessory>()) Manager::UI().ClosePopupUI();
        if (auto* view = Get<Engine::GameObject>(Objects::AccessoryView)) view->SetActive(false);
    } else if (tab == TabButtons::WeaponTab) {
        if (Manager::UI().GetPopupUI<UI_Weapon>()) Manager::UI().ClosePopupUI();
        if (auto* view = Get<Engine::GameObject>(Objects::WeaponView)) view->SetActive(false);
    }
}

// Works out the merge block afresh on each opening, as copies may have changed while the tab was
// closed.
void UI_Inventory::OpenTab(TabButtons tab) {
    if (tab == TabButtons::AccessoryTab) {
        if (auto* view = Get<Engine::GameObject>(Objects::AccessoryView)) view->SetActive(true);
        SetBlock(Objects::AccessoryMergeBlock, !ConditionAccessory());
    } else if (tab == TabButtons::WeaponTab) {
        if (auto* view = Get<Engine::GameObject>(Objects::WeaponView)) view->SetActive(true);
        SetBlock(Objects::WeaponMergeBlock, !ConditionWeapon());
    }
}

// The preview goes first, so the panel of a held card does not stay up over the detail popup. The
// grid's view stays off until CloseWeapon.
void UI_Inventory::OpenWeapon(DbUserWeapon& weapon) {
    HidePreview();
    if (auto* view = Get<Engine::GameObject>(Objects::WeaponView)) view->SetActive(false);
    Manager::UI().ShowPopupUI<UI_Weapon>()->SetInfo(weapon);
}

void UI_Inventory::CloseWeapon() {
    if (auto* view = Get<Engine::GameObject>(Objects::WeaponView)) view->SetActive(true);
    // A merge or awakening in the detail popup can change the copies held, so the block is worked
    // out again.
    SetBlock(Objects::WeaponMergeBlock, !ConditionWeapon());
}

void UI_Inventory::OpenAccessory(DbUserAccessory& accessory) {
    HidePreview();
    if (auto* view = Get<Engine::GameObject>(Objects::AccessoryView)) view->SetActive(false);
    Manager::UI().ShowPopupUI<UI_Accessory>()->SetInfo(accessory);
}

void UI_Inventory::CloseAccessory() {
    if (auto* view = Get<Engine::GameObject>(Objects::AccessoryView)) view->SetActive(true);
    SetBlock(Objects::AccessoryMergeBlock, !ConditionAccessory());
}

void UI_Inventory::ShowPreview(const std::string& title, const std::string& nextLevel,
                               const std::string& nextAwakening) {
    Engine::GameObject* panel = _preview.Get();
    if (!panel) return;
    panel->SetActive(true);
    // The pairs hold addresses of the arguments, which is enough because they are used only within
    // this call. A missing text child is skipped and the others are still filled.
    for (auto [name, value] : {std::pair{"PreviewTitle", &title}, std::pair{"PreviewLevel", &nextLevel},
                               std::pair{"PreviewAwakening", &nextAwakening}})
        if (auto* text = Util::FindChild<Engine::Text>(panel, name, true)) text->SetText(*value);
}

void UI_Inventory::HidePreview() {
    if (Engine::GameObject* panel = _preview.Get()) panel->SetActive(false);
}

// Also false when the panel was not found or Init has not run yet.
bool UI_Inventory::PreviewShown() const { return _preview && _preview->ActiveSelf(); }

std::string UI_Inventory::CardsJson() const {
    // The tab is an empty string before any tab has opened, and "Other" for the costume and
    // currency tabs.
    nlohmann::json out = {{"tab", _curOpened ? std::string(_curOpened == TabButtons::WeaponTab      ? "WeaponTab"
                                                           : _curOpened == TabButtons::AccessoryTab ? "AccessoryTab"
                                                                                                    : "Other")
                                             : std::string()},
                          {"preview", PreviewShown()},
                          {"weapons", GridJson<UI_Weapon_Item>(_weaponList)},
                          {"accessories", GridJson<UI_Accessory_Item>(_accessoryList)}};
    return out.dump();
}

// Does nothing when no inventory popup is found, so the detail popup can also close without one
// beneath it.
void UI_Weapon::ReturnToList() {
    if (auto* inventory = Manager::UI().GetPopupUI<UI_Inventory>()) inventory->CloseWeapon();
}

void UI_Accessory::ReturnToList() {
    if (auto* inventory = Manager::UI().GetPopupUI<UI_Inventory>()) inventory->CloseAccessory();
}
