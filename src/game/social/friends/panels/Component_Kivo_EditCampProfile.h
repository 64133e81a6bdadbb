#pragma once

#include "game/core/data/ZoUserModel.h"
#include "game/ui/framework/PopupUIBase.h"

class TextInput;

// One selectable profile picture of the profile editor: a built-in picture, or else one downloaded from the key as an
// address. While the download runs the tile shows the fallback picture faded under a clock; after a failed one, the
// fallback picture.
class Component_Kivo_CampProfilePic : public Component {
public:
    void Init(const std::string& pictureUrl, Action<const std::string&> onProfilePicClicked);
    void OnPictureClicked();
    void SetIsActive(bool isActive);
    // A due download starts once the tile is shown.
    void Update() override;

    bool IsWaitingToLoadPicture() const { return _waitingToLoadPicture; }
    bool IsLoadingPicture() const { return m_loading; }

    Ref<Image> ProfilePicture;
    Ref<SceneObject> Highlight;
    // Shown only around a downloaded picture.
    Ref<SceneObject> FbFrame;
    // The clock over the faded fallback picture while the download runs.
    Ref<SceneObject> LoadingIcon;

private:
    Routine LoadPicture(std::string url);
    void ShowDefaultPicture(bool waiting);

    std::string _pictureUrl;
    Action<const std::string&> _onProfilePicClicked;
    bool _waitingToLoadPicture = false;
    bool m_loading = false;
};

// The editor of the camp's profile: the camp name as other players see it, and a profile picture. A valid save goes
// to the friend service and to the player's cloud summary.
class Component_Kivo_EditCampProfile : public PopupUIBase {
public:
    static constexpr int kMostNameCharacters = 16;

    static void Build(PanelBuilder<Component_Kivo_EditCampProfile>& ui);

    void InitPanel() override;
    void OnRefresh() override;

    void OnCampProfileSaveClicked();
    void OnExitClicked();
    // Each change of the typed camp name ticks.
    void OnCampNameInputChange(const std::string& text);
    void OnProfilePicChanged(const std::string& key);

    // Letters, digits, punctuation and white space only, no listed word once " ", "." and "_" are gone, and no web
    // address.
    static bool IsValidCampName(const std::string& name);
    // The picture keys that the player may choose.
    static std::vector<std::string> PictureKeys();
    // The camp's running score.
    static int GetCampScore();
    std::string GetBestLevelId() const { return user ? user->BestLevelId : ""; }

    const std::string& SelectedPicture() const { return _pictureUrl; }

private:
    Ref<TextInput> CampNameInput;
    // The photo button; its popup is opened by its own part.
    Ref<SceneObject> Btn_UploadPhoto;
    Ref<SceneObject> profileRoot;
    Ref<SceneObject> ChangeLaterReminder;
    Ref<SceneObject> CloseButton;
    std::vector<Ref<Component_Kivo_CampProfilePic>> ProfilePicsList;
    std::map<std::string, Ref<Component_Kivo_CampProfilePic>> urlToPictureDictionary;
    std::string _pictureUrl;
    std::string _originalPictureUrl;
    Shared<ZoUserModel::Player> user;
};
