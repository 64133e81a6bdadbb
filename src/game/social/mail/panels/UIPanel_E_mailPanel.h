#pragma once

#include "game/social/mail/MailUtils.h"
#include "game/ui/framework/PopupUIBase.h"

class UIPanel_E_mailPanel;

// One row of the mail list: the title and date of a mail, with an unread pip.
class UIPanel_E_mailSlot : public Component {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_E_mailSlot";
    static void Build(PanelBuilder<UIPanel_E_mailSlot>& ui);

    void SetEmailInfo(const Shared<Mail_Reward>& mail, Action<> clickCB);
    void ClickEmailBtn();
    void DeSelected();

    Ref<Label> tipLabel;
    Ref<Label> dateTimeLabel;
    Ref<Image> back1_Sprite;
    Ref<Image> back2_Sprite;
    Ref<SceneObject> pipObj;
    Ref<UIPanel_E_mailPanel> panel;
    Action<> clickCB;
    bool isRead = false;
    Shared<Mail_Reward> mail;
    Color defaultColor = Color(1, 1, 1, 1);
    Color blendColor = Color(1, 1, 1, 0.7f);

private:
    void SetLook(bool selected);
};

// The mail box: the merged mail list, newest first, and the selected mail's text, gifts, link, claim and delete.
class UIPanel_E_mailPanel : public PopupUIBase {
public:
    // One gift of the shown mail: its object's icon and the count.
    static constexpr const char* kGiftSlotTemplate = "Kivo/UIPanel_E_mailGiftSlot";

    static void Build(PanelBuilder<UIPanel_E_mailPanel>& ui);

    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;

    void FinishLoadingEmailCB();
    void ReceiveMailCB(const Shared<Mail_Reward>& mail);
    void DeleteMailCB(const std::string& idText);
    void RefreshUI();
    void SetDetailText(const Shared<Mail_Reward>& mail);
    void UI_ResetLastMail();
    // Opens a web address in the platform's browser; any other link is refused.
    static bool OpenLink(const std::string& link);

    Ref<UIPanel_E_mailSlot> uIPanel_E_MailSlot;
    Shared<Mail_Reward> mail_Reward;

private:
    void ClearRows();
    void ClearGifts();

    Ref<SceneObject> deleteBtn;
    Ref<SceneObject> grid;
    Ref<Label> tipLabel;
    Ref<Label> mainLabel;
    Ref<SceneObject> getBtn;
    Ref<Label> getBtnLabel;
    Ref<Image> getBtnSprite;
    Ref<SceneObject> linkBtn;
    Ref<Label> linkLbl;
    Ref<SceneObject> giftGrid;
    std::vector<Ref<SceneObject>> giftObjs;
    std::vector<Ref<SceneObject>> mailObjs;
    Ref<UIPanel_E_mailSlot> firstSlot;
    Ref<SceneObject> haveMail;
    Ref<SceneObject> noMail;
    Ref<SceneObject> loadingObj;
    Ref<Label> noMailLabel;
};
