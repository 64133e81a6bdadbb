#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class Label;
class TextInput;
class Widget;
class DebugConfigSO;

// Sets the battle pass's month and gives any gifts, for a developer. Its writes need the debug configuration, which
// play never has, so it only resets the pass and gives gifts.
class UIPanel_DebugTest : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DebugTest>& ui);

    void InitPanel() override;
    void ChangeBattlePassMonth();
    void GiveGift();
    // "name,count;name,count": entries without exactly one comma are skipped; a count that is no number is 0.
    static std::vector<GiftReward> ParseGifts(const std::string& text);

    Ref<SceneObject> btn_Close;
    Ref<TextInput> input_BattlePass;
    Ref<SceneObject> btn_ChangeBattlePass;
    Ref<TextInput> input_GiveGift;
    Ref<SceneObject> btn_GiveGift;
};

// Sets a test user layer and a few test values. Every button but Close needs the debug configuration with its
// user-layer switch, and without it closes the panel.
class UIPanel_DebugUserLayer : public PopupUIBase {
public:
    static constexpr const char* strKey = "Test_userLayerID_New";

    static void Build(PanelBuilder<UIPanel_DebugUserLayer>& ui);
    static int Test_userLayerID();
    static void SetTest_userLayerID(int layer);

    void InitPanel() override;
    void Click1Btn() { SetLayer(1, "------1------"); }
    void Click10Btn() { SetLayer(10, "------10------"); }
    void Click11Btn() { SetLayer(11, "------11------"); }
    void Click100Btn() { SetLayer(100, "------100------"); }
    void Click101Btn() { SetLayer(101, "------101-------"); }
    void ClickCustomBtn();
    void ClickRestoreBtn();
    void ClickAddStar();
    void ClickTestBattlePassBtn();
    void ClickTestFindTreasureBtn() {}
    void ClickCloseBtn();

    Ref<TextInput> input;
    Ref<TextInput> input2;

private:
    // The configuration when it is in use with its user-layer switch on; otherwise the panel closes.
    bool TakeConfig(DebugConfigSO& config);
    void SetLayer(int layer, const std::string& toast);
};

class EventDebugSelectorItem;
class ScrollView;

// Forces the live event by its code: one item per known code, the current event highlighted. Saving needs the debug
// configuration with its event switch; without it the schedule is only loaded again.
class Modal_EventSelectorDebug : public PopupUIBase {
public:
    static const std::vector<std::string>& EventCodes();
    static void Build(PanelBuilder<Modal_EventSelectorDebug>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

    void AddEventSelections();
    void SetCurrentEvent();
    void HighlightCurrentEvent();
    void Event_EventSelected(Ref<EventDebugSelectorItem> item);
    void Event_SaveAndExit();
    void Event_CancelCloseBox();

    std::vector<Ref<EventDebugSelectorItem>> GridChildren;
    Ref<EventDebugSelectorItem> m_currentSelection;
    bool m_needsReposition = false;
    Ref<Widget> m_grid;
};

// One event code in the selector.
class EventDebugSelectorItem : public Component {
public:
    static void Build(PanelBuilder<EventDebugSelectorItem>& ui);

    void SetInfo(const std::string& code);
    void Event_Tapped();

    Ref<Label> label_eventName;
    Ref<SceneObject> m_selectionHighlight;
    Ref<Modal_EventSelectorDebug> m_eventSelectorDialog;
    std::string eventCode;
};
