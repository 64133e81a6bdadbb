#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ModalDefinition_DailyPassConfirm_v2;
class PremiumCurrencyPackDefinition;
class UI_CumulativePoint;
class UI_GiftReward_Item;

// Asks before the classic daily pass is bought: its gems a day and its store price.
class Component_Kivo_ModalDailyPassConfirm : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalDailyPassConfirm>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickOk();

    Ref<Label> body, gems, price;
    Ref<SceneObject> okButton;
    Ref<Component_Kivo_DrawnObjectIcon> icon;

private:
    Shared<PremiumCurrencyPackDefinition> m_product;
};

// Asks before one of the later daily passes is bought, in the opener's words, with what the pass brings at once.
class Component_Kivo_ModalDailyPassConfirm_V2 : public PopupUIBase {
public:
    static constexpr int kBundleSlots = 4;

    static void Build(PanelBuilder<Component_Kivo_ModalDailyPassConfirm_V2>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void ClickOk();
    void ClickCancel();

    Ref<Label> title, body, subText, price;
    Ref<SceneObject> okButton;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::vector<Ref<UI_GiftReward_Item>> bundleSlots;

protected:
    // Title, price, button and badge, which the special popup shares.
    void ShowCommon(const ModalDefinition_DailyPassConfirm_v2& record);

    Shared<ModalDefinition_DailyPassConfirm_v2> m_record;
};

// One benefit of a pass of several: what it gives, its picture or two, and how many or how long.
class UI_DailyPassConfirm_Special_Line : public Component {
public:
    static Ref<UI_DailyPassConfirm_Special_Line> Create(const UiNode& list, int index);
    // No second icon when secondIcon is empty.
    void SetInfo(const std::string& term, const std::string& iconName, const std::string& countText,
                 const std::string& secondIconName);

    Ref<Label> description, count;
    Ref<Component_Kivo_DrawnObjectIcon> icon, secondIcon;
};

// The same question for the passes of several benefits: five fixed lines, each a benefit with its picture.
class Component_Kivo_ModalDailyPassConfirm_Special : public Component_Kivo_ModalDailyPassConfirm_V2 {
public:
    static constexpr int kLines = 5;

    static void Build(PanelBuilder<Component_Kivo_ModalDailyPassConfirm_Special>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

    std::vector<Ref<UI_DailyPassConfirm_Special_Line>> lines;
};

// Tells the holder of the classic pass how many of its days are collected, and what a day gives.
class Component_Kivo_ModalCollectDailyGems : public PopupUIBase {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_CollectDailyGems";

    static void Build(PanelBuilder<Component_Kivo_ModalCollectDailyGems>& ui);
    void InitPanel() override;
    void OnRefresh() override;

    Ref<Label> body, plusGems, complete, comeBack;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
};

// The HUD's daily-gems button: it opens the sales panel, whose month card page collects the day's gems.
class Component_Kivo_DailyPassHudButton : public Component {
public:
    static void Pressed();
    // The button's object, while the HUD has one.
    static Ref<SceneObject> ButtonObj() { return s_instance ? s_instance->Object() : nullptr; }

    // It is hidden until it is wanted, where no search of the scene would find it.
    Component_Kivo_DailyPassHudButton() { s_instance = this; }

private:
    static inline Ref<Component_Kivo_DailyPassHudButton> s_instance;
};
