/*
 * Builds the account dialogs and turns their buttons into calls to FirebaseSystem, ServerManager
 * and Player_BaseInfo. Sign-ins from the provider cards and from the e-mail panel meet in
 * UIPanel_AccountLogin::SignIn, and the results of sign-in, unlink and upload come back through
 * ShowOutcome, which also refreshes the account panel if it is there. Features outside the account
 * code join in through one shared set of hooks, which may be empty. Callbacks of account
 * operations hold no panel, so a dialog can close while its operation still runs.
 */
#include "game/backend/account/AccountPanels.h"

#include "game/backend/ServerManager.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

namespace {

constexpr const char* kAccountPanel = "Kivo/UIPanel_AccountLogin";
constexpr const char* kEmailPanel = "Kivo/UIPanel_EmailLogin";
// Counted in characters as Text::Length gives them: five are refused, six are accepted.
constexpr int kShortestPassword = 6;

// Starts with null pointers, so each hook is tested before it is called.
AccountPanelHooks s_accountPanelHooks{};

struct ProviderRow {
    SignInProvider provider;
    const char* icon;
    const char* term;
};

// The cards appear in this order, and a provider without a row here has neither a card nor a
// caption to refresh.
constexpr ProviderRow kProviderRows[] = {
    {SignInProvider::PlayGames, "emoji:🎮", "Account/Provider_Games"},
    {SignInProvider::Facebook, "emoji:👥", "Account/Provider_Social"},
    {SignInProvider::Email, "emoji:📧", "Account/Provider_Email"},
};

// Ends an account operation that the player started.
void ShowOutcome(bool succeeded, const char* term) {
    ZentaSdk::Instance()->HideProgressBar();
    Toast::ShowTip(term, succeeded ? InfoTextColorID::Green : InfoTextColorID::Red, TextTypeID::LocKey);
    // The panel may have been closed while the operation ran, so it is looked up by name at the
    // end and not kept from the start.
    if (const Ref<PopupUIBase> panel = UIManager::Instance()->GetUIByPrefabName(kAccountPanel))
        panel->OnRefresh();
}

// The reason is not shown: "busy", "timeout" and "unsaved" give the player the same tip.
void ShowAccountFailure(const std::string& /*reason*/) {
    ShowOutcome(false, "Account/Failed");
}

} // namespace

REGISTER_PANEL(kAccountPanel, UIPanel_AccountLogin);

void UIPanel_AccountLogin::Build(PanelBuilder<UIPanel_AccountLogin>& ui) {
    auto body = ui.Dialog("Account/Title", &UIPanel_AccountLogin::ClickCloseBtnEvent, 1150);
    ui->m_status = body.Text("", "Status");
    auto providers = body.Row("Providers").Gap(24);
    for (const ProviderRow& row : kProviderRows) {
        auto card = providers.Card(EnumName(row.provider));
        card.Image("Icon", row.icon, 96);
        card.Label("Name").Term(row.term);
        // Kept by provider so that OnRefresh can switch each caption between link and unlink. The
        // row is copied into the click handler, as the loop's reference ends with the loop.
        ui->m_captions[row.provider] =
            card.Button(
                    "Link", "Account/Link", [panel = ui.Panel(), row] { panel->Toggle(row.provider); },
                    ButtonStyle::Blue)
                .Width(270);
    }
    ui->m_accountId = body.Small("", "AccountId").OnClick(&UIPanel_AccountLogin::CopyId);
    auto actions = body.Row("Actions");
    actions.Button("Upload", "Account/Upload", &UIPanel_AccountLogin::Upload);
    actions.Button(
        "Copies", "Account/Copies", [] { UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_CloudSaveSettings"); },
        ButtonStyle::Blue);
    actions.Button("Restore", "Dialogs/Cloud_Settings_DataRecovery_btn", &UIPanel_AccountLogin::Restore,
                   ButtonStyle::Orange);
}

// Asks the account anew for each card, so it can run after any change. With only Facebook linked,
// that card offers to unlink, the others to link, and the status reads as linked. With no provider
// linked the status is that of a guest, and without a signed-in account it is offline, whatever
// the cards say.
void UIPanel_AccountLogin::OnRefresh() {
    const Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    bool anyLinked = false;
    for (const auto& [provider, caption] : m_captions) {
        const bool linked = account->IsProviderLinked(provider);
        caption->SetTerm(linked ? "Account/Unlink" : "Account/Link");
        anyLinked |= linked;
    }
    const char* signedIn = anyLinked ? "Account/Status_Linked" : "Account/Status_Guest";
    m_status->SetTerm(account->IsFirebaseLinked() ? signedIn : "Account/Status_Offline");
    m_accountId->Object()->SetActive(account->IsFirebaseLinked());
    m_accountId->SetText(Format(ScriptLocalization::Get("Account/Id"), account->FirebaseID()));
}

// Replaces the whole set: a hook left null in the new one is no longer called, even if it was set
// before.
void AccountPanelHooks::Set(const AccountPanelHooks& hooks) {
    s_accountPanelHooks = hooks;
}

// The success text is the name of a SignInResult, which ServerManager uses to go on. The hook runs
// last, after the game has acted on that result. The progress bar goes up before the request
// because a refusal such as "busy" calls the failure callback at once, and that takes the bar down
// again.
void UIPanel_AccountLogin::SignIn(SignInProvider provider, const std::string& email, const std::string& password) {
    const auto signedIn = [](const std::string& result) {
        ShowOutcome(true, "Account/SignedIn");
        ServerManager::OnSignedIn(result);
        if (s_accountPanelHooks.signedIn)
            s_accountPanelHooks.signedIn();
    };
    ZentaSdk::Instance()->ShowProgressBar();
    FirebaseSystem::Instance()->SignInWith(provider, signedIn, ShowAccountFailure, email, password);
}

void UIPanel_AccountLogin::Toggle(SignInProvider provider) {
    const Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    // E-mail needs an address and a password first, so it opens its own panel, which calls SignIn
    // later. The other providers can start directly.
    if (!account->IsProviderLinked(provider)) {
        if (provider == SignInProvider::Email)
            UIManager::Instance()->OpenUIPanel(kEmailPanel);
        else
            SignIn(provider);
    } else if (account->CanUnlink(provider)) {
        // Runs only if the player confirms, perhaps much later, so it keeps just the provider and
        // fetches the account system again.
        const auto unlink = [provider] {
            FirebaseSystem::Instance()->Unlink(
                provider, [](const std::string&) { ShowOutcome(true, "Account/Unlinked"); }, ShowAccountFailure);
        };
        UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
            ScriptLocalization::Get("Account/Title"), ScriptLocalization::Get("Account/Unlink_Confirm"),
            ScriptLocalization::Get("Account/Unlink"), true, unlink));
    }
}

