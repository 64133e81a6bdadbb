/*
 * Lets the player pick the game's language from a grid of rows. Opening builds the rows from
 * LanguageManager's map of names to codes, selects the one whose code is current and highlights
 * it. A tapped row hands itself to its popup, which only moves the selection. Saving passes the
 * selected row's displayed name to LanguageManager before the popup closes; cancelling closes it
 * without touching the language.
 */
#include "game/ui/text/Modal_LanguageSelector.h"

#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/LanguageManager.h"

namespace {

constexpr const char* kLanguageItemKey = "Kivo/UI_ChooseLanguage_Item";
// Tall enough for the five rows of fourteen languages.
constexpr float kListHeight = 580;
// Dutch is listed by its English name, unlike the others, which are named in their own language: its row says in the
// player's language which language that is.
constexpr const char* kDutchCode = "nl";
constexpr const char* kDutchNoteTerm = "Dialogs/ChooseLanguage_Dutch";

} // namespace

REGISTER_PANEL("Kivo/UIPanel_ChooseLanguage", Modal_LanguageSelector);
REGISTER_PANEL(kLanguageItemKey, LanguageSelectorItem);

void LanguageSelectorItem::Build(PanelBuilder<LanguageSelectorItem>& ui) {
    const UiNode card = ui.Size(350, 92).Card().Fill().Padding(0).Gap(0).OnClick(&LanguageSelectorItem::Event_Tapped);
    ui->label_languageName = card.Label("Name").Size(290, 56);
    ui->label_note = card.Small(kDutchNoteTerm, "Note").Size(290, 30).AlignText(TextAlign::Center).Hidden();
    ui->m_selectionHighlight = card.Image("Chosen", "Icon_Check", 60).Anchor(Side::TopRight, 10, 10);
}

void LanguageSelectorItem::SetInfo(const std::string& languageName) {
    label_languageName->SetText(languageName);
    // The name must be a key of this map. The label shows it unaltered, because saving reads the
    // label back as the chosen name.
    LanguageCode = LanguageManager::LocalizedLanguageNameToCode().At(languageName);
    label_note->Object()->SetActive(LanguageCode == kDutchCode);
}

void LanguageSelectorItem::Event_Tapped() {
    // The popup is sought among the row's parents; if none is found, the tap does nothing and the
    // next one looks again.
    if (!m_languageSelectorDialog)
        m_languageSelectorDialog = GetComponentInParent<Modal_LanguageSelector>();
    if (m_languageSelectorDialog)
        m_languageSelectorDialog->Event_LanguageSelected(this);
}

void LanguageSelectorItem::ShowSelectionHighlight() {
    m_selectionHighlight->SetActive(true);
}

void LanguageSelectorItem::HideSelectionHighlight() {
    m_selectionHighlight->SetActive(false);
}

void Modal_LanguageSelector::Build(PanelBuilder<Modal_LanguageSelector>& ui) {
    const UiNode body = ui.Dialog("Dialogs/ChooseLanguage", &Modal_LanguageSelector::Event_CancelCloseBox, 1240);
    // Five rows of 92 with four gaps of 16 take 524, which fits the list's height without
    // scrolling.
    ui->m_grid = body.ScrollGrid("Languages", kListHeight, 3).Gap(16);
    body.Button("Save", "UI/Btn/Save", &Modal_LanguageSelector::Event_SaveAndExit);
}

void Modal_LanguageSelector::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Modal_LanguageSelector::Event_CancelCloseBox);
}

void Modal_LanguageSelector::InitFromDefinition(const Shared<ModalDialogDefinition>& /*definition*/) {
    // The rows must exist before the current one can be sought among them, and the selection must
    // be settled before it is highlighted. When this runs again the rows are kept, but a tap that
    // was not saved gives way to the current language's row.
    AddLanguageSelections();
    SetCurrentLanguage();
    HighlightCurrentLanguage();
}

void Modal_LanguageSelector::Update() {
    PopupUIBase::Update();
    // The exchange clears the request even if no scroll view is found, so it is acted on once.
    if (!std::exchange(m_needsReposition, false))
        return;
    if (const auto scroll = m_grid->Parent() ? m_grid->Parent()->GetComponent<ScrollView>() : nullptr)
        scroll->ResetPosition();
}

void Modal_LanguageSelector::AddLanguageSelections() {
    // A second pass would list each language twice. Returning here also leaves the scroll position
    // as it is.
    if (!GridChildren.empty())
        return;
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode()) {
        GridChildren.push_back(UIPoolManager::Spawn(kLanguageItemKey, m_grid)->GetComponent<LanguageSelectorItem>());
        GridChildren.back()->SetInfo(name);
    }
    m_needsReposition = true;
}

void Modal_LanguageSelector::SetCurrentLanguage() {
    const std::string code = LanguageManager::CurrentLangaugeCode();
    if (const auto row =
            Lists::Find(GridChildren, [&](Ref<LanguageSelectorItem> item) { return item->LanguageCode == code; }))
        m_currentSelection = row;
}

void Modal_LanguageSelector::HighlightCurrentLanguage() {
    for (const auto& row : GridChildren) {
        if (row == m_currentSelection)
            row->ShowSelectionHighlight();
        else
            row->HideSelectionHighlight();
    }
}

void Modal_LanguageSelector::Event_LanguageSelected(Ref<LanguageSelectorItem> languageItem) {
    m_currentSelection = languageItem;
    HighlightCurrentLanguage();
    AudioManager::Play(AudioManager::SFX_OptionToggleOn);
}

void Modal_LanguageSelector::Event_SaveAndExit() {
    // A further tap while the popup is closing must not save and raise the event again.
    if (IsClosing())
        return;
    // Nothing chosen, when the current language has no row: the language stays.
    if (m_currentSelection)
        LanguageManager::PlayerSelectedNewLanguage(m_currentSelection->label_languageName->GetText());
    // Raised after the language is set, since listeners read their texts again; it is raised even
    // when no row was selected.
    OnLanguageSaved.Raise();
    ClickCloseBtnEvent();
    if (const auto settings = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_Setting"))
        settings->OnShowBegin();
}

void Modal_LanguageSelector::Event_CancelCloseBox() {
    OnCancelled.Raise();
    ClickCloseBtnEvent();
}
