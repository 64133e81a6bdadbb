/*
 * Builds a buff from a grant or from a save, turns it back into save data, and tells whether it
 * still holds. Values are percentages when granted but fractions from then on, in memory and in
 * the save alike.
 */
#include "game/economy/buffs/BuffImproveInfo.h"

#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/records/player/BuffRecords.h"

std::optional<BuffData> BuffData::GetBuffDataByID(BuffImproveID buffID) {
    // The table is built once, on the first call. A kind that is not listed yields nothing, and
    // its granted value is then kept undivided.
    static const BuffData kKinds[] = {
        {BuffImproveID::Dragon_Build_Speed, true, "Buff/BuildSpeed"},
        {BuffImproveID::Dragon_Move_Speed, true, "Buff/MoveSpeed"},
        {BuffImproveID::Dragon_Collection_Speed, true, "Buff/CollectSpeed"},
        {BuffImproveID::Dragon_Reduce_Sleep_Time, true, "Buff/RestSpeed"},
        {BuffImproveID::Dragon_Energe_Recovery, true, "Buff/EnergySpeed"},
        {BuffImproveID::Dragon_Storage_Capacity, true, "Buff/OtherSystem/GoldPass/WorkSpeed"},
    };
    for (const BuffData& kind : kKinds) {
        if (kind.id == buffID)
            return kind;
    }
    return std::nullopt;
}

BuffImproveInfo::BuffImproveInfo(BuffImproveID id, int value, BuffTimeTypeID timeType, int secondsFromNow,
                                 int numberOfTimes, bool increase, std::string source)
    : m_buffID(id),
      m_buffValue(static_cast<float>(value)),
      m_timeType(timeType),
      m_endTime(secondsFromNow),
      m_numberOfTimes(numberOfTimes),
      m_sourceName(std::move(source)),
      IsIncreate(increase) {
    // The value is already a float here, so a granted 20 becomes 0.2 instead of being cut to 0.
    if (const auto kind = BuffData::GetBuffDataByID(id); kind && kind->percentage)
        m_buffValue /= 100;
}

// The saved value is already a fraction and must not be divided again, or 0.2 would shrink to
// 0.002 after one load. A missing time becomes the zero time.
BuffImproveInfo::BuffImproveInfo(const SaveData_BuffImprove& data)
    : m_buffID(data.buffId),
      m_buffValue(data.buffValue),
      m_timeType(data.buffType),
      m_startTime(data.startTime ? TimeStamp(data.startTime) : TimeStamp::TimeZero()),
      m_endTime(data.endTime ? TimeStamp(data.endTime) : TimeStamp::TimeZero()),
      m_numberOfTimes(data.numberOfTimes),
      m_sourceName(data.sourceName) {}

Shared<SaveData_BuffImprove> BuffImproveInfo::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_BuffImprove>();
    data->buffId = m_buffID;
    data->buffValue = m_buffValue;
    data->buffType = m_timeType;
    data->startTime = MakeShared<SaveData_TimeStamp>(m_startTime.GetTime());
    data->endTime = MakeShared<SaveData_TimeStamp>(m_endTime.GetTime());
    data->numberOfTimes = m_numberOfTimes;
    data->sourceName = m_sourceName;
    return data;
}

// Only two types can run out: TimeEnd by its end time, and NumberOfTimes when its count reaches 0.
// A buff of another type holds until it is removed.
bool BuffImproveInfo::CheckTimeTypeAndOver() const {
    if (m_timeType == BuffTimeTypeID::TimeEnd)
        return m_endTime.Going();
    return m_timeType != BuffTimeTypeID::NumberOfTimes || m_numberOfTimes > 0;
}

float BuffImproveInfo::MaxValue() const {
    // This compares the order of the enum's values, so a kind placed between these two gets the
    // lower limit as well.
    const bool isSpeed =
        m_buffID >= BuffImproveID::Dragon_Build_Speed && m_buffID <= BuffImproveID::Dragon_Collection_Speed;
    return isSpeed ? 5 : 10;
}
