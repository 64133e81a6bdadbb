/*
 * Shows how far the player's power is from the tower's opening limit, as text and as a bar, and
 * leads to the shop. Build creates the widgets, OnRefresh reads both numbers anew and writes them
 * in, and the button closes this popup before it opens the shop.
 */
#include "game/events/maps/panels/UIPanel_TumlinsTowerTip.h"

#include "game/economy/shop/UberShopSystem.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_TumlinsTowerTip", UIPanel_TumlinsTowerTip);

void UIPanel_TumlinsTowerTip::Build(PanelBuilder<UIPanel_TumlinsTowerTip>& ui) {
    const auto body = ui.Dialog("LevelsTower.name", &UIPanel_TumlinsTowerTip::ClickCloseBtnEvent).Gap(16);
    ui->lbl_Head = ui.Find("Title");
    body.Image("Tower", "TumlinsTower_Island", 220);
    ui->lbl_Desc = body.Text("LevelsTower.unlocktip", "Desc").AlignText(TextAlign::Center);
    ui->slider_power = body.ProgressBar("Power", 520, 44);
    ui->lbl_PowerProgress = body.Label("PowerProgress").FontSize(30);
    ui->btn_OK = body.Button("OK", "LevelsTower.getpower", &UIPanel_TumlinsTowerTip::ClickOk);
}

void UIPanel_TumlinsTowerTip::InitPanel() {
    PopupUIBase::InitPanel();
    SetTweenType(UITweenSpeed::Slow);
}

std::string UIPanel_TumlinsTowerTip::ProgressText(int power, int limit) {
    return Concat(power, "/", limit, "  ", ScriptLocalization::Get("Dialogs/Clan_Join_Dragonpower"));
}

void UIPanel_TumlinsTowerTip::OnRefresh() {
    const int power = UIGlobal::GetHomeTumlinsPower();
    const int limit = TumlinsTowerSystem::OpenLimitPower();
    lbl_Head->SetText(ScriptLocalization::Get("LevelsTower.name"));
    lbl_Desc->SetText(ScriptLocalization::Get("LevelsTower.unlocktip"));
    lbl_PowerProgress->SetText(ProgressText(power, limit));
    // The test avoids a division by zero and shows an empty bar instead. A power of 150 against a
    // limit of 200 gives 0.75.
    slider_power->SetValue(limit > 0 ? static_cast<float>(power) / static_cast<float>(limit) : 0);
}

void UIPanel_TumlinsTowerTip::ClickOk() {
    UIManager::Instance()->CloseUIPanel(this);
    // The tab is chosen before the shop opens, so that the index is already in place when
    // OpenUberShop runs.
    UberShopSystem::currentTabIndex = 1;
    UberShopSystem::OpenUberShop();
}
