#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class UIPanelData_CrossPromotion;

// The running promotion: the promoted app's picture and name, what installing it pays, and one button that opens
// the app's page until it is installed, then pays once.
class UIPanel_CrossPromotion : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CrossPromotion>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnHideBegin() override;
    void Update() override;

    void ClickOk();
    // The board object that pictures a reward: "gems" is drawn as a heap of gems.
    static std::string RewardIcon(const std::string& name);

private:
    void SetSprite();
    void Spin(bool on);
    void Close();
    std::string PackID() const;

    Ref<SceneObject> btn_Close;
    Ref<SceneObject> btn_ok;
    Ref<Label> txt_ok;
    Ref<Label> txt_title;
    Ref<Label> txt_desc;
    Ref<Image> bgGO;
    Ref<Component_Kivo_DrawnObjectIcon> targetTran;
    Ref<Label> txt_num;
    Ref<SceneObject> loadingIcon;
    Shared<UIPanelData_CrossPromotion> definition;
    bool m_spinning = false;
};
