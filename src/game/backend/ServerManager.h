#pragma once

#include "game/backend/documents/Player_BaseInfo.h"

// Decides between the cloud's copy of the game and the local one, and moves it either way. Neither is overwritten by a
// lesser one unless the player has chosen so.
class ServerManager {
public:
    // What the features above answer to the cloud's copy, registered at start-up. Before that no feature adds a
    // document, the offer of a restore never opens, and a restore does not reload the game.
    struct Hooks {
        // The features' own documents, restored after the event levels' and before the summary that announces all.
        std::vector<Ref<ServerMessage>> (*featureDocuments)();
        // Sends what the features keep in the cloud apart from their documents.
        void (*sendFeatureData)();
        // While the first guidance runs, a button stands for the offer of the cloud's copy.
        bool (*guidanceRunning)();
        void (*showRestoreButton)();
        // Whether no tutorial holds the screen, so that the offer may open.
        bool (*tutorialsQuiet)();
        void (*openRestoreOffer)();
        // Builds the game anew from the replaced save files.
        void (*reloadGame)();
        // Once the reloaded game stands: the features read what they keep only in the cloud.
        void (*afterRestore)();
        void (*restoreFailed)();
    };
    static void SetHooks(const Hooks& hooks);

    static inline bool FirestoreRestoring = false;

    // From then on the game is also uploaded when the player leaves it, unless the cloud's is further on.
    static void Initialize();
    static bool IsCanSend();
    static void SendAutoSaveInfo();
    // The camp has earned stars: others see them on its rows (a suggested friend's, a club member's) only from the
    // uploaded summary, so the next automatic upload comes at once instead of at its interval.
    static void UploadProgressSoon() { s_progressToUpload = true; }
    static bool TakeProgressToUpload() { return std::exchange(s_progressToUpload, false); }
    // Answers whether the game's backup reached the cloud.
    static void SendAllServerInfo(Action<bool> done = {});

    // What follows a sign-in, by the name of its result.
    static void OnSignedIn(const std::string& result);
    // Acts on the cloud's summary: offers the restore, or lets uploads begin.
    static void CompareWithCloud(RestoreShowID showID);
    static void KeepLocalSave();

    // Replaces the local save with the cloud's and reloads the game. Any failure leaves the local save as it is.
    static void ReqestFirestoreData();
    // The same from documents that are at hand: a JSON object with a member for each, by its name.
    // `beforeReplacing` runs once the documents are known to hold a whole game, before anything local changes.
    static bool RestoreFrom(const Json& documents, Action<> beforeReplacing = {});

private:
    static void UploadOnLeaving();
    static void CheckCloud(RestoreShowID reason);
    static Routine OfferRestore(bool askedFor);
    static Routine Restore();
    static bool UpdateFirestoreSyncData_EndToReLoadGame(Action<> beforeReplacing = {});
    static Routine FinishRestore();
    static void FailRestore();

    static inline bool s_isAway = false;
    static inline bool s_progressToUpload = false;
};
