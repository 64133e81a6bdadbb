#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Player_BaseInfo;
class ServerMessage;

// The open record of the two panels that choose between the cloud's game and this one.
class CloudSaveMismatchPopupDefinition : public ModalDialogDefinition {
public:
    enum class Type { SAVE_FOUND, LOCAL_CHOICE };

    CloudSaveMismatchPopupDefinition(Type type, Ref<ServerMessage> message);

    const Ref<ServerMessage> Msg;
};

// Compares the cloud save with the current game, and lets the player keep the one or retrieve the other.
class Modal_CloudSaveFound : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_CloudSaveFound>& ui);
    static void Event_RetrieveCloudSaveFailed();

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

    void Event_ButtonPress_CloseX();
    void Event_ButtonPress_KeepLocalSave();
    void Event_ButtonPress_RetrieveCloudSave();
    void OnCopyIDBtnClicked();

private:
    void RefreshDynamicText();

    Ref<Label> m_label_dateTime;
    Ref<Label> m_label_starProgress_cloud;
    Ref<Label> m_label_starProgress_local;
    Ref<Label> m_label_dragonPowerProgress_cloud;
    Ref<Label> m_label_dragonPowerProgress_local;
    Ref<Label> m_label_save_cloudHeader;
    Ref<Label> m_label_save_localHeader;
    Ref<Player_BaseInfo> firestoreData;
};

// A small button on the main panel that offers the cloud save while the guide or a tutorial runs.
class UIPanel_RestoreButton : public Component {
public:
    static void Build(PanelBuilder<UIPanel_RestoreButton>& ui);

    static bool IsGuidanceRunning();

    void ShowRestoreButton();
    void HideRestoreButton();
    void OnClickResoreButton();

private:
    Routine HideAfterGuidance();
};

// Uploads the current game to the platform's saved games after one confirmation.
class Modal_CloudSaveUploadChoice : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_CloudSaveUploadChoice>& ui);
    static void Event_UploadSuccessful();
    static void Event_UploadFailed();

    void InitPanel() override;
    void Event_ButtonPress_KeepLocal();
    void Event_ButtonPress_Upload();

private:
    void Hide();
    static void Event_InitiateUploadNow();
};

// Saves the game to the platform's saved games, and brings one back from there or from the account.
class Modal_CloudSaveSettings : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_CloudSaveSettings>& ui);
    // An empty name stands for today's date.
    static void SaveGoogleJsonData(const std::string& name = "");
    static void Event_ConnectFacebook_Fail();
    static std::string GetLastSaveString(const std::string& lastTime, bool savingNow = false);

    void InitPanel() override;
    void OnRefresh() override;
    void OnShowBegin() override;

    void Event_ButtonPress_ConnectGoogle();
    void Event_Google_Save();
    void Event_Retreated();
    void Event_ButtonPress_ConnectFacebook();
    void Event_ButtonPress_DisconnectFacebook();

private:
    static void OnSavedGameRead(const std::string& payload);
    static void OnSaveGameSuccess(const std::string& payload);
    void Close();

    static inline bool s_listensForSavedGames = false;

    Ref<Label> Label_LastSave;
};

// A place in the HUD for the cloud's state. It shows nothing yet.
class HUD_Button_CloudSettings : public Singleton<HUD_Button_CloudSettings> {
public:
    void RefreshVisualState() {}
    void ShowSpinner() {}
    void HideSpinner() {}
    void ShowSyncFailed() {}
    void HideSyncFailed() {}
};
