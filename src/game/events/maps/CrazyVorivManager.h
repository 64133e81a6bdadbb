#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(timed-merge): not built yet.

// The timed merge event, whose board keeps filling up.
class CrazyVorivManager : public SingletonClass<CrazyVorivManager> {
public:
    void StartCreate() {}
    void OverCreate() {}
    void ReSetStatus() {}
    bool IsBlockTobeWonderItem(const std::string&) const { return false; }
    void ParseEventConfig_ScoreEvent(const std::string&) {}
    // Record a tier's collected normal or gold reward; with the event off there is nothing to record.
    void GetNormalReward(int) {}
    void GetGoldReward(int) {}

    bool isStart = false;
    std::string LevelID;
    std::string Level_flower;
    std::string Level_stone;
    std::string flowerPrefabName;
    std::string stonePrefabName;
    std::vector<std::string> flowerPrefabNameArray;
    std::vector<std::string> stonePrefabNameArray;
    std::vector<Vec2> flower_CreatPosArray;
    std::vector<Vec2> stone_CreatPosArray;
    OrderedMap<int, int> pointInfoDic;
    int levelCountdownsTotalSecond = 0;
};
