/*
 * Shows the running cross promotion as a dialog and pays its reward once the promoted app is
 * installed. The picture is loaded from a remote address, so a clock icon turns until it arrives.
 * Where the definition names a pack, InAppMessageSystem is told when that pack shows and when it
 * hides. OnRefresh sets the texts from the promotion's state, and ClickOk then either opens the
 * app's page or claims and pays.
 */
#include "game/economy/inappmessage/panels/UIPanel_CrossPromotion.h"

#include "game/core/assets/RemoteTextureSystem.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/services/promotion/UIPanelData_CrossPromotion.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_CrossPromotion", UIPanel_CrossPromotion);

namespace {

// One turn in 3 seconds is 120 degrees a second, so a frame of 0.05 seconds turns the clock by 6
// degrees.
constexpr float kSpinSecondsPerTurn = 3;

Ref<Activity_CrossPromotion> Promotion() {
    return Activity_CrossPromotion::Instance();
}

} // namespace

void UIPanel_CrossPromotion::Build(PanelBuilder<UIPanel_CrossPromotion>& ui) {
    auto body = ui.TitledDialog(&UIPanel_CrossPromotion::Close, 1000);
    ui->txt_title = ui.Find("Container/Title");
    ui->btn_Close = ui.Find("Container/Sheet/Close");
    auto picture = body.Box("Picture", 800, 400);
    picture.Image("Frame", Picture::Solid(), 0).Size(800, 400).Tint(Theme::kShade);
    // Stays hidden until SetSprite has a picture for it, so the frame and the clock show in the
    // meantime.
    ui->bgGO = picture.Image("Background", {}, 0).Size(800, 400).Hidden();
    ui->loadingIcon = picture.Image("Loading", "Icon_Clock", 90);
    ui->txt_desc = body.Text("Obj/Dungeon/ButtonText1", "Desc");
    auto reward = body.Row("Reward").Gap(16);
    auto slot = reward.Slot("Item", 150);
    ui->targetTran = GameUi::Icon(slot, "Icon", 120);
    ui->txt_num = slot.Number("Count").FontSize(34).Anchor(Side::BottomRight, 10, 6);
    const UiNode ok =
        body.Button("Ok", "Obj/Recommend/Games", &UIPanel_CrossPromotion::ClickOk, ButtonStyle::Green).MinSize(380, 0);
    // One node gives both the button object and its label, whose text OnRefresh and ClickOk change
    // with the state of the claim.
    ui->btn_ok = ok;
    ui->txt_ok = ok;
}

void UIPanel_CrossPromotion::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_CrossPromotion::ClickCloseBtnEvent);
    SetSprite();
}

// Empty until a definition is set, which the callers take as having no pack to report.
std::string UIPanel_CrossPromotion::PackID() const {
    return definition ? definition->inAppMessagePackID : "";
}

void UIPanel_CrossPromotion::InitFromDefinition(const Shared<ModalDialogDefinition>& record) {
    definition = record.As<UIPanelData_CrossPromotion>();
    if (!PackID().empty()) {
        InAppMessageSystem::Instance()->SetPackShow(PackID());
        SetSprite();
    }
}

// Runs from InitPanel and again from InitFromDefinition when there is a pack, so a picture that
// has already arrived is shown without another request.
void UIPanel_CrossPromotion::SetSprite() {
    if (bgGO->picture) {
        bgGO->Object()->SetActive(true);
        return;
    }
    bgGO->Object()->SetActive(false);
    Spin(true);
    const std::string url = Activity_CrossPromotion::GetCrossPromoteTextureUrl(Promotion()->Data().PackageID);
    const Ref<UIPanel_CrossPromotion> self = this;
    RemoteTextureSystem::LoadTextureAsync(url, [self](Picture texture) {
        // The load may end after the panel has gone, so the reference is tested before its members
        // are touched.
        if (!self)
            return;
        self->Spin(false);
        self->bgGO->picture = RemoteTextureSystem::Texture2DToSprite(texture);
        self->bgGO->Object()->SetActive(true);
    });
}

void UIPanel_CrossPromotion::Spin(bool on) {
    m_spinning = on;
    if (loadingIcon)
        loadingIcon->SetActive(on);
}

void UIPanel_CrossPromotion::Update() {
    if (m_spinning && loadingIcon)
        loadingIcon->SetLocalRotation(loadingIcon->LocalRotation() - 360 * Time::Delta() / kSpinSecondsPerTurn);
}

std::string UIPanel_CrossPromotion::RewardIcon(const std::string& name) {
    return name == "gems" ? "Gems_0" : name;
}

void UIPanel_CrossPromotion::OnRefresh() {
    if (!PackID().empty())
        InAppMessageSystem::Instance()->SetPackShow(PackID());
    // Also stops the spinner that the picture's request of this show started.
    Spin(false);
    const Ref<Activity_CrossPromotion> promotion = Promotion();
    txt_desc->SetText(ScriptLocalization::Get("Obj/Dungeon/ButtonText1"));
    if (promotion->CheckInstalled())
        txt_ok->SetText(
            ScriptLocalization::Get(promotion->Data().Claimed ? "TaskResult/Received" : "Dialogs/Messaging_Claim"));
    else
        txt_ok->SetText(ScriptLocalization::Get("Obj/Recommend/Games"));
    const std::vector<RewardPack>& rewards = promotion->Config().InstalledRewards.Rewards;
    // The first reward alone gets the icon and the count, while ClickOk pays the whole list. With
    // an empty list both keep what they had.
    if (!rewards.empty()) {
        targetTran->Show(RewardIcon(rewards.front().Name));
        txt_num->SetText(ToText(rewards.front().Num));
    }
    txt_title->SetText(ScriptLocalization::Get("Obj/Dungeon/ButtonText2") + " " + promotion->GetPackageName());
}

void UIPanel_CrossPromotion::ClickOk() {
    const Ref<Activity_CrossPromotion> promotion = Promotion();
    if (IsClosing() || !Activity_CrossPromotion::HasPromotion())
        return;
    // The order matters: TryClaimRewards is asked only when the app is installed, so a click
    // before that uses up no claim. A refused claim leads to the app's page, just as a missing app
    // does.
    if (!promotion->CheckInstalled() || !promotion->TryClaimRewards())
        return promotion->OpenCrossPromoteUrl();
    // The claim is saved before anything is paid, so the reward goes out once.
    std::vector<RewardPackItem> items;
    for (const RewardPack& reward : promotion->Config().InstalledRewards.Rewards)
        items.emplace_back(reward.Name, reward.Num);
    RewardPackSystem::Instance()->GiveReward(items, true, ShowUIType::AddFirst, "", false, {}, false);
    txt_ok->SetText(ScriptLocalization::Get("TaskResult/Received"));
}

// Ends what the show began: the clock stops turning, and the pack reported through SetPackShow is
// reported as hidden.
void UIPanel_CrossPromotion::OnHideBegin() {
    Spin(false);
    if (!PackID().empty())
        InAppMessageSystem::Instance()->SetPackHide(PackID());
}

void UIPanel_CrossPromotion::Close() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}
