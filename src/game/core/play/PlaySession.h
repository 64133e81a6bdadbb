#pragma once

class ZoPlayer;

// The running game as the features reach it: the changes of area they ask for and the marks of play that last from
// one scene to the next. The application object is the one session; it registers itself when it is made, and the
// handle tests false before that and once it is gone. Routines that must outlive a scene run on it.
class PlaySession : public Component {
public:
    static Ref<PlaySession> Current() { return s_current; }

    virtual void LoadLevel(std::string levelID) = 0;
    virtual void LoadLevel_ForPKLevel(std::string levelID) = 0;
    virtual void Request_LoadHome(bool fallbackToWorld = false) = 0;
    virtual void Request_LoadWorldMap() = 0;
    virtual void Request_LoadWorldMap(bool saveState, bool needShowScreenTransition) = 0;
    virtual void LoadVorivTwo(Action<> enterVorivTwoFinishCB = {}) = 0;
    virtual void EndLevel() = 0;
    virtual void LevelCompleted() = 0;
    virtual void Defeated() = 0;
    virtual void ReloadFromSave() = 0;
    virtual void DeleteCurrentLevelOnEnterLevelExist() = 0;
    // Whether a change of scene waits for the save to be flushed or a level is being loaded.
    virtual bool IsSceneLoadPending() const = 0;

    bool ScrollLockActive() const { return ScrollLock_SavedState; }
    bool IsCampUnlocked() const { return !m_mostRecentHomeID.empty(); }

    std::string m_last_nextLevelID; // the target, parked while the loading scene stands between two areas
    std::string m_mostRecentHomeID;
    std::string m_levelIDJustCompletedForFirstTime;
    std::string m_levelJustWon;
    bool DeleteCurrentLevel = false; // the current level's save goes when the level is left
    bool isNotNeedLoadingScene = false;
    bool ShowingObjectInfoBar = true;
    bool ScrollLock_SavedState = false;
    bool IsLoadingNormalLevel = false;
    bool isTutoringUnlockChest = false;
    bool isNeedTips = false; // the map-move tip plays after the next level load
    Shared<ZoPlayer> player;
    DateTimeOffset nextRefreshTimeShopTime;
    Ref<Camera> UIVFX_Camera;

protected:
    static void Register(const Ref<PlaySession>& session) { s_current = session; }

private:
    static inline Ref<PlaySession> s_current;
};
