#pragma once

#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;

// A button drawn grey, which stands for one that cannot be pressed now.
UiNode GreyButton(const UiNode& parent, const std::string& name, const std::string& term);

// How the holiday panels dress themselves for the event id.
struct ChristmasPartyLook {
    std::string background;
    // Empty: the title is left as the template has it.
    std::string titleTerm;
    // The plates of the countdown and of the points.
    std::string clockSprite;
    std::string scoreIcon;
    int helpBackground = 1;

    static ChristmasPartyLook For(const std::string& eventId);
};

// One goal of the holiday party: its icon, title, progress and reward, with a claim or a go-to button.
class UI_Christmas_Item : public UIBase {
public:
    static void Build(PanelBuilder<UI_Christmas_Item>& ui);
    void SetInfo(const ChristmasPartyActivity::ChristmasTask& task, Action<> refreshCB, Action<> goToCB);

private:
    void Claim();

    std::string m_goalID;
    Action<> m_refresh;
    Action<> m_goTo;
    Ref<Component_Kivo_DrawnObjectIcon> m_icon;
    Ref<Label> m_title;
    Ref<Label> m_count;
    Ref<Label> m_rewardLabel;
    Ref<Component_Kivo_DrawnObjectIcon> m_rewardIcon;
    // The festive looks draw the points with their own sprite in place of the point item's icon.
    Ref<Image> m_pointSprite;
    Ref<Label> m_rewardCount;
    Ref<SceneObject> btn_Claim;
    Ref<SceneObject> btn_Go;
    Ref<SceneObject> btn_NoClaim;
};

// One entry of the exchange store: what it gives, its price in points and how many are left.
class UI_Christmas_StoreItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_Christmas_StoreItem>& ui);
    void SetInfo(const ChristmasPartyActivity::ChristmasStore& store, Action<> refreshCB);

private:
    void Exchange();

    std::string m_storeID;
    Action<> m_refresh;
    Ref<Component_Kivo_DrawnObjectIcon> m_itemIcon;
    Ref<Label> m_itemCount;
    Ref<Component_Kivo_DrawnObjectIcon> m_scoreIcon;
    Ref<Label> m_price;
    Ref<Label> m_remaining;
    Ref<SceneObject> btn_Exchange;
    Ref<SceneObject> btn_Disabled;
};

// One look's goal list and exchange store, each a scroll view holding its rows.
struct ChristmasPartyViews {
    Ref<SceneObject> goalsView;
    Ref<SceneObject> goalsGrid;
    Ref<SceneObject> storeView;
    Ref<SceneObject> storeGrid;

    static ChristmasPartyViews Build(const UiNode& parent, const std::string& prefix);
    void Show(bool shown, int tab) const;
};

// The holiday party's panel: the day's goals on one tab and the exchange store on the other, with the points and
// the time left.
class UIPanel_ChristmasParty : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ChristmasParty>& ui);
    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideEnd() override;
    void Update() override;

    void Refresh(bool refreshSort);
    void SwitchTab(int index, bool force);
    // The views of the look the panel wears.
    const ChristmasPartyViews& CurrentViews() const;

    // The goals in the order the panel shows them: unclaimed before claimed, finished first, gem spending last.
    static std::vector<std::string> SortedGoals(const ChristmasPartyActivity& party);
    static std::vector<std::string> SortedStores(const ChristmasPartyActivity& party);

private:
    void ApplyLook();
    void RefreshGoals(bool refreshSort);
    void RefreshStore();
    void GoTo(GameActionTypeID action);
    void OpenHelp();
    void RefreshCountdown();

    int currentShow = -1;
    std::vector<std::string> taskOrder;
    bool isNewYear = false;
    bool isFamilyDay = false;
    std::vector<Ref<UI_Christmas_Item>> christmasList;
    std::vector<Ref<UI_Christmas_StoreItem>> christmasStoreList;
    float timer = 1;

    Ref<Image> m_background;
    Ref<Label> m_title;
    Ref<Label> m_description;
    Ref<Label> m_countdown;
    Ref<Label> m_score;
    Ref<Image> clockSprite;
    Ref<Image> scoreSprite;
    Ref<Image> scoreIconSprite;
    Ref<TabBar> m_tabs;
    // The holiday's own views, then those of the new year and of the family day.
    ChristmasPartyViews views;
    ChristmasPartyViews NewYear_views;
    ChristmasPartyViews FamilyDay_views;
};

// Explains the holiday party.
class UIPanel_ChristmasPartyTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ChristmasPartyTip>& ui);
    void InitPanel() override;
    void OnRefresh() override;

private:
    Ref<Image> m_background;
    Ref<Image> m_icon;
};