void UIPanel_AccountLogin::CopyId() {
    ZentaSdk::Instance()->CopyText(RestoreUtils::FirestoreID());
    Toast::ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

void UIPanel_AccountLogin::Upload() {
    // While connected but not yet allowed to send, an upload could overwrite a cloud save the
    // player has not decided about. The request for that decision takes its place, and nothing is
    // sent by this click.
    if (RestoreUtils::IsConnecting() && !ServerManager::IsCanSend()) {
        // The cloud's save has not been compared with this one yet, or the player has still to choose between them.
        Player_BaseInfo::Instance()->RequestOverride(RestoreShowID::CheckAccount);
        return;
    }
    ServerManager::SendAllServerInfo(
        [](bool sent) { ShowOutcome(sent, sent ? "Account/Uploaded" : "Account/Failed"); });
}

// Only asks for the restore dialog; nothing is downloaded or replaced here.
void UIPanel_AccountLogin::Restore() {
    Player_BaseInfo::Instance()->RequestOverride(RestoreShowID::ShowDialog);
}

REGISTER_PANEL(kEmailPanel, UIPanel_EmailLogin);

void UIPanel_EmailLogin::Build(PanelBuilder<UIPanel_EmailLogin>& ui) {
    auto body = ui.Dialog("Account/Email_Title", &UIPanel_EmailLogin::ClickCloseBtnEvent);
    body.Text("Account/Email_Body");
    ui->m_email = body.TextInput("Email", "Account/Email_Address", 700);
    ui->m_password = body.TextInput("Password", "Account/Email_Password", 700);
    ui->m_password->isPassword = true;
    ui->m_problem = body.Small("", "Problem").Tint(Theme::kBad).Hidden();
    body.Button("SignIn", "Account/SignIn", &UIPanel_EmailLogin::Submit);
}

void UIPanel_EmailLogin::Submit() {
    // Spaces around the address are dropped, but the password is taken exactly as typed, since a
    // space may belong to it.
    const std::string email = Text::Trim(m_email->GetText());
    const bool isAddress = Regex(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)").IsMatch(email);
    if (!isAddress || Text::Length(m_password->GetText()) < kShortestPassword) {
        // If both fields are wrong, the address is named first; the password's message appears
        // once the address passes.
        m_problem->SetTerm(isAddress ? "Account/Email_ShortPassword" : "Account/Email_BadAddress");
        // The label starts hidden and stays visible from the first refused attempt on.
        m_problem->Object()->SetActive(true);
    } else if (!IsClosing()) {
        // The closing test above keeps a second press, made while the panel goes away, from
        // starting another sign-in. Both texts are read before the panel closes.
        UIPanel_AccountLogin::SignIn(SignInProvider::Email, email, m_password->GetText());
        ClickCloseBtnEvent();
    }
}

REGISTER_PANEL("Kivo/UIPanel_LoginTip", UIPanel_LoginTip);

void UIPanel_LoginTip::Build(PanelBuilder<UIPanel_LoginTip>& ui) {
    auto body = ui.Dialog("Account/Tip_Title", &UIPanel_LoginTip::ClickCloseBtnEvent);
    body.Image("Icon", "emoji:⛅", 150);
    body.Text("Account/Status_Guest");
    body.Button("SignIn", "Account/SignIn", &UIPanel_LoginTip::OpenAccount);
}

void UIPanel_LoginTip::OpenAccount() {
    UIManager::Instance()->OpenUIPanel(kAccountPanel, UIShowLayer::Popup, ShowUIType::ReplaceFirst);
}

REGISTER_PANEL("Kivo/UIPanel_SetCloudSaveName", UIPanel_SetCloudSaveName);

void UIPanel_SetCloudSaveName::Build(PanelBuilder<UIPanel_SetCloudSaveName>& ui) {
    auto body = ui.Dialog("Dialogs/CloudSave_Name_Header", &UIPanel_SetCloudSaveName::ClickCloseBtnEvent);
    body.Text("Dialogs/CloudSave_Name_Body");
    ui->m_name = body.TextInput("Name", "Dialogs/CloudSave_Name_Placeholder");
    body.Button("Save", "Dialogs/Cloud_Settings_Save_btn", &UIPanel_SetCloudSaveName::Save);
}

void UIPanel_SetCloudSaveName::Save() {
    // A second press during closing would otherwise write the saved game twice.
    if (IsClosing())
        return;
    // An empty name is passed on as it is. Without a hook the panel just closes and nothing is
    // written.
    if (s_accountPanelHooks.saveNamed)
        s_accountPanelHooks.saveNamed(Text::Trim(m_name->GetText()));
    ClickCloseBtnEvent();
}
