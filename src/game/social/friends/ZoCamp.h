#pragma once

#include "game/core/collections/ZoGrid.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"
#include "game/goals/actions/GameActionTypeID.h"

class MapData;
class Player_BaseInfo;
class SaveData_Level;
class SaveData_DrawnObject;
class SaveData_OwnedMonsters;
class ZoUserModel;

// A friend's camp, as it was downloaded: the home level, the creatures, and the camp map built for it. Nothing of it
// is ever saved.
class ZoFriendCamp {
public:
    // Fits the camp to this build's home map: an old camp is moved up, its objects are moved onto premium lands the
    // friend opened before those lands moved, the lands' fog is laid anew, and its creatures are strewn over the camp.
    // `checkPremiumLand5` tells that the friend's game has already moved the objects onto land 5 once.
    ZoFriendCamp(Shared<SaveData_Level> level, Shared<SaveData_OwnedMonsters> monsters,
                 const Shared<Player_BaseInfo>& summary, bool checkPremiumLand5);
    // Takes the camp as it is, with only its map loaded.
    ZoFriendCamp(Shared<SaveData_Level> level, Shared<SaveData_OwnedMonsters> monsters);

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
    // Builds newer than this one keep their camps fitted themselves.
    static constexpr int kLastVersionToFit = 200;
    // From this version on, a game that has moved its objects onto land 5 says so in its camp.
    static constexpr int kFirstVersionCheckingLand5 = 165;

    // Whether a saved cell of the camp lies on premium land 4. False, reported, when that land's map cannot be read.
    bool HasItemOverPremiumLand4() const;
    // The cells of premium land 4 that its map covers with fog; none when the map cannot be read.
    static std::optional<std::vector<ZoIndex>> LoadPremiumLand4Indices();
    static inline std::optional<std::unordered_set<ZoIndex>> pl4Indices;

    Shared<MapData> map;
    Shared<SaveData_Level> level;
    Shared<SaveData_OwnedMonsters> monsters;
    std::optional<TimeStamp> first_session;

private:
    void FitPremiumLands(Player_BaseInfo& summary, bool checkPremiumLand5);
    // Objects that stood where lands 4 and 5 were go, in order, to the places of the lands' maps, while any is left.
    void MoveObjectsOntoPremiumLands(const Shared<MapData>& land4, const Shared<MapData>& land5);
};

// A point that a wandering creature walks to.
struct ZoDestination {
    Vec3 position;
};

// A creature's details for a book of the visited camp's creatures.
struct ZoDragonInfo {
    Shared<SaveData_DrawnObject> monster;
    std::string prefabName;
    std::string firstName;
    int level = 0;
    int power = 0;
    bool isSummoned = false;
    std::string levelId;
};

// One rarity's creatures at home, by level: five and up, and below.
struct DragonGroup {
    std::vector<Shared<SaveData_DrawnObject>> lowLevels;
    std::vector<Shared<SaveData_DrawnObject>> highLevels;
};

// The creatures at home of a camp with many: event creatures, common ones, and all others.
struct DragonCatalog {
    DragonGroup highRarity;
    DragonGroup lowRarity;
    DragonGroup others;
};

// Builds a look-only copy of a visited camp: ground, dead land, fog markers, the friend's objects as pictures and up to
// twenty creatures that stroll about.
class ZoCamp : public Singleton<ZoCamp> {
public:
    // Raised as a friend's camp loads: first for the area to dress as a visit, then for the HUD, with the host's camp
    // name, picture, stars, power and score.
    static inline Event<> OnVisitBegun;
    static inline Event<std::string, std::string, int, int, int> OnHostShown;

    static constexpr int kMostCreaturesShown = 20;
    static constexpr int kCreaturesShownInOrder = 40;

    void OnCreate() override;
    void LateUpdate() override;

    void LoadCamp(const Shared<ZoUserModel>& user, const Shared<ZoFriendCamp>& campData);
    Vec3 GetCenterPosition(int x, int y) const;
    ZoDestination GetDragonDestination() const;
    static int GetDragonCount(float percentage, int limit);
    // The marker of a fogged land by the type of the goal that opens it; other goals have none.
    static const std::map<GameActionTypeID, std::string> fogPrefabMap;
    using CreatureRecords = std::vector<Shared<SaveData_DrawnObject>>;
    // The creatures that a visit shows: of up to forty, the first twenty in the record's order; of more, a mix of
    // rare and common, high and low levels of those at home, filled up from the record's start.
    static CreatureRecords ChooseCreatures(const CreatureRecords& record, RandomSource& random);

    // The box the camera keeps within: the camp map's rectangle as the board draws it.
    static Bounds GetBounds(IntVector2 dimensions);

    void StartMusic();
    // The camp's own way home: loads the home level and starts its music anew.
    void QuitCamp();
    // The camp's report and creature-book buttons show nothing.
    void OnReportClicked() {}
    void OpenDragonBook() {}
    void CloseDragonBook() {}
    int CreaturesShown() const { return m_creaturesShown; }
    int ObjectsShown() const { return m_objectsShown; }

    // Set by the scene, from the card of the visited camp's HUD; the camp itself never changes them.
    Ref<Image> photoImage;
    Ref<Label> dragonPowerLabel;
    Ref<Label> scoreLabel;
    Ref<Label> starsLabel;
    Ref<Label> nameLabel;
    Ref<SceneObject> inviteButton;
    Ref<SceneObject> inviteSent;
    Ref<SceneObject> reportButton;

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
