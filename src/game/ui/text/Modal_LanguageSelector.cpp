#include "game/ui/text/Modal_LanguageSelector.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/world/info/Component_ObjectInfoBar.h"

#include "game/hud/audio/AudioManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/LanguageManager.h"

namespace {

constexpr const char* kLanguageItemKey = "Kivo/UI_ChooseLanguage_Item";

}

REGISTER_PANEL("Kivo/UIPanel_ChooseLanguage", Modal_LanguageSelector);
REGISTER_PANEL(kLanguageItemKey, LanguageSelectorItem);

void LanguageSelectorItem::Build(PanelBuilder<LanguageSelectorItem>& ui) {
    const UiNode card = ui.Size(350, 92).Card().Fill().Padding(0).OnClick(&LanguageSelectorItem::Event_Tapped);
    ui->label_languageName = card.Label("Name").Size(290, 56);
    ui->m_selectionHighlight = card.Image("Chosen", "Icon_Check", 60).Anchor(Side::TopRight, 10, 10);
}

void LanguageSelectorItem::SetInfo(const std::string& languageName) {
    label_languageName->SetText(languageName);
    LanguageCode = LanguageManager::LocalizedLanguageNameToCode().At(languageName);
}

void LanguageSelectorItem::Event_Tapped() {
    GetComponentInParent<Modal_LanguageSelector>()->Event_LanguageSelected(this);
}

void Modal_LanguageSelector::Build(PanelBuilder<Modal_LanguageSelector>& ui) {
    const UiNode body = ui.Dialog("Dialogs/ChooseLanguage", &Modal_LanguageSelector::Event_CancelCloseBox, 1240);
    ui->m_grid = body.Grid("Languages", 3).Gap(16);
    body.Button("Save", "UI/Btn/Save", &Modal_LanguageSelector::Event_SaveAndExit);
}

void Modal_LanguageSelector::OnRefresh() {
    if (GridChildren.empty())
        AddLanguageSelections();
    Select(Lists::Find(GridChildren, [](Ref<LanguageSelectorItem> item) {
        return item->LanguageCode == LanguageManager::CurrentLangaugeCode();
    }));
}

void Modal_LanguageSelector::AddLanguageSelections() {
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode()) {
        GridChildren.push_back(UIPoolManager::Spawn(kLanguageItemKey, m_grid)->GetComponent<LanguageSelectorItem>());
        GridChildren.back()->SetInfo(name);
    }
}

void Modal_LanguageSelector::Select(Ref<LanguageSelectorItem> item) {
    m_currentSelection = item;
    for (const auto& row : GridChildren)
        row->m_selectionHighlight->SetActive(row == item);
}

void Modal_LanguageSelector::Event_LanguageSelected(Ref<LanguageSelectorItem> languageItem) {
    Select(languageItem);
    AudioManager::Play(AudioManager::SFX_OptionToggleOn);
}

void Modal_LanguageSelector::Event_SaveAndExit() {
    if (IsClosing())
        return;
    LanguageManager::PlayerSelectedNewLanguage(m_currentSelection->label_languageName->GetText());
    if (const auto hud = CommonUISystem::Instance())
        hud->Refresh_ByChangeLanguage();
    ClickCloseBtnEvent();
    if (const auto settings = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_Setting"))
        settings->OnShowBegin();
}

void Modal_LanguageSelector::Event_CancelCloseBox() {
    if (const auto hud = CommonUISystem::MainPanel(); hud && hud->ObjectInfoBar)
        hud->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
    ClickCloseBtnEvent();
}
