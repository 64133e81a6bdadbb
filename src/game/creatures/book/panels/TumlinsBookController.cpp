/*
 * Turns the saved record and the player's objects into a book model, draws it as breed tabs and
 * cards, and keeps both in step as objects come and go. Show loads or creates the record, fills
 * the tabs and opens one; OnSwitchTab then builds the cards of that breed. A spawn leads back
 * through RefreshCurrentTabItem, which redraws the tabs before the cards. Tabs and the book's
 * breeds are matched by position, so the view must hold one tab for each breed.
 */
#include "game/creatures/book/panels/TumlinsBookController.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/book/TumlinsBook.h"
#include "game/creatures/book/TumlinsBreed.h"
#include "game/creatures/book/panels/Modal_SetDragonName.h"
#include "game/creatures/book/panels/TumlinsBookCards.h"
#include "game/creatures/book/panels/TumlinsBookView.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/persistence/records/files/SaveData_TumlinsBook.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Gives the first egg shop entry that has this prefab and may be shown, or null, which makes the
// first card say how else the egg is had.
Shared<ShopMenu_ItemDefinition> FindShopEntry(const std::string& eggName) {
    for (const auto& entry : Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop))
        if (entry->PrefabName() == eggName && entry->CanShowInShop())
            return entry;
    return nullptr;
}

std::string Describe(const MatchObjectDefinition& definition) {
    const Shared<MonsterDefinition> creature = definition.AsMonsterDef();
    if (!creature)
        return definition.DescriptionShort_Base();
    // The level label is formatted on its own first, because its translated text has a placeholder
    // of its own.
    return Format("[5959b5]{0}[-] ({1})\n{2}: [008040]{3}[-]\n{4}: [b02e36]{5}[-]",
                  Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), creature->VisibleLevel),
                  creature->ChainName(), ScriptLocalization::Get("Script/DragonPower"), creature->DragonPower,
                  ScriptLocalization::Get("Script/CampActionsLabel"), creature->WorkCapacity);
}

void ShowInfo(const std::string& header, const Shared<MatchObjectDefinition>& definition) {
    UIManager::Instance()->OpenUIPanel(
        ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            header, Describe(*definition), ScriptLocalization::Get("Script/Button_Okay"), true, definition, false),
        UIShowLayer::PopupNear);
}

} // namespace

// Derives the first record from the world: breeds of existing objects count as discovered, and
// breeds the discovery chain already knows count as seen, so opening them later triggers no save.
// Several objects of one breed leave a single entry.
Shared<SaveData_TumlinsBook> TumlinsBookController::PersistDragonBookFirstTime() {
    const auto record = MakeShared<SaveData_TumlinsBook>();
    for (const Ref<DrawnObject>& obj : TumlinsBookBuilder::GetAllObjs())
        Lists::AddUnique(record->discoveredBreeds, TumlinsBook::GetBreedId(obj));
    for (const TumlinsBreed& breed : GameData::breeds)
        if (DiscoveryChain::IsDiscoveredBreed(breed.id))
            record->seenBreeds.push_back(breed.id);
    ZoSaveLoad::SaveDragonBook(record);
    return record;
}

void TumlinsBookController::PersistDragonBook() const {
    ZoSaveLoad::SaveDragonBook(book->GetSaveObj());
}

void TumlinsBookController::Show(Ref<TumlinsBookView> panel) {
    view = panel;
    const Shared<SaveData_TumlinsBook> saved = ZoSaveLoad::LoadDragonBook();
    book = TumlinsBookBuilder::BuildBook(saved ? saved : PersistDragonBookFirstTime());
    view->InstantiateTabs(book->breedCount());
    // Tabs need their state before one is chosen: a new tab starts as Undiscovered, and SwitchTab
    // would refuse it.
    UpdateTabViews();
    view->SetTitleState(DrawnObject::TotalDragonPower, Monster::GetTotalDragonsDiscovered());

    // This may forget tabViewIndex in favour of a breed that can merge, so it has to run before
    // the remembered index is used below. The result is empty when no breed is discovered, and no
    // tab is opened then.
    Ref<TumlinsBookTabView> tab = GetDefaultActiveTab();
    if (!tab)
        return;
    // A tap on an undiscovered tab is remembered too, but the book cannot open there.
    if (tabViewIndex && book->GetBreeds()[*tabViewIndex]->isDiscovered)
        tab = view->GetTabs()[*tabViewIndex];
    OnSwitchTab(tab, true);
    // Runs again now that a tab is active, so that FollowActiveBreed receives its breed.
    UpdateTabViews();
    ReportCounts();
}

void TumlinsBookController::ReportCounts() const {
    std::map<std::string, TumlinsBook::LevelCounts> counts;
    // The key is the last part of the breed id, so a/b/c is reported as c. Last parts must differ
    // between breeds, since a later one replaces an earlier one under the same key.
    for (const Shared<TumlinsBookTab>& tab : book->GetBreeds())
        counts[Text::Split(tab->breedId(), '/').back()] = book->GetCountPerLevel(tab->breedId());
    ZoAnalyticsHelper::SendDragonBookEvent(counts);
}

