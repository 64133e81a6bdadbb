/*
 * Tracks progress on one of the day's goals and turns it into a saved record and back. The goal's
 * count, type, target and reward come from its definition, which is given on construction, read
 * from the record or looked up by GoalID on first use. WriteStream and ReadStream must handle the
 * same fields in the same order.
 */
#include "game/goals/daily/DailyGoals.h"

#include "game/economy/rewards/RewardItem.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"

namespace {
// From this format on, a record carries its definition.
constexpr uint8_t kGoalRecordFormat = 2;
} // namespace

DailyGoals::DailyGoals(const Shared<DailyGoalDefinition>& definition) : GoalID(definition->GoalID), m_def(definition) {}

Shared<DailyGoalDefinition> DailyGoals::GoalDefinition() {
    // A failed search leaves m_def null and is tried again on the next call. The getters below
    // that read a field directly need a goal whose definition can be found.
    if (!m_def)
        DailyGoalDefinition::TryGetDefinition(GoalID, m_def);
    return m_def;
}

int DailyGoals::TimesToComplete() {
    return GoalDefinition()->Count;
}

GameActionTypeID DailyGoals::GoalType() {
    return GoalDefinition()->ObjectiveType;
}

std::string DailyGoals::TargetName() {
    return GoalDefinition()->ObjectTargetPrefabName;
}

CategoryID DailyGoals::TargetCategory() {
    return GoalDefinition()->ObjectTargetCategory;
}

bool DailyGoals::HasReward() {
    return GoalDefinition() && GoalDefinition()->Reward1;
}

void DailyGoals::SatisfyValue(int amount) {
    // Progress stops at the goal's count: at 3 of 5, an amount of 4 adds min(4, 2) = 2. If
    // progress is already above the count, the difference is negative and brings it back down to
    // it.
    TimesDoneSoFar += std::min(amount, TimesToComplete() - TimesDoneSoFar);
}

void DailyGoals::WriteStream(ZoBinaryWriter& writer) {
    const bool defined = static_cast<bool>(GoalDefinition());
    // Without a definition, the defaults are written in its place, so each record has the same
    // number of fields and the reader stays in step.
    const DailyGoalDefinition definition = defined ? *m_def : DailyGoalDefinition();
    writer.Write(kGoalRecordFormat);
    writer.Write(GoalID);
    writer.Write(TimesDoneSoFar);
    writer.Write(m_received);
    writer.Write(defined ? EnumName(definition.ObjectiveType) : "");
    writer.Write(definition.ObjectTargetPrefabName);
    writer.Write(defined ? EnumName(definition.ObjectTargetCategory) : "");
    writer.Write(definition.Count);
    writer.Write(definition.Reward1 ? definition.Reward1->prefabName : "");
    writer.Write(definition.Reward1 ? definition.Reward1->num : 0);
    writer.Write(definition.KeyDec);
    writer.Write(definition.IconPrefab);
    // The group is stored as a number, unlike the other two enums, which are stored by name, so
    // its values must not change.
    writer.Write(static_cast<int>(definition.Group));
}

void DailyGoals::ReadStream(ZoBinaryReader& reader) {
    const auto format = reader.Read<uint8_t>();
    if (format == 0)
        return;
    GoalID = reader.Read<std::string>();
    TimesDoneSoFar = reader.Read<int>();
    m_received = reader.Read<bool>();
    // An older record ends here. Its definition is looked up later by GoalID, which works only for
    // goals in the table.
    if (format < kGoalRecordFormat)
        return;
    m_def = MakeShared<DailyGoalDefinition>();
    m_def->GoalID = GoalID;
    m_def->ObjectiveType = EnumParse<GameActionTypeID>(reader.Read<std::string>()).value_or(GameActionTypeID::None);
    m_def->ObjectTargetPrefabName = reader.Read<std::string>();
    m_def->ObjectTargetCategory = EnumParse<CategoryID>(reader.Read<std::string>()).value_or(CategoryID::NONE);
    m_def->Count = reader.Read<int>();
    const auto rewardName = reader.Read<std::string>();
    // The count is read even when the name is empty, because WriteStream writes a 0 there and the
    // next field follows it.
    const int rewardCount = reader.Read<int>();
    if (!rewardName.empty())
        m_def->Reward1 = MakeShared<RewardItem>(rewardName, rewardCount, "dailygoals");
    m_def->KeyDec = reader.Read<std::string>();
    m_def->IconPrefab = reader.Read<std::string>();
    m_def->Group = static_cast<DailyGoalGroupID>(reader.Read<int>());
    IsGetDefFromData = true;
}
