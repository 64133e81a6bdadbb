#include "game/economy/offers/panels/UIPanel_DoublePackTip.h"
#include "game/persistence/service/SaveSet.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_DoublePackTip", UIPanel_DoublePackTip);
REGISTER_PANEL("Kivo/UIPanel_DoublePackTip_Christmas", UIPanel_DoublePackTip);

void UIPanel_DoublePackTip::Build(PanelBuilder<UIPanel_DoublePackTip>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent).Gap(14);
    ui->title = body.Find("Title");
    const UiNode stage = body.Box("Stage", 260, 200);
    stage.Image("Gems", "GemPack_4", 200);
    stage.Badge("Double").Scale(1.6f).Term("UI/Shop/Double").Anchor(Side::TopRight, -10, 10);
    ui->description = body.Text("", "Description").FontSize(30);
    ui->countDown = body.Countdown("TimeLeft");
    body.Button("Play", "Script/Sleeping_Time_CTA2", &UIPanel_DoublePackTip::ClickPlay, ButtonStyle::Orange);
}

void UIPanel_DoublePackTip::OnRefresh() {
    const bool christmas = Text::Contains(Object()->Name(), "Christmas");
    title->SetText(ScriptLocalization::Get("Obj/Name/DoublePack_Head"));
    description->SetText(
        ScriptLocalization::Get(christmas ? "Obj/Name/DoublePackXmas_Content" : "Obj/Name/DoublePack_Content"));
    // Each tip shows once a day: its mark is saved as it shows, so that one kept from the screen, behind a lesson or by
    // a stop, is shown at the next chance of its day.
    CampKeys::SetLong(christmas ? PushPackSystem::SaveKey_ShowDoublePackRewardXmas
                                : PushPackSystem::SaveKey_ShowDoublePackReward,
                      TimeSystem::ServerDateTimeOffsetNow().UtcTicks());
    SaveSet::Request();
    // Each tip counts down to the end of its own window: the Christmas check also moves the shared current window.
    const auto system = PushPackSystem::Instance();
    const auto& windows = christmas ? system->DoubleRewardPackXmasList : system->DoubleRewardPackList;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const auto window = std::ranges::find_if(windows, [&](const DoubleRewardPackData& w) { return w.IsCurrent(now); });
    m_end = (window != windows.end() ? window->endDate : DoubleRewardPackData::currentEndDate).UtcDateTime();
    m_counting = m_end >= TimeSystem::ServerUtcNow();
    m_tick = 1;
}

void UIPanel_DoublePackTip::Update() {
    if (!m_counting || IsClosing() || !WholeSecondPassed(m_tick))
        return;
    if (const auto left = OfferTime::LeftOrHide(this, m_end, DateTime::UtcNow(), m_counting))
        countDown->SetText(OfferTime::Letters(*left));
}

void UIPanel_DoublePackTip::ClickPlay() {
    if (IsClosing())
        return;
    UIManager::Instance()->HideUI(this);
    PremiumShopSystem::Instance()->ShowPanel(true, "default");
}
