#include "game/backend/ServerManager.h"

#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/FirestoreKV.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/backend/documents/Player_Backup.h"
#include "game/backend/documents/ServerMessage.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/play/PlayState.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncAction.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/Toast.h"

namespace {

constexpr float kRestoreTimeoutSeconds = 30;
// Holds the account whose cloud save was offered and not yet taken or declined. Until then it is offered again.
constexpr const char* kOpenChoiceKey = "LOCAL_DATA_CLOUD_CHOICE";

ServerManager::Hooks s_serverHooks{};

// In the order in which they are applied: the later ones fill in or refresh what the backup holds.
std::vector<Ref<ServerMessage>> RestoredDocuments() {
    std::vector<Ref<ServerMessage>> documents = {Player_Backup::Instance(),
                                                 Level_Home::Instance(),
                                                 Level_StatsList::Instance(),
                                                 User_Property::Instance(),
                                                 Player_OtherActivityData::Instance(),
                                                 Increament_Data::Instance(),
                                                 Player_MonthlyCard_V2::Instance()};
    // The event levels' documents go out only from their levels; the tower's maps are read after the tower's own.
    documents.push_back(Level_League::Instance());
    if (s_serverHooks.featureDocuments)
        Lists::AddRange(documents, s_serverHooks.featureDocuments());
    documents.push_back(Player_BaseInfo::Instance());
    return documents;
}

bool IsAreaAtRest() {
    return PlayState::GameState == GameStateID::InLevel && !PlayState::IsChangingScenes;
}

bool IsChoiceOpen() {
    return MMUtils::HasKey(kOpenChoiceKey) && MMUtils::GetString(kOpenChoiceKey) == RestoreUtils::FirestoreID();
}

} // namespace

void ServerManager::SetHooks(const Hooks& hooks) {
    s_serverHooks = hooks;
}

void ServerManager::Initialize() {
    Application::PauseChanged().Add([](bool paused) {
        s_isAway = paused;
        if (paused)
            UploadOnLeaving();
        // Another device may have played on in the meantime.
        else if (IsCanSend())
            CheckCloud(RestoreShowID::Reload);
    });
    Application::Quitting().Add([] {
        s_isAway = true;
        UploadOnLeaving();
    });
}

void ServerManager::UploadOnLeaving() {
    if (!IsCanSend() || !IsAreaAtRest())
        return;
    Player_BaseInfo::Instance()->Request([](bool received) {
        // An answer that only arrives after the player's return is out of date.
        if (received && s_isAway)
            CompareWithCloud(RestoreShowID::AutoSave);
    });
}

bool ServerManager::IsCanSend() {
    return FirebaseSystem::Instance()->CanUploadCloudData() && !FirestoreRestoring && !MMHelper::IsBlockAccount() &&
           !MMUtils::GetBool(MMHelper::kSaveDamagedKey);
}

void ServerManager::SendAutoSaveInfo() {
    // The comparison comes first each time, because another device may have played on while this one stood open.
    if (RestoreUtils::IsConnecting() && !FirestoreRestoring && !IsChoiceOpen())
        CheckCloud(RestoreShowID::AutoSave);
}

void ServerManager::SendAllServerInfo(Action<bool> done) {
    if (!IsCanSend() || !IsAreaAtRest())
        return done(false);
    const StoreGate::BySet bySet("the cloud's backup of the whole game, which a restore takes whole");
    // The backup saves the game first, which the others rely on; the summary goes last, as it announces them all.
    for (const Ref<ServerMessage> document : RestoredDocuments())
        document->SendData(true, document == Player_Backup::Instance() ? done : nullptr);
    if (s_serverHooks.sendFeatureData)
        s_serverHooks.sendFeatureData();
}

void ServerManager::OnSignedIn(const std::string& result) {
    Black_Board::CheckBlackBoard();
    ServerMessage::InitFireStoreRegisted();
    switch (EnumParse<SignInResult>(result).value_or(SignInResult::Normal)) {
    case SignInResult::DownloadCloudDataForce: return ReqestFirestoreData();
    case SignInResult::NeedCheckCloudData: return CheckCloud(RestoreShowID::CheckAccount);
    case SignInResult::Normal: return CheckCloud(RestoreShowID::ShowNone);
    }
}

void ServerManager::CheckCloud(RestoreShowID reason) {
    FirebaseSystem::Instance()->SetCheckCloudDataFinish(false);
    Player_BaseInfo::Instance()->RequestOverride(reason);
}

void ServerManager::CompareWithCloud(RestoreShowID showID) {
    if (FirestoreRestoring)
        return;
    const Ref<Player_BaseInfo> cloud = Player_BaseInfo::Instance();
    const bool askedFor = showID == RestoreShowID::ShowDialog;
    // A game that has lost a file may have all its stars and power, and must still not replace the whole one.
    const bool isDamaged = MMUtils::GetBool(MMHelper::kSaveDamagedKey);
    const bool mustChoose =
        cloud->HasCloudSave() && (cloud->IsAheadOfLocalSave() || cloud->need_download || isDamaged || IsChoiceOpen());
    FirebaseSystem::Instance()->SetCheckCloudDataFinish(!mustChoose);
    if (mustChoose)
        MMUtils::SetString(kOpenChoiceKey, RestoreUtils::FirestoreID());
    else
        FirebaseSystem::Instance()->SaveFirebaseID(false);
    MMUtils::DeleteKey(MMHelper::kSaveDamagedKey);
    // The values that features wrote while the check ran go up now that the local game stays.
    if (!mustChoose)
        FirestoreKV_Base::SendPending();

    if (mustChoose || (askedFor && cloud->HasCloudSave()))
        Routines::Start(OfferRestore(askedFor));
    else if (askedFor)
        Toast::ShowTip("Script/CloudSave_NoneFound", InfoTextColorID::Red, TextTypeID::LocKey);
    else if (showID == RestoreShowID::AutoSave || showID == RestoreShowID::CheckAccount)
        SendAllServerInfo();
}

