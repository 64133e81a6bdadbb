#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_Camera;
class SaveData_EnemyDirector;
class SaveData_Timer;
class SyncArchive;
class ZoBinaryReader;
class ZoSyncObject;

NAMED_ENUM(SyncKeys_Level, CurrentPoints, BoardData, DrawnObjects, Camera, Goals, PlayTime, EnemyDirector,
           RewardsSavedToFile, MapVersion, IsLevelComplete, TimeRemaining, NumTimePurchases, AssetMapVersion);
SYNC_KEYS(Goal, LocalID, TimesDoneSoFar, IsCompleted, EverViewed);
SYNC_KEYS(LevelVersion, Version);

class SyncData_Level : public SyncData<SyncKeys_Level> {
public:
    static bool HasData(const ZoSyncObject& file) { return !file.GetSyncObjectReference(Keys::DrawnObjects).IsEmpty(); }
};

// The saved progress of one level goal.
class SaveData_Goal : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;
    static Shared<SaveData_Goal> Parse(const std::string& json);

    std::string m_localID;
    int m_timesDoneSoFar = 0;
    bool m_completed = false;
    bool m_everViewed = false;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// The save file of one level or of the camp. Its stream form holds only the points, board, objects and goals.
class SaveData_Level : public SyncForm, public BinaryForm, public StreamForm {
public:
    // The record of the level being entered; null for a fresh one.
    static inline Shared<SaveData_Level> CurrentLoadedData;
    static void DisposeLoadedData() { CurrentLoadedData = nullptr; }

    // The top-level keys whose tree has entries in the text that `ExportTo` writes, known without writing it.
    std::vector<std::string> FilledTrees() const;
    int ReadOnlyToMapVersion(ZoBinaryReader& reader);
    void ReloadGameDataInitCamera();
    Json GetMessage();
    static Shared<SaveData_Level> Parse(const Json& message);

    int m_currentPoints = 0;
    Shared<SaveData_Board> m_boardData;
    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;
    Shared<SaveData_Camera> m_cameraData;
    std::vector<Shared<SaveData_Goal>> m_goals;
    Shared<SaveData_Timer> m_playTimeData;
    bool m_enemyDirector_exists = false;
    Shared<SaveData_EnemyDirector> m_enemyDirector;
    bool m_rewardsSavedToFile = false;
    int m_mapVersion = -1;
    bool m_levelComplete = false;
    float m_timeRemaining = 0;
    int m_numTimePurchases = 0;
    std::string m_assetMapVersion;
    // Set on a record built from the live level, of which it shares nothing: its text may be written behind play.
    bool m_isSnapshot = false;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
    void VisitBinaryHead(ByteArchive& bytes);
    void VisitBinaryBody(ByteArchive& bytes);
    void VisitBinaryTail(ByteArchive& bytes);
    template <class Count>
    void VisitGoals(ByteArchive& bytes);
    void ReadOlderMessage(const Json& message);
};

// The map version at the head of a level's legacy file.
class SaveData_LevelVersion : public SyncForm, public BinaryForm {
public:
    int version = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
