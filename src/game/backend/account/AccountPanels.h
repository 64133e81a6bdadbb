#pragma once

#include "game/backend/account/FirebaseSystem.h"
#include "game/ui/framework/PopupUIBase.h"

// What the features above do when the player acts in these panels, registered at start-up. Before that a sign-in
// counts for no task and a named saved game is not written.
struct AccountPanelHooks {
    // A sign-in from the login panel succeeded, and the game has acted on its result.
    void (*signedIn)();
    // The player named a saved game to write; empty for a name of the day.
    void (*saveNamed)(const std::string& name);

    static void Set(const AccountPanelHooks& hooks);
};

// Shows the account, links it to the sign-in providers, and offers to upload or restore the game.
class UIPanel_AccountLogin : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_AccountLogin>& ui);
    static void SignIn(SignInProvider provider, const std::string& email = "", const std::string& password = "");

    void OnRefresh() override;

private:
    void Toggle(SignInProvider provider);
    void CopyId();
    void Upload();
    void Restore();

    Ref<Label> m_status;
    Ref<Label> m_accountId;
    std::map<SignInProvider, Ref<Label>> m_captions;
};

// Asks for an e-mail address and a password.
class UIPanel_EmailLogin : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_EmailLogin>& ui);

private:
    void Submit();

    Ref<TextInput> m_email;
    Ref<TextInput> m_password;
    Ref<Label> m_problem;
};

// Explains why an account is worth linking, and leads to the account panel.
class UIPanel_LoginTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LoginTip>& ui);

private:
    void OpenAccount();
};

// Asks for the name of a saved game.
class UIPanel_SetCloudSaveName : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SetCloudSaveName>& ui);

private:
    void Save();

    Ref<TextInput> m_name;
};
