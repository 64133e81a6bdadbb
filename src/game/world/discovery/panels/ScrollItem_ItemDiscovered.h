#pragma once

class Component_Kivo_DrawnObjectIcon;
class MatchObjectDefinition;

// One card of the discovery book. A card whose type has just been met waits for a tap, which reveals it and pays gems.
class ScrollItem_ItemDiscovered : public Component {
public:
    static constexpr const char* k_template = "Kivo/UI_DiscoveryBook_Item";

    static void Build(PanelBuilder<ScrollItem_ItemDiscovered>& ui);

    void SetInfo(const Shared<MatchObjectDefinition>& def, bool isLastInChain);
    void Event_Clicked();

    Shared<MatchObjectDefinition> m_def;

private:
    void InitSubPageItem();
    void ShowAsLocked(bool unlockable);
    void ShowAsSubPageDiscovered();
    void UpdateDescriptionState();
    void TriggerUnlock();
    void TryPlayAudioCueForDiscovery() const;

    Ref<Button> m_button;
    Ref<SceneObject> m_unlockedStateContainer;
    Ref<SceneObject> m_lockedStateContainer;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnIcon_main;
    Ref<Label> m_labelName;
    Ref<Label> m_labelLevel;
    Ref<Label> m_labelRarity;
    Ref<Label> m_itemDesc;
    Ref<Label> m_questionMarks;
    Ref<SceneObject> newCountTip;
    Ref<SceneObject> tapToGetGO;
    Ref<SceneObject> m_tapToUnlock;
    Ref<SceneObject> lockGO;
    Ref<SceneObject> m_arrow;
};
