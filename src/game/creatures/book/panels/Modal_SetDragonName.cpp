/*
 * Lets the player type a name for a creature, checks it and applies it. InitFromDefinition takes
 * the creature and the callback from the definition and fills the input with the present name.
 * Event_OkayPressed then tests the characters, adds quotation marks, tests for profanity, and only
 * after that renames the creature, runs the callback and closes. A refused name leaves the popup
 * open for another try.
 */
#include "game/creatures/book/panels/Modal_SetDragonName.h"

#include "game/creatures/behaviour/Monster.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ProfanityCheck.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* k_panelKey = "Kivo/UIPanel_SetTumlinsName";
constexpr const char* k_renameHeader = "Dialogs/Modal_RenameDragon_Header";
// Limits what is typed. Quoted runs later and may add two marks, so a name of 20 characters can be
// stored with 22.
constexpr int k_longestName = 20;

} // namespace

REGISTER_PANEL(k_panelKey, Modal_SetDragonName);

SetDragonNamePopupDefinition::SetDragonNamePopupDefinition(bool isFirstDragon, Ref<Monster> dragon,
                                                           Action<const std::string&> callback)
    : ModalDialogDefinition(k_panelKey), IsFirstDragon(isFirstDragon), Dragon(dragon), Callback(std::move(callback)) {}

void Modal_SetDragonName::Build(PanelBuilder<Modal_SetDragonName>& ui) {
    const auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent);
    ui->Header = ui.Find("Title");
    ui->DragonIconObj = GameUi::Icon(body, "Creature", 220);
    ui->FirstDragonLabel = body.Text("Script/FirstDragon_Body");
    ui->Input = body.TextInput("Name", "Script/TapToSetName");
    ui->Input->characterLimit = k_longestName;
    body.Button("OK", "Script/Button_Okay", &Modal_SetDragonName::Event_OkayPressed);
}

bool Modal_SetDragonName::HasOnlyAllowedCharacters(const std::string& name) {
    // Works on code points, not bytes, so a letter that takes several bytes is judged as one
    // character. An empty name passes.
    return std::ranges::all_of(Text::ToCodePoints(name), [](char32_t character) {
        return Text::IsLetterOrDigit(character) || Text::IsPunctuation(character) || Text::IsWhiteSpace(character);
    });
}

std::string Modal_SetDragonName::Quoted(const std::string& name) {
    const std::u32string characters = Text::ToCodePoints(name);
    // For an empty text, size() - 1 wraps round to the value that means "not found", so the
    // closing mark would seem present and the result would be a lone quotation mark.
    if (characters.empty())
        return name;
    // Ada gets both marks, while a name with marks at both ends stays as it is. That matters
    // because the input is filled with the stored name, which may have been quoted before.
    const bool opens = characters.find_first_of(U"\"„“”") == 0;
    const bool closes = characters.find_last_of(U"\"“”") == characters.size() - 1;
    return (opens ? "" : "\"") + name + (closes ? "" : "\"");
}

void Modal_SetDragonName::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto request = definition.As<SetDragonNamePopupDefinition>();
    if (!request)
        return;
    // Returns before _currentDragon is set, and without a creature the OK button does nothing.
    if (!request->Dragon) {
        GuiManager::ErrorMessage("Trying to rename a dragon, but the dragon is either null or destroyed.");
        return;
    }
    Header->SetTerm(request->IsFirstDragon ? "Script/FirstDragon_Header" : k_renameHeader);
    FirstDragonLabel->SetActive(request->IsFirstDragon);
    _currentDragon = request->Dragon;
    _callback = request->Callback;
    if (const Ref<DrawnObject> icon =
            DrawnObject::CreateIcon_ForKivo(_currentDragon->Definition->PrefabName, DragonIconObj, true, true))
        Tweens::Stop(icon->Object());
    ResetInputDefaults();
}

void Modal_SetDragonName::ResetInputDefaults() {
    Input->SetText(_currentDragon ? _currentDragon->FirstName : "");
}

void Modal_SetDragonName::Event_OkayPressed() {
    // The creature may have gone while the popup was open. The test for closing keeps a second
    // press from renaming and calling back twice.
    if (!_currentDragon || IsClosing())
        return;
    // The text stays in the input here, so the player can correct it; a profane name is replaced
    // by the present one.
    if (!HasOnlyAllowedCharacters(Input->GetText())) {
        // On the layer of this popup, which would cover one on a lower layer.
        UIManager::Instance()->OpenUIPanel(
            ModalGeneric1ButtonDefinition::Presets::Simple1Button(ScriptLocalization::Get(k_renameHeader),
                                                                  ScriptLocalization::Get("Script/String_Not_Valid"),
                                                                  ScriptLocalization::Get("Script/Button_Okay"), true),
            UIShowLayer::PopupNear);
        return;
    }
    const std::string name = Quoted(Input->GetText());
    if (ProfanityCheck::IsProfane(name)) {
        ResetInputDefaults();
        ProfanityCheck::ShowNameNotAllowedModal(name);
        return;
    }
    // The creature is renamed before the callback runs, and both get the quoted form.
    _currentDragon->Rename(name);
    _callback(name);
    ClickCloseBtnEvent();
}
