/*
 * Lets the player edit the camp name and pick a profile picture from a grid of tiles. OnRefresh
 * loads the user's profile, fills the tiles and marks the current picture; a click on a tile
 * travels through its callback to OnProfilePicChanged, which moves the highlight and previews the
 * picture in the hud. Saving checks the name and hands it with the chosen key to the friend
 * service, whose answer opens a popup. Closing gives the hud the picture kept at the last refresh.
 * Each tile loads its own picture, at once if built in, otherwise by a download.
 */
#include "game/social/friends/panels/Component_Kivo_EditCampProfile.h"

#include "engine/net/Http.h"
#include "engine/widgets/TextInput.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/patterns/GlobalAsset.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioService.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/panels/UIPanel_UploadPhoto.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ProfanityCheck.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_EditProfile", Component_Kivo_EditCampProfile);

namespace {

constexpr int kPictureColumns = 6;
constexpr float kTileSize = 130;
// Stands in for an empty key, and is also what a tile shows while its download runs or after it
// failed.
constexpr const char* kFallbackPicture = "Profile_picture_9";
// The default picture under the clock of a download that runs.
constexpr float kWaitingAlpha = 0.45f;

void ShowOneButton(const std::string& title, const std::string& body, UIShowLayer layer, ShowUIType type) {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(title, body, UIBtnType::Green,
                                                 ScriptLocalization::Get("Script/Button_Okay")),
        layer, type);
}

} // namespace

// --- A picture tile ---

void Component_Kivo_CampProfilePic::Init(const std::string& pictureUrl,
                                         Action<const std::string&> onProfilePicClicked) {
    _onProfilePicClicked = std::move(onProfilePicClicked);
    _pictureUrl = pictureUrl.empty() ? kFallbackPicture : pictureUrl;
    // Decides the whole look of the tile: a built-in picture is shown now at full strength without
    // a frame, any other key gets the faded default, the clock and the frame.
    const bool builtIn = Picture::Exists(_pictureUrl);
    // A key without a picture of its own is an address: it is downloaded once the tile shows.
    _waitingToLoadPicture = !builtIn;
    if (builtIn) {
        ProfilePicture->picture = Picture(_pictureUrl);
        ProfilePicture->SetAlpha(1);
        if (LoadingIcon)
            LoadingIcon->SetActive(false);
    } else {
        ShowDefaultPicture(true);
    }
    if (FbFrame)
        FbFrame->SetActive(!builtIn);
}

void Component_Kivo_CampProfilePic::ShowDefaultPicture(bool waiting) {
    ProfilePicture->picture = UIGlobal::GetProfileTexture(kFallbackPicture);
    ProfilePicture->SetAlpha(waiting ? kWaitingAlpha : 1.f);
    if (LoadingIcon)
        LoadingIcon->SetActive(waiting);
}

void Component_Kivo_CampProfilePic::Update() {
    if (!_waitingToLoadPicture || !Object()->IsActiveInHierarchy())
        return;
    // Cleared before the routine starts, so that the following frames do not start the same
    // download again. Only Init sets it anew.
    _waitingToLoadPicture = false;
    StartRoutine(LoadPicture(_pictureUrl), "LoadPicture");
}

// The key is taken by value because the routine outlives the call and Init may replace _pictureUrl
// while it waits; the copy is what the later comparison needs.
Routine Component_Kivo_CampProfilePic::LoadPicture(std::string url) {
    // Only a web address goes out; any other key fails at once, as a download that did not come.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        co_return ShowDefaultPicture(false);
    m_loading = true;
    const Shared<HttpResponse> response = Http::Get(url);
    co_await Until([response] { return response->isDone; });
    m_loading = false;
    // A tile given another key meanwhile keeps that one.
    if (url != _pictureUrl)
        co_return;
    // Stays empty both for a failed response and for bytes that cannot be decoded, so one check
    // below covers the two.
    std::optional<Bitmap> bitmap;
    if (response->IsOk()) {
        try {
            bitmap = Bitmap::Decode(response->body);
        } catch (const Error&) {
            // Bytes that are no picture fail like a download that did not come.
        }
    }
    // A failed download is not reported: the tile shows the default picture.
    if (!bitmap)
        co_return ShowDefaultPicture(false);
    ProfilePicture->picture = Picture::FromBitmap(url, std::move(*bitmap));
    ProfilePicture->SetAlpha(1);
    if (LoadingIcon)
        LoadingIcon->SetActive(false);
}

void Component_Kivo_CampProfilePic::OnPictureClicked() {
    if (!_onProfilePicClicked)
        return;
    // The new highlight goes on before the callback, which takes the old one off. A click on the
    // tile already chosen changes nothing, as the editor ignores an unchanged key.
    SetIsActive(true);
    _onProfilePicClicked(_pictureUrl);
}

void Component_Kivo_CampProfilePic::SetIsActive(bool isActive) {
    Highlight->SetActive(isActive);
}