// The handlers use the book without a check, so the view calls this only after Show. Each
// subscription has its counterpart in DiableEvent. An object that starts to merge is treated like
// a destroyed one, and one that becomes alive like a new one.
void TumlinsBookController::ActiveEvent() {
    DrawnObject::OnObjectSpawn.Add(this, &TumlinsBookController::OnObjSpawn);
    DrawnObject::OnBecomeAlive.Add(this, &TumlinsBookController::OnObjSpawn);
    DrawnObject::OnObjectDestroy.Add(this, &TumlinsBookController::OnObjDestroy);
    DrawnObject::OnVorivStart.Add(this, &TumlinsBookController::OnObjDestroy);
}

void TumlinsBookController::DiableEvent() {
    DrawnObject::OnObjectSpawn.Remove(this, &TumlinsBookController::OnObjSpawn);
    DrawnObject::OnBecomeAlive.Remove(this, &TumlinsBookController::OnObjSpawn);
    DrawnObject::OnObjectDestroy.Remove(this, &TumlinsBookController::OnObjDestroy);
    DrawnObject::OnVorivStart.Remove(this, &TumlinsBookController::OnObjDestroy);
}

bool TumlinsBookController::CanVoriv(const TumlinsBookItem& item) const {
    using enum TumlinsBookItem::VorivInfo;
    // Relies on the order of VorivInfo, where a larger merge ranks higher. With the preference for
    // five set, an item that reaches only Voriv3 is not offered; without it, both Voriv3 and
    // Voriv5 pass.
    return book->GetVorivInfo(item.prefab) >= (PlayState::PreferDragonVoriv5 ? Voriv5 : Voriv3);
}

bool TumlinsBookController::HasMerge(const std::string& breedId) const {
    return std::ranges::any_of(book->GetItems(breedId), [this](const auto& item) { return CanVoriv(*item); });
}

Ref<TumlinsBookTabView> TumlinsBookController::FirstUnfocusedTab() const {
    for (const Ref<TumlinsBookTabView>& tab : view->GetTabs())
        if (tab->state == TumlinsBookTabView::State::Unfocused)
            return tab;
    return {};
}

// A breed with something to merge wins over the remembered one, unless that has a merge too.
Ref<TumlinsBookTabView> TumlinsBookController::GetDefaultActiveTab() {
    const TumlinsBookView::Tabs& tabs = view->GetTabs();
    // An empty optional compares less than any int, so this drops only an index past the end of
    // the tabs.
    if (tabViewIndex >= int(tabs.size()))
        tabViewIndex.reset();
    if (!tabViewIndex || !HasMerge(tabs[*tabViewIndex]->BreedID)) {
        for (const Ref<TumlinsBookTabView>& tab : tabs) {
            if (HasMerge(tab->BreedID)) {
                // Both memories go together: without tabViewIndex, Show keeps the tab returned
                // here, and without tabBarValue the view centres the bar on it instead of
                // restoring the old place.
                tabViewIndex.reset();
                tabBarValue.reset();
                return tab;
            }
        }
    }
    return view->GetActiveTab() ? view->GetActiveTab() : FirstUnfocusedTab();
}

// Taps pass false; the code's own calls pass true, which rebuilds the cards even when the tab is
// already active.
void TumlinsBookController::OnSwitchTab(Ref<TumlinsBookTabView> tab, bool forceSwitch) {
    if (!tab)
        return;
    tabViewIndex = view->GetIndex(tab);
    if (tab == view->GetActiveTab() && !forceSwitch)
        return;
    // SwitchTab answers with the tab that is active afterwards, so a mismatch means the request
    // was refused and the cards stay as they are.
    if (view->SwitchTab(tab) == tab) {
        if (!book->GetBreed(tab->BreedID)->isSeen) {
            book->SetSeen(tab->BreedID);
            PersistDragonBook();
        }
        UpdateItemViews(tab->BreedID);
    }
    if (!forceSwitch)
        view->ScrollCardsToStart();
}

// Redraws the whole bar from the book. A breed with three items of power 5, 5 and 12 shows x3 and
// 22. Discovered breeds other than the active one become Unfocused, the only state from which
// SwitchTab opens a tab.
void TumlinsBookController::UpdateTabViews() {
    using enum TumlinsBookTabView::State;
    const std::string activeBreed = view->GetActiveTab() ? view->GetActiveTab()->BreedID : "";
    // HasMerge below depends on this cached information, and objects may have come or gone since
    // it was gathered.
    book->ClearVorivInfoCache();
    for (size_t i = 0; i < view->GetTabs().size(); ++i) {
        const TumlinsBookTab& breed = *book->GetBreeds()[i];
        const TumlinsBook::Items items = book->GetItems(breed.breedId());
        int power = 0;
        for (const Shared<TumlinsBookItem>& item : items)
            power += item->dragonPower;
        const Ref<TumlinsBookTabView> tab = view->GetTabs()[i];
        tab->Init(breed.breedId(), Bind(this, &TumlinsBookController::OnSwitchTab));
        tab->SetBreed(breed.breedName());
        tab->SetRarity(breed.breed.rarity);
        tab->SetItemCount(int(items.size()));
        tab->SetDragonPower(power);
        tab->SetIsMergeable(HasMerge(breed.breedId()));
        tab->SetTabState(breed.breedId() == activeBreed ? Focused : breed.isDiscovered ? Unfocused : Undiscovered);
        tab->SetIcon(breed.prefab);
    }
    view->FollowActiveBreed(activeBreed);
}