Routine ServerManager::OfferRestore(bool askedFor) {
    co_await NextFrame();
    co_await Until(IsAreaAtRest);
    if (!s_serverHooks.openRestoreOffer)
        co_return;
    if (!askedFor && s_serverHooks.guidanceRunning()) {
        s_serverHooks.showRestoreButton();
        // The button goes when the guidance ends. A player who has not used it is asked then.
        while (IsChoiceOpen() &&
               (s_serverHooks.guidanceRunning() || !IsAreaAtRest() || UIManager::Instance()->HasUIShow()))
            co_await Seconds(1);
        if (!IsChoiceOpen() || FirestoreRestoring)
            co_return;
    }
    co_await Until([askedFor] { return askedFor || s_serverHooks.tutorialsQuiet(); });
    co_await EndOfFrame();
    ZentaSdk::Instance()->HideProgressBar();
    s_serverHooks.openRestoreOffer();
}

void ServerManager::KeepLocalSave() {
    MMUtils::DeleteKey(kOpenChoiceKey);
    FirebaseSystem::Instance()->SetCheckCloudDataFinish(true);
    FirebaseSystem::Instance()->SaveFirebaseID(false);
    FirestoreKV_Base::SendPending();
    SendAllServerInfo();
}

void ServerManager::ReqestFirestoreData() {
    if (std::exchange(FirestoreRestoring, true))
        return;
    FirestoreKV_Base::DropPending();
    Routines::Start(Restore());
}

Routine ServerManager::Restore() {
    struct Progress {
        int awaited = 0;
        bool failed = false;
    };
    const auto progress = MakeShared<Progress>();
    FirebaseSystem::Instance()->SetDownloadCloudDataFinish(false);
    for (const Ref<ServerMessage> document : RestoredDocuments()) {
        ++progress->awaited;
        document->Request([progress](bool received) {
            --progress->awaited;
            progress->failed |= !received;
        });
    }
    const float deadline = Time::UnscaledNow() + kRestoreTimeoutSeconds;
    do
        co_await NextFrame();
    while (progress->awaited > 0 && !progress->failed && Time::UnscaledNow() < deadline);

    if (progress->awaited > 0 || progress->failed || !UpdateFirestoreSyncData_EndToReLoadGame())
        FailRestore();
}

bool ServerManager::RestoreFrom(const Json& documents, Action<> beforeReplacing) {
    if (std::exchange(FirestoreRestoring, true))
        return false;
    FirestoreKV_Base::DropPending();
    const bool parsed = Log::Guard("reading cloud documents", [&] {
        for (const Ref<ServerMessage> document : RestoredDocuments())
            document->ParseCloudData(document->FindIn(documents));
    });
    if (parsed && UpdateFirestoreSyncData_EndToReLoadGame(std::move(beforeReplacing)))
        return true;
    FailRestore();
    return false;
}

Routine ServerManager::FinishRestore() {
    co_await Until([] { return !PlayState::m_gameDataReloadLevel; });
    FirestoreRestoring = false;
    if (s_serverHooks.afterRestore)
        s_serverHooks.afterRestore();
}

bool ServerManager::UpdateFirestoreSyncData_EndToReLoadGame(Action<> beforeReplacing) {
    SyncFiles files;
    const bool collected = Log::Guard("restoring the cloud save", [&] {
        for (const Ref<ServerMessage> document : RestoredDocuments())
            document->OnSync(files);
    });
    const bool isWholeGame = collected && files.ContainsKey(ZoSaveLoad::PLAYER) &&
                             files.ContainsKey(ZoSaveLoad::CAMP) && SyncData_Level::HasData(files.At(ZoSaveLoad::CAMP));
    if (!isWholeGame)
        return false;
    beforeReplacing();
    if (!ZoSaveLoad::ReplaceAllSaveFiles(files))
        return false;

    // The restored game's values that older versions kept in the other stores go there, and the set reads them once.
    const StoreGate::BySet bySet("a restore of the cloud's game, which replaces the saves whole");
    for (const Ref<ServerMessage> document : RestoredDocuments())
        Log::Guard("restoring " + document->GetMessageName(), [&] { document->SaveCloudDataToLocal(); });
    MMUtils::DeleteKey(kOpenChoiceKey);
    FirebaseSystem::Instance()->SetCheckCloudDataFinish(true);
    if (s_serverHooks.reloadGame)
        s_serverHooks.reloadGame();
    Routines::Start(FinishRestore());
    return true;
}

void ServerManager::FailRestore() {
    FirestoreRestoring = false;
    FirebaseSystem::Instance()->SetDownloadCloudDataFinish(true);
    if (s_serverHooks.restoreFailed)
        s_serverHooks.restoreFailed();
}
