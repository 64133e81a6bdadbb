#pragma once

#include "game/minigame/host/UIPanelData_VorivTwo_ShowTip.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

namespace MiniGame::VorivTwo {
class VorivItemConfig;
}

// One entry of the tip panel: an item of the chain or of the output, a question mark while it is unknown.
class VorivTwoUI_ShowTip_Item : public Component {
public:
    static constexpr const char* kTemplate = "VorivTwoUI_ShowTip_Item";

    static void Build(Ref<SceneObject> root);
    void SetItem(const Shared<MiniGame::VorivTwo::VorivItemConfig>& itemConfig, bool current, bool showArrow,
                 bool showUp, bool showDoubleEnergy, Action<Vec3> showUpAct);

    Ref<SceneObject> bg_normal, icon_normal_arrow, bg_green, icon_green_arrow, itemRoot, icon_Question, btn_Up,
        icon_DoubleEnergy;
    // How every picture of the view is drawn while the up button shows.
    Shading greyMaterial{.saturation = 0, .value = 0.8f};

private:
    Ref<SceneObject> m_view;
    std::string m_viewName;
    Action<Vec3> showUpAction;
};

// Explains an item of the merge garden: its place in its chain, what it makes now and after its next merge, and
// where it comes from, or the double-energy hint for a producer.
class UIPanel_VorivTwo_ShowTip : public VguiPanelBase {
public:
    using VorivItemConfig = MiniGame::VorivTwo::VorivItemConfig;

    static void Build(PanelBuilder<UIPanel_VorivTwo_ShowTip>& ui);
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void ShowChainInfo(const Shared<VorivItemConfig>& config);
    void ShowOutput(const Shared<VorivItemConfig>& config);
    void ShowSource(const Shared<VorivItemConfig>& config);
    void ShowSwallow(const Shared<VorivItemConfig>& origin, const Shared<VorivItemConfig>& current);
    void ShowLineOutput(const Shared<VorivItemConfig>& origin, const Shared<VorivItemConfig>& second,
                        const Shared<VorivItemConfig>& current);
    void ShowArrow(Vec3 position);
    // Sizes the scrolling body to what it holds, up to its most.
    void FitBody();

private:
    void Hide();
    void ReturnEntries(std::vector<Ref<VorivTwoUI_ShowTip_Item>>& list);
    Ref<VorivTwoUI_ShowTip_Item> AddEntry(Ref<SceneObject> root);

    Ref<Label> txt_title, txt_Chain_Title, txt_Production_Title, txt_doubleEnergyTip;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> chainRoot, productionRoot, sourceContainer, sourceRoot, btn_Source, bottomMask, sourceRoot1,
        sourceRoot2, sourceRoot3, containerOutput, outputRoot1, outputRoot2, outputRoot3, middleTipRoot, middleTipTran,
        doubleEnergyTip;
    std::vector<Ref<VorivTwoUI_ShowTip_Item>> itemList, productionList;
    std::string itemName;
    // The seven icon slots, by their root.
    OrderedMap<std::string, std::pair<Ref<SceneObject>, std::string>> m_slots;
};
