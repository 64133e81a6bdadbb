/*
 * Runs the HUD button that counts waiting rewards and the dialog that explains the count. Both
 * read the static CurrentLevelRewardCount, and a changed count reaches a label only when its text
 * is written again, in OnStart, ShowIfHidden or OnRefresh.
 */
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"

#include "game/presentation/animation/Tween.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {
using LootButton = Component_Kivo_LevelLootWorldButton;
using LootInfo = Component_Kivo_Modal_LevelLootInfo;

// Registration and Show share this constant, so the name that is opened is the name that was
// registered.
constexpr char kLootInfoTemplate[] = "Kivo/UIPanel_LevelLootInfo";

std::string WaitingCountText() {
    // A negative count gives a blank badge, while 0 gives "0" and 3 gives "3".
    return LootButton::CurrentLevelRewardCount < 0 ? "" : ToText(LootButton::CurrentLevelRewardCount);
}
} // namespace

REGISTER_PANEL(kLootInfoTemplate, LootInfo);

void LootButton::Build(PanelBuilder<LootButton>& ui) {
    ui.Size(120, 120).IconButton("Loot", "Icon_Gift", &LootButton::Event_Pressed, 120);
    ui->m_labelCount = ui.Badge();
}

void LootButton::OnCreate() {
    // Stored before the object may be hidden, so that ShowIfHidden can still reach a button that
    // began inactive.
    s_instance = this;
    if (LootButton::CurrentLevelRewardCount < 1)
        Object()->SetActive(false);
}

void LootButton::OnStart() {
    m_labelCount->SetText(WaitingCountText());
}

void LootButton::ShowIfHidden() {
    if (!s_instance)
        return;
    // Written again because the count may have changed since OnStart; this also runs when the
    // button is already visible.
    s_instance->m_labelCount->SetText(WaitingCountText());
    s_instance->Object()->SetActive(true);
    Tween::PunchScale(s_instance->Object(), "PunchRewardChestIconCount", 1.5f, 0.5f);
}

void LootButton::Event_Pressed() {
    ZoAnalyticsHelper::SendUIEvent("HUD", "LootWorldButton");
    LootInfo::Show();
}

void LootInfo::Build(PanelBuilder<LootInfo>& ui) {
    const UiNode body = ui.Dialog("Script/Dialog_LevelLootInfo_Title", &LootInfo::Event_Close);
    ui->m_labelCount = body.Image("Gift", "Icon_Gift", 180).Number("Count").FontSize(64).Anchor(Side::BottomRight);
    ui->m_labelBody = body.Text("", "Body");
    body.Button("Okay", "Script/Button_Okay", &LootInfo::Event_Close);
}

void LootInfo::Show() {
    UIManager::Instance()->OpenUIPanel(kLootInfoTemplate);
}

void LootInfo::OnRefresh() {
    // A count of -1 reads as "0" here, unlike the blank badge.
    const std::string count = ToText(std::max(LootButton::CurrentLevelRewardCount, 0));
    m_labelCount->SetText(count);
    m_labelBody->SetText(Text::Replace(ScriptLocalization::Get("Script/Dialog_LevelLootInfo_Body"), "{0}", count));
}

void LootInfo::Event_Close() {
    ClickCloseBtnEvent();
}
