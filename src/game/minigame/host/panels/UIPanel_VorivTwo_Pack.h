#pragma once

#include "game/minigame/host/UIPanelData_VorivTwo_Pack.h"
#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class PremiumCurrencyPackDefinition;

namespace MiniGame::VorivTwo {
class VorivController;
}

// One item of the pack.
class VorivTwoUI_Pack_Item : public Component {
public:
    static constexpr const char* kTemplate = "VorivTwoUI_Pack_Item";

    static void Build(Ref<SceneObject> root);
    void SetCard(const RewardPackItem& reward);

    Ref<SceneObject> itemRoot;
    Ref<Label> txt_count;
    std::string lastShowItemPrefab;
    Ref<SceneObject> selectShowItemGO;
    RewardPackItem rewardPackItem;
};

// The merge garden's pack on offer: gems, energy and items for real money, delivered into the garden.
class UIPanel_VorivTwo_Pack : public VguiPanelBase {
public:
    static constexpr const char* kSaveId = "MMT_VorivTwo_Pack";

    static void Build(PanelBuilder<UIPanel_VorivTwo_Pack>& ui);
    Routine OnShowUI() override;

private:
    void Buy();
    void Hide();

    Ref<SceneObject> itemRoot;
    // The title and the offer's line are the template's own texts.
    Ref<Label> txt_Title, txt_offer, txt_Gems, txt_Energy, txt_Cost;
    Ref<SceneObject> btn_Close, btn_Buy;
    Shared<PackConfig> packConfig;
    Shared<PremiumCurrencyPackDefinition> packDefinition;
    std::vector<Ref<VorivTwoUI_Pack_Item>> itemList;
};