void TumlinsBookController::UpdateItemViews(const std::string& breedId) {
    const TumlinsBookTab& breed = *book->GetBreed(breedId);
    const TumlinsBook::Items items = book->GetItems(breedId);
    // Card 0 is the egg's, so item i goes to card i + 1: three items need four cards, and items[2]
    // lands on cards[3].
    const TumlinsBookView::Cards& cards = view->InstantiateItems(int(items.size()) + 1);
    book->ClearVorivInfoCache();
    CreateFirstCardItem(cards[0], breed);
    for (size_t i = 0; i < items.size(); ++i) {
        TumlinsBookItem& item = *items[i];
        // The callbacks hold the guid rather than the object, which may be gone when a button is
        // pressed; the handlers look it up again.
        const uint64_t guid = item.guid;
        item.voriv = book->GetVorivInfo(item.prefab);
        cards[i + 1]->ShowItem(item, CanVoriv(item),
                               {.info = Bind(this, [this, guid] { OnInfo(guid); }),
                                .voriv = Bind(this, [this, guid] { OnVoriv(guid); }),
                                .rename = Bind(this, [this, guid] { OnRename(guid); })});
    }
    for (const Ref<TumlinsBookItemView>& card : cards)
        card->SetRarityFrame(breed.breed.rarity);
}

void TumlinsBookController::CreateFirstCardItem(Ref<TumlinsBookItemView> card, const TumlinsBookTab& breed) {
    Shared<MatchObjectDefinition> egg;
    MatchObjectDefinition::TryGetValue(breed.prefab, egg);
    const Shared<ShopMenu_ItemDefinition> entry = FindShopEntry(breed.prefab);
    // The callbacks share ownership of the definition and the entry, so both live as long as the
    // card holds them.
    card->ShowEgg(egg, entry, {.info = [egg] { ShowInfo(egg->Name(), egg); }, .buy = Bind(this, [this, entry] {
                                                                                  OnBuyEgg(entry);
                                                                              })});
}

void TumlinsBookController::RefreshCurrentTabItem() {
    if (!view || !view->Object()->IsActiveInHierarchy())
        return;
    // Tabs come first, so that a breed just discovered is already Unfocused when FirstUnfocusedTab
    // looks for it. That branch serves a book opened with nothing discovered, and OnSwitchTab
    // ignores an empty tab.
    UpdateTabViews();
    if (const Ref<TumlinsBookTabView> tab = view->GetActiveTab())
        UpdateItemViews(tab->BreedID);
    else
        OnSwitchTab(FirstUnfocusedTab(), true);
}

void TumlinsBookController::OnObjSpawn(Ref<DrawnObject> obj) {
    // Two events lead here, so an object the book already lists is skipped by its guid.
    if (!book->IsValidObj(obj) || book->GetItem(obj->GUID()))
        return;
    // Read before AddObj, which may make the breed a discovered one; only that change is saved.
    const bool wasDiscovered = book->GetBreed(TumlinsBook::GetBreedId(obj))->isDiscovered;
    book->AddObj(obj);
    if (!wasDiscovered)
        PersistDragonBook();
    RefreshCurrentTabItem();
}

// A card can outlast its object, because OnObjDestroy edits the book without redrawing the cards.
// An unknown guid is therefore ignored.
void TumlinsBookController::OnInfo(uint64_t guid) {
    if (const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(guid))
        ShowInfo(obj->IsAMonster() ? obj->AsMonster()->FirstName : obj->Definition->Name(), obj->Definition);
}

void TumlinsBookController::OnRename(uint64_t guid) {
    const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(guid);
    if (!obj || !obj->IsAMonster())
        return;
    UIManager::Instance()->OpenUIPanel(
        MakeShared<SetDragonNamePopupDefinition>(
            false, obj->AsMonster(), Bind(this, [this, guid](const std::string& name) { OnRenamed(guid, name); })),
        UIShowLayer::PopupNear);
}

// The item is changed so that a later rebuild of the cards keeps the new name, and the card so
// that it shows at once. Either may have gone while the popup was open and is then skipped. An
// empty name changes nothing.
void TumlinsBookController::OnRenamed(uint64_t guid, const std::string& name) {
    if (name.empty())
        return;
    if (const Shared<TumlinsBookItem> item = book->GetItem(guid))
        item->name = name;
    if (const Ref<TumlinsBookItemView> card = view->GetItem(guid))
        card->SetName(name);
}
