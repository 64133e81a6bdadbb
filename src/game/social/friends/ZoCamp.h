#pragma once

#include "game/core/data/IntVector2.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/fog/FogGroupID.h"

class MapData;
class SaveData_Level;
class SaveData_DrawnObject;
class SaveData_OwnedMonsters;
class ZoUserModel;

// A friend's camp, as it was downloaded: the home level, the creatures, and the camp map built for it. Nothing of it
// is ever saved.
class ZoFriendCamp {
public:
    ZoFriendCamp(Shared<SaveData_Level> level, Shared<SaveData_OwnedMonsters> monsters,
                 std::optional<TimeStamp> firstSession);

    // The home map with the first variant of every land, and land 4 once the friend has played a week.
    Shared<MapData> LoadCampMapData() const;
    bool IsPremiumLand4AfterSevenDays() const;
    // A camp saved before the premium lands has a fog map of version 0, 36 columns by 28 rows.
    bool NeedsMigrationForPremiumLand() const;
    // Moves such a camp up by 17 rows, whose fog then comes from the camp map.
    void MigrateCampForPremiumLand();
    static constexpr int kOldCampColumns = 36;
    static constexpr int kOldCampRows = 28;
    static constexpr int kAddedRows = 17;

    Shared<MapData> map;
    Shared<SaveData_Level> level;
    Shared<SaveData_OwnedMonsters> monsters;
    std::optional<TimeStamp> first_session;
};

// A point that a wandering creature walks to.
struct ZoDestination {
    Vec3 position;
};

// Builds a look-only copy of a visited camp: ground, dead land, fog markers, the friend's objects as pictures and up to
// twenty creatures that stroll about.
class ZoCamp : public Singleton<ZoCamp> {
public:
    static constexpr int kMostCreaturesShown = 20;
    static constexpr int kCreaturesShownInOrder = 40;

    void OnCreate() override;
    void LateUpdate() override;

    void LoadCamp(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& campData);
    Vec3 GetCenterPosition(int x, int y) const;
    ZoDestination GetDragonDestination() const;
    static int GetDragonCount(float percentage, int limit);
    using CreatureRecords = std::vector<Shared<SaveData_DrawnObject>>;
    // The creatures that a visit shows: of up to forty, the first twenty in the record's order; of more, a mix of
    // rare and common, high and low levels of those at home, filled up from the record's start.
    // The marker of a fogged land by the type of the goal that opens it; none for other goals.
    static std::optional<std::string> FogMarkerOf(GameActionTypeID goalType);
    static CreatureRecords ChooseCreatures(const CreatureRecords& record, RandomSource& random);

    void StartMusic();
    int CreaturesShown() const { return m_creaturesShown; }
    int ObjectsShown() const { return m_objectsShown; }

private:
    void BuildGround();
    void BuildObjects();
    void BuildCreatures();
    void AddFogMarker(IntVector2 position, FogGroupID group);
    Routine StartMusicLater();
    // A copy of an object's template that keeps only its pictures, placed where it was saved.
    Ref<SceneObject> Picture(const std::string& prefabName, Vec3 position);

    Shared<ZoUserModel> user;
    Shared<ZoFriendCamp> friendCampData;
    std::vector<IntVector2> visibleIndices;
    std::vector<IntVector2> foggedIndices;
    std::vector<IntVector2> m_openIndices;
    int m_creaturesShown = 0;
    int m_objectsShown = 0;
};
