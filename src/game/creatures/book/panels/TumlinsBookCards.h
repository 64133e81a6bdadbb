#pragma once

#include "game/ui/framework/UIBase.h"
#include "game/world/definitions/Rarity.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;
class ShopMenu_ItemDefinition;
struct TumlinsBookItem;

// One breed in the bar at the foot of the book.
class TumlinsBookTabView : public UIBase {
public:
    enum class State { Focused, Unfocused, Undiscovered };

    static void Build(PanelBuilder<TumlinsBookTabView>& ui);

    void Init(const std::string& breedID, Action<Ref<TumlinsBookTabView>, bool> onTap);
    void SetBreed(const std::string& localizedBreed) { breedName->SetText(localizedBreed); }
    void SetRarity(RarityID rarity) { rarityID = rarity; }
    void SetItemCount(int count) { itemCount->SetText("x" + ToText(count)); }
    void SetDragonPower(int dragonPower) { dpAmount->SetText(ToText(dragonPower)); }
    void SetIsMergeable(bool value) { vorivIndicator->SetActive(value); }
    void SetTabState(State newState);
    void SetIcon(const std::string& name);
    void OnTap() { tapCallback(this, false); }

    std::string BreedID;
    State state = State::Undiscovered;

private:
    Ref<Image> background;
    Ref<SceneObject> discoveredContainer;
    Ref<SceneObject> undiscoveredContainer;
    Ref<SceneObject> vorivIndicator;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> breedName;
    Ref<Label> dpAmount;
    Ref<Label> itemCount;
    RarityID rarityID{};
    std::string iconName;
    Action<Ref<TumlinsBookTabView>, bool> tapCallback;
};

// One card of the book: an egg or creature of the player's, or the first card, which offers the breed's egg.
class TumlinsBookItemView : public UIBase {
public:
    struct Callbacks {
        Action<> info = {};
        Action<> voriv = {};
        Action<> rename = {};
        Action<> buy = {};
    };

    static void Build(PanelBuilder<TumlinsBookItemView>& ui);
    static float IconScaleForLevel(int visibleLevel);
    static void RemoveShadows(Ref<DrawnObject> iconObj);

    void ShowItem(const TumlinsBookItem& item, bool canVoriv, Callbacks handlers);
    // Without an entry, or with a locked one, the card says how the egg is to be had.
    void ShowEgg(const Shared<MatchObjectDefinition>& egg, const Shared<ShopMenu_ItemDefinition>& entry,
                 Callbacks handlers);
    void SetRarityFrame(RarityID rarity);
    void SetName(const std::string& name);
    void Update() override;

    // The guid of the card's object.
    uint64_t id = 0;

private:
    void HideDetails();
    void SetIcon(const std::string& prefabName, float scale);
    void RefreshPrice();
    void ShowWayToEgg(bool isInShop);

    Ref<Image> frame;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<Label> dragonPowerLabel;
    Ref<Label> dragonEnergyLabel;
    Ref<Label> getEggLabel;
    Ref<Button> vorivButton;
    Ref<PriceButton> buyEggBtn;
    Ref<SceneObject> renameContainer;
    Ref<SceneObject> dragonInfo;
    Shared<ShopMenu_ItemDefinition> shopEntry;
    Callbacks callbacks;
    std::string iconName;
    float iconScale = 1;
};