// --- The editor ---

void Component_Kivo_EditCampProfile::Build(PanelBuilder<Component_Kivo_EditCampProfile>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body =
        ui.Dialog("Script/Setting_Edit_Profile_Title", &Component_Kivo_EditCampProfile::OnExitClicked, 1100);
    ui->CloseButton = ui.Find("Close");
    body.Small("Dialogs/Friend_Camp_Name");
    ui->CampNameInput = body.TextInput("CampNameInput", "UI/Main/GardenName", 760);
    ui->CampNameInput->onChange.Add(ui.Panel(), &Component_Kivo_EditCampProfile::OnCampNameInputChange);
    const UiNode choose = body.Row("ChoosePicture").Gap(20);
    choose.Small("Dialogs/Friend_Choose_Picture");
    ui->Btn_UploadPhoto = AddPart<UI_EditProfile_UploadPhoto>(choose, "UploadPhoto")->btn_UploadPhoto;
    ui->profileRoot = body.Grid("Pictures", kPictureColumns).Gap(10);
    // Hidden until OnRefresh knows whether a profile has been set.
    ui->ChangeLaterReminder = body.Small("Dialogs/Friend_Change_Later", "ChangeLaterReminder").Hidden();
    body.Button("Save", "Dialogs/Friend_Save_Profile", &Component_Kivo_EditCampProfile::OnCampProfileSaveClicked);
}

void Component_Kivo_EditCampProfile::OnCampNameInputChange(const std::string& /*text*/) {
    Oxa::Audio::AudioService::PlaySound("SFX_Friend_TextEntryCharacter");
}

void Component_Kivo_EditCampProfile::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    // The mask shares the exit of the close button, so leaving that way gives the hud its earlier
    // picture too.
    SetMaskAction(&Component_Kivo_EditCampProfile::OnExitClicked);
}

std::vector<std::string> Component_Kivo_EditCampProfile::PictureKeys() {
    const auto global = Scenes::FindComponent<GlobalAsset>();
    // At least one key is guaranteed, even for a configured count of 0, because OnRefresh falls
    // back on the first. Without the asset the count is 16.
    const int count = std::max(global ? global->playerProfileCount : 16, 1);
    std::vector<std::string> keys;
    for (int index = 1; index <= count; ++index)
        keys.push_back(Format("Profile_picture_{0}", index));
    for (const char* vip : {"Head_Icon_vip1", "Head_Icon_vip2"}) {
        // The last character of the key is its number: "Head_Icon_vip1" is offered only if the
        // flag "SpecialHeadIcon_vip_1" is stored.
        const std::string flag = Format("SpecialHeadIcon_vip_{0}", std::string_view(vip).back());
        // Saved with the purchase or the reward that gave it; a save of an older version kept it in the key/value
        // store.
        if (CampKeys::HasKey(flag, CampKeys::From::KeyValueStore))
            keys.push_back(vip);
    }
    return keys;
}

void Component_Kivo_EditCampProfile::OnRefresh() {
    const auto service = ZoServices::GetFriendService();
    user = service ? service->GetMyUserModel() : nullptr;
    // Without a service or a user model the panel stays as it was built.
    if (!user)
        return;
    CampNameInput->SetText(user->CampName());
    CampNameInput->placeholder->SetText(user->CampName());
    CampNameInput->characterLimit = kMostNameCharacters;

    const std::vector<std::string> keys = PictureKeys();
    // Tiles are rebuilt only when the number of keys changes, for example after a vip picture was
    // gained. The map is emptied with them, since it refers to the same tiles.
    if (ProfilePicsList.size() != keys.size()) {
        profileRoot->DestroyChildren();
        ProfilePicsList.clear();
        urlToPictureDictionary.clear();
        for (const std::string& key : keys) {
            const UiNode tile = UiNode(profileRoot, this).Box(key, kTileSize, kTileSize);
            const auto pic = tile.Add<Component_Kivo_CampProfilePic>();
            pic->Highlight = tile.Image("Highlight", "Hud_RoundGold", kTileSize);
            pic->FbFrame = tile.Image("FbFrame", "Hud_Round", kTileSize - 8).Hidden();
            pic->ProfilePicture = tile.Image("Picture", {}, kTileSize - 16);
            pic->LoadingIcon = tile.Image("Loading", "Icon_Clock", 56).Hidden();
            tile.OnClick([pic] { pic->OnPictureClicked(); });
            ProfilePicsList.push_back(pic);
        }
    }
    // Runs on every refresh, for kept tiles as well: each gets its key and callback again and
    // loses its highlight, so that only the current picture is marked afterwards.
    for (size_t index = 0; index < keys.size(); ++index) {
        const auto& pic = ProfilePicsList[index];
        urlToPictureDictionary[keys[index]] = pic;
        pic->Init(keys[index], Bind(this, [this](const std::string& key) { OnProfilePicChanged(key); }));
        pic->SetIsActive(false);
    }
    // A stored picture that is not among the offered keys has no tile to mark, so the first key
    // becomes the selection.
    _pictureUrl = Lists::Contains(keys, user->ProfilePicUrl) ? user->ProfilePicUrl : keys.front();
    _originalPictureUrl = _pictureUrl;
    urlToPictureDictionary[_pictureUrl]->SetIsActive(true);
    // Until a profile has been set, the close button is hidden and the reminder that it can be
    // changed later is shown.
    const bool set = service->HasCampProfileBeenSet();
    ChangeLaterReminder->SetActive(!set);
    if (CloseButton)
        CloseButton->SetActive(set);
}

