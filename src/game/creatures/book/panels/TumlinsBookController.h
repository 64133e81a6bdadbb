#pragma once

class DrawnObject;
class SaveData_TumlinsBook;
class ShopMenu_ItemDefinition;
class TumlinsBook;
class TumlinsBookItemView;
class TumlinsBookTabView;
class TumlinsBookView;
struct TumlinsBookItem;
struct TumlinsBookTab;

// Fills the book's panel, follows the world while it is open, and answers the buttons of its cards.
class TumlinsBookController : public Component {
public:
    // The record of a player who has never opened the book.
    static Shared<SaveData_TumlinsBook> PersistDragonBookFirstTime();

    void Show(Ref<TumlinsBookView> panel);
    void ActiveEvent();
    void DiableEvent();
    Ref<TumlinsBookTabView> GetDefaultActiveTab();
    void OnSwitchTab(Ref<TumlinsBookTabView> tab, bool forceSwitch);

    // Where the book was left, for the whole run.
    static inline std::optional<int> tabViewIndex;
    static inline std::optional<float> tabBarValue;

private:
    bool CanVoriv(const TumlinsBookItem& item) const;
    bool HasMerge(const std::string& breedId) const;
    Ref<TumlinsBookTabView> FirstUnfocusedTab() const;
    void UpdateTabViews();
    void UpdateItemViews(const std::string& breedId);
    void CreateFirstCardItem(Ref<TumlinsBookItemView> card, const TumlinsBookTab& breed);
    void RefreshCurrentTabItem();
    void PersistDragonBook() const;
    void ReportCounts() const;

    void OnObjSpawn(Ref<DrawnObject> obj);
    void OnObjDestroy(Ref<DrawnObject> obj) { book->RemoveObj(obj); }

    void OnInfo(uint64_t guid);
    void OnRename(uint64_t guid);
    void OnRenamed(uint64_t guid, const std::string& name);
    void OnVoriv(uint64_t guid);
    void VorivConfirmed(const Shared<TumlinsBookItem>& item);
    void StartMerge(Ref<DrawnObject> leader, const std::vector<Ref<DrawnObject>>& partners);

    void OnBuyEgg(const Shared<ShopMenu_ItemDefinition>& entry);
    void TryConfirmPurchase();
    void CompletePurchase();
    void ResetPurchaseInProgressFlag() { _purchaseInProgress = false; }

    Ref<TumlinsBookView> view;
    Shared<TumlinsBook> book;
    Shared<ShopMenu_ItemDefinition> m_itemDefinition;
    bool _purchaseInProgress = false;
};
