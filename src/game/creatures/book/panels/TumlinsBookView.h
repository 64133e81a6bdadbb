#pragma once

#include "game/ui/framework/PopupUIBase.h"

class TumlinsBookController;
class TumlinsBookItemView;
class TumlinsBookTabView;

// The creature book: a bar of breeds under a row of cards. Its controller decides what they show.
class TumlinsBookView : public UIPanelBase {
public:
    using Tabs = std::vector<Ref<TumlinsBookTabView>>;
    using Cards = std::vector<Ref<TumlinsBookItemView>>;

    static constexpr const char* k_panelKey = "Kivo/UIPanel_TumlinsBook";

    static void Build(PanelBuilder<TumlinsBookView>& ui);

    void OnShowBegin() override;
    void OnRefresh() override { BringCurrenciesToFront(true); }
    void OnHideBegin() override;
    void OnRemove() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const Tabs& InstantiateTabs(int count);
    const Cards& InstantiateItems(int count);
    // Refuses a tab that is not unfocused. Gives the tab that is active afterwards.
    Ref<TumlinsBookTabView> SwitchTab(Ref<TumlinsBookTabView> tabView);
    // After the breeds were sorted anew, another view may stand for the open one.
    void FollowActiveBreed(const std::string& breedId) { activeTab = GetTab(breedId); }
    void SetTitleState(int dragonPower, int discovered);
    void ScrollCardsToStart() { contentScrollView->SpringTo(0); }

    const Tabs& GetTabs() const { return tabs; }
    Ref<TumlinsBookTabView> GetActiveTab() const { return activeTab; }
    Ref<TumlinsBookTabView> GetTab(const std::string& breedId) const;
    int GetIndex(Ref<TumlinsBookTabView> tab) const;
    Ref<TumlinsBookItemView> GetItem(uint64_t guid) const;

    Ref<TumlinsBookController> Controller;

private:
    static void BringCurrenciesToFront(bool front);

    Ref<Widget> sheet;
    Ref<ScrollView> tabScrollView;
    Ref<ScrollView> contentScrollView;
    Ref<Label> discoveriesLabel;
    Ref<Label> dragonPowerLabel;
    Tabs tabs;
    Cards items;
    Ref<TumlinsBookTabView> activeTab;
};