void Component_Kivo_EditCampProfile::OnProfilePicChanged(const std::string& key) {
    if (key == _pictureUrl)
        return;
    Oxa::Audio::AudioService::PlaySound("SFX_Friend_Profile_SelectPortrait");
    // Must run before _pictureUrl is overwritten, as that still names the tile to unmark.
    if (const auto old = urlToPictureDictionary.find(_pictureUrl); old != urlToPictureDictionary.end())
        old->second->SetIsActive(false);
    urlToPictureDictionary[key]->SetIsActive(true);
    _pictureUrl = key;
    // Only a preview: the choice reaches the friend service with a save.
    if (const auto hud = CommonUISystem::Instance())
        hud->SetProFilePicUrl(key);
}

bool Component_Kivo_EditCampProfile::IsValidCampName(const std::string& name) {
    if (name.empty())
        return false;
    // Judged by code points, not bytes, so a letter that takes several bytes counts as one letter.
    // A symbol outside the three groups, such as an emoji, refuses the name.
    for (const char32_t c : Text::ToCodePoints(name)) {
        if (!Text::IsLetterOrDigit(c) && !Text::IsPunctuation(c) && !Text::IsWhiteSpace(c))
            return false;
    }
    // Separators are dropped from a copy so that they cannot split a listed word: "a.b_c d" is
    // checked as "abcd". The name itself keeps them.
    std::string squeezed = name;
    std::erase_if(squeezed, [](char c) { return c == ' ' || c == '.' || c == '_'; });
    if (ProfanityCheck::IsProfane(squeezed))
        return false;
    return !name.starts_with("www.") && !Text::Contains(name, "://") && !name.ends_with(".com");
}

void Component_Kivo_EditCampProfile::OnCampProfileSaveClicked() {
    // Line breaks inside the text are removed, not turned into spaces: "Oak", a line break and
    // "Hill" give "OakHill". A name of blanks alone is trimmed to nothing and refused as empty.
    const std::string name = Text::Replace(Text::Replace(Text::Trim(CampNameInput->GetText()), "\r", ""), "\n", "");
    if (!IsValidCampName(name)) {
        Oxa::Audio::AudioService::PlaySound("SFX_Friend_Profile_ProfanityFound");
        ShowOneButton(ScriptLocalization::Get("Script/Setting_Edit_Profile_Title"),
                      ScriptLocalization::Get("Script/String_Not_Valid"), UIShowLayer::PopupFront,
                      ShowUIType::AddFirst);
        return;
    }
    const auto service = ZoServices::GetFriendService();
    // Shared by two cases: no friend service at all, and a save that the service reports as
    // failed.
    const auto failed = [] {
        ShowOneButton("", ScriptLocalization::Get("Dialogs/Friends_Connection_Error"), UIShowLayer::PopupNear,
                      ShowUIType::ReplaceFirst);
    };
    if (!service)
        return failed();
    // The text as typed, before trimming, goes to analytics; the cleaned name goes to the service
    // and into the confirmation. Both are copied into the callback, which therefore shows what was
    // saved even if the field changes before the answer.
    const std::string typed = CampNameInput->GetText();
    service->SetProfileInfo(
        name, _pictureUrl,
        [name, typed] {
            ShowOneButton(ScriptLocalization::Get("Script/Setting_Edit_Profile_Title"),
                          Text::Replace(ScriptLocalization::Get("Script/Settings_Change_Confirmation"), "{0}", name),
                          UIShowLayer::PopupNear, ShowUIType::ReplaceFirst);
            ZoAnalyticsHelper::SendProfileEvent(typed);
            Oxa::Audio::AudioService::PlaySound("SFX_Friend_Profile_Save");
            // Sent only after the service accepted the profile, so a failed save leaves the cloud
            // summary alone.
            Player_BaseInfo::Instance()->SendCampNameAndProfile();
        },
        failed);
}

void Component_Kivo_EditCampProfile::OnExitClicked() {
    ClickCloseBtnEvent();
    // Undoes the preview of OnProfilePicChanged; without a hud there is nothing to put back.
    if (const auto hud = CommonUISystem::Instance())
        hud->SetProFilePicUrl(_originalPictureUrl);
}

int Component_Kivo_EditCampProfile::GetCampScore() {
    return Level::TryGetCampHighScore();
}
