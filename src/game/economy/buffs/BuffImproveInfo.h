#pragma once

#include "game/core/data/BuffIds.h"
#include "game/core/time/TimeStamp.h"

class SaveData_BuffImprove;

// What is fixed about a kind of buff.
struct BuffData {
    static std::optional<BuffData> GetBuffDataByID(BuffImproveID buffID);

    BuffImproveID id;
    bool percentage; // Granted values are divided by 100.
    std::string key_name;
};

// A buff as a reward configures it.
struct BuffItem {
    BuffImproveID buffId = BuffImproveID::None;
    int buffValue = 0; // Percent.
    bool IsIncrease = false;
};

// One granted buff.
class BuffImproveInfo {
public:
    static constexpr const char* BUFF_SOURCE_BATTLEPASS = kBuffSourceBattlePass;

    BuffImproveInfo(BuffImproveID id, int value, BuffTimeTypeID timeType, int secondsFromNow, int numberOfTimes = 0,
                    bool increase = false, std::string source = BUFF_SOURCE_BATTLEPASS);
    explicit BuffImproveInfo(const SaveData_BuffImprove& data);

    Shared<SaveData_BuffImprove> GetSaveDataObject() const;
    // True while the buff still holds.
    bool CheckTimeTypeAndOver() const;
    bool IsInValid() const { return CheckTimeTypeAndOver(); }
    bool IsSingleBuff() const { return m_buffID == BuffImproveID::Dragon_Reduce_Sleep_Time; }
    // The sum of the kind stays below this.
    float MaxValue() const;

    BuffImproveID m_buffID;
    float m_buffValue; // A fraction: 0.2 is 20 percent.
    BuffTimeTypeID m_timeType;
    TimeStamp m_startTime;
    TimeStamp m_endTime;
    int m_numberOfTimes;
    std::string m_sourceName;
    bool IsIncreate = false; // Replaces a weaker buff of its kind instead of adding to it.
};
