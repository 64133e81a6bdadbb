#pragma once

#include "game/economy/gifts/VictoryChestManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Label;
class PriceButton;
class Slider;

// Opens the buy-now popup of one slot.
class PurchaseConfirmationDefinition : public ModalDialogDefinition {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_VictoryChestRoom_Purchase";

    explicit PurchaseConfirmationDefinition(int chestId)
        : ModalDialogDefinition(kTemplate, UIShowLayer::PopupFront), ChestId(chestId) {}

    int ChestId = 0;
};

// The pictures and labels of one chest, shared by the room's slots and the buy-now popup.
struct VictoryChestLook {
    Ref<Label> nameLabel;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> progressLabel;
    Ref<Slider> unlockingBar;
    Ref<SceneObject> readyBar;
    Ref<SceneObject> gemIcon;
    Ref<Label> gemLabel;

    void ShowChest(const VictoryChestVO& slot, float punchSeconds);
    void ShowGemCost(const VictoryChestVO& slot);
    void ShowProgress(const VictoryChestVO& slot);

    std::string m_shown;
};

// One slot of the chest room, with the view of its state.
class Component_Kivo_VictoryChestRoom_ChestItem : public UIBase {
public:
    enum class View { Empty, StartUnlock, CantUnlock, Unlocking, Ready };

    static void Build(PanelBuilder<Component_Kivo_VictoryChestRoom_ChestItem>& ui);
    void OnEnable() override;
    void Update() override;

    void SetChest();
    void ChestPressed();
    void ChestClick();
    void ClickADBtn();
    View CurrentView() const { return m_view; }

    int chestIndex = 0;

private:
    void ShowView(View view);
    const VictoryChestVO& Slot() const { return VictoryChestManager::chestsInventory.at(chestIndex); }

    VictoryChestLook look;
    Ref<SceneObject> progressFrame;
    Ref<SceneObject> emptyLabel;
    Ref<SceneObject> openNowLabel;
    Ref<SceneObject> findChestsLabel;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> cantUnlockButton;
    Ref<SceneObject> startUnlockingButton;
    Ref<Label> collectLabel;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> chestIcon;
    Ref<SceneObject> adContainer;
    Ref<Label> adLabel;
    View m_view = View::Empty;
};

// The room of three chest slots.
class Component_Kivo_ModalVictoryChestRoom : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalVictoryChestRoom>& ui);
    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void RefreshChests();

    std::vector<Ref<Component_Kivo_VictoryChestRoom_ChestItem>> chestItems;
};

// Opens one chest at once for gems, or collects it once ready.
class Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalVictoryChest_PurchaseConfirmationItem>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

    void SetChest();
    void ButtonPressed();
    void ConfirmPurchase();
    void CollectChest();

    int chestIndex = 0;

private:
    // Puts the chest into the camp and empties its place.
    void Open();
    // Closes the room and this dialog.
    void Leave();
    const VictoryChestVO& Slot() const { return VictoryChestManager::chestsInventory.at(chestIndex); }

    VictoryChestLook look;
    Ref<SceneObject> openNowLabel;
    Ref<SceneObject> readyInLabel;
    Ref<SceneObject> otherUnlockLabel;
    Ref<SceneObject> buyButton;
    Ref<Label> collectLabel;
    Ref<SceneObject> collectButton;
    bool m_done = false;
};
