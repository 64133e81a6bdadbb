/*
 * Counts progress on one level objective and carries it through to completion, HUD events and the
 * reward. Progress comes in through SatisfyOnce as single steps or through SetSatisfactionCount as
 * a measured total, and TryComplete then takes a fog path or a star path. The fog path informs the
 * fog area at once, while the star path waits until the goal slots show on the HUD. Both set
 * m_completed before they tell anyone, and that flag keeps a goal from completing twice.
 * Completion itself drops nothing: DropReward is a separate call.
 */
#include "game/goals/level/Goal.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/GameStatsService.h"
#include "game/core/services/ZoServices.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/PurpleStarManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// TryComplete_StarGoal and Skip set m_completed before they call this, so listeners find the goal
// already done.
void NoteStarEarned() {
    Goal::OnStarEarned.Raise();
    if (PlayState::InHomeCampArea())
        ZoServices::GetGameStatsService()->Update(GameStatsService::kHomeTotalStars,
                                                  PlayLevel::CurrentLevelData()->GoalsCompleteInAllChains());
}

// A prefab without a definition, such as an empty name, counts as no fallen star.
bool IsFallenStar(const std::string& prefabName) {
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(prefabName, definition) &&
           definition->HasCategory(CategoryID::NormalFallenStars);
}

} // namespace

// When the prefab has no definition, "{NAME}", "{PLURAL}" and "{Lvl}" stay in the text as they
// are, while "{#}" and "{DNW}" are still filled in.
std::string Goal::DoSubstitutions(const std::string& prefabName, std::string text, int count) {
    if (Shared<MatchObjectDefinition> target; MatchObjectDefinition::TryGetValue(prefabName, target)) {
        text = Text::Replace(text, "{NAME}", target->Name());
        if (Text::Contains(text, "{PLURAL}"))
            text = Text::Replace(text, "{PLURAL}", target->NamePlural());
        const std::string level = target->HasVisibleLevel() ? ToText(target->VisibleLevel) : "?";
        text = Text::Replace(text, "{Lvl}", ScriptLocalization::Get("Script/ObjectLevelLabel") + " " + level);
    }
    text = Text::Replace(text, "{#}", ToText(count));
    return Text::Replace(text, "{DNW}", ScriptLocalization::Get("Script/Goal_DoesNotWork"));
}

std::string Goal::Text() const {
    return m_locKey_text.empty() ? ""
                                 : DoSubstitutions(PrefabName, ScriptLocalization::Get(m_locKey_text), TimesToComplete);
}

std::string Goal::HelpText() const {
    return m_locKey_helpText.empty()
               ? ""
               : DoSubstitutions(PrefabName, ScriptLocalization::Get(m_locKey_helpText), TimesToComplete);
}

std::string Goal::ToString() const {
    return Format("Quest: Type={0} > {1} on level {2}", GoalType, Text(), LevelID);
}

// The default index of -1 lies outside the list and so means no override.
bool Goal::HasOverrideStar() const {
    return Lists::HasIndex(PrefabDB::kPrefabNames_FallenStars, OverrideStarRewardIndex);
}

Ref<Component_FogArea> Goal::FogArea() const {
    const auto board = Board::Instance();
    return IsFogGoal() && board && board->m_fogMap ? board->m_fogMap->GetFogArea(FogGroup) : nullptr;
}

// The slot is the goal's place among the active star goals. A goal outside that list is reported
// and gets 0, never a negative index.
int Goal::UIIndex() {
    const int index = Lists::IndexOf(GoalManager::StarGoals(), SharedFromThis());
    if (index < 0)
        GuiManager::ErrorMessage("Error trying to get Goal's UI Index. Current Level: " + PlayState::CurrentLevelID() +
                                 " Goal is in ActiveStarGoalsList: False");
    return std::max(index, 0);
}

void Goal::UpdateCountText() {
    m_countLabelText = Format("{0} / {1}", TimesDoneSoFar, TimesToComplete);
    if (const auto area = PlayState::InLevelOrHome() ? FogArea() : nullptr)
        area->UpdateCountText();
}

void Goal::Reset() {
    m_completed = false;
    EverViewed = false;
    TimesDoneSoFar = 0;
    UpdateCountText();
}

Shared<SaveData_Goal> Goal::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_Goal>();
    data->m_localID = LocalID;
    data->m_timesDoneSoFar = TimesDoneSoFar;
    data->m_completed = m_completed;
    data->m_everViewed = EverViewed;
    return data;
}

// Sets the fields directly and leaves TryComplete out, so loading a finished goal raises no
// completion event and earns no second star.
void Goal::InitFromSaveData(const Shared<SaveData_Goal>& data) {
    TimesDoneSoFar = data->m_timesDoneSoFar;
    m_completed = data->m_completed;
    EverViewed = data->m_everViewed;
    UpdateCountText();
}

// While completion is held back the count can run past the target, but the label stops there: with
// a target of 3, a fourth step makes TimesDoneSoFar 4 and leaves "3 / 3". TryComplete runs on each
// step, so a later one can finish a goal whose slots were hidden before.
void Goal::SatisfyOnce() {
    if (++TimesDoneSoFar <= TimesToComplete)
        UpdateCountText();
    TryComplete();
}

// A rise is capped at the target, a fall is taken as it is, and neither undoes completion. With a
// target of 5 and 3 done, a total of 8 stores 5 and tries to complete; a later total of 4 stores 4
// and leaves m_completed alone.
void Goal::SetSatisfactionCount(int count) {
    if (count == TimesDoneSoFar)
        return;
    const bool rose = count > TimesDoneSoFar;
    TimesDoneSoFar = rose ? std::min(count, TimesToComplete) : count;
    UpdateCountText();
    if (rose)
        TryComplete();
    else if (!m_completed && !IsFogGoal() && GoalManager::AreSlotsShown())
        GoalManager::SetGoalButtonState(UIIndex(), SharedFromThis());
}

void Goal::TryComplete() {
    if (m_completed)
        return;
    if (IsFogGoal())
        TryComplete_FogGoal();
    else if (GoalManager::AreSlotsShown())
        TryComplete_StarGoal();
}

void Goal::TryComplete_FogGoal() {
    if (TimesDoneSoFar < TimesToComplete)
        return;
    m_completed = true;
    if (const auto area = FogArea())
        area->GoalComplete();
    // The camp's star slots stay hidden until fog C is done. The refresh works only because
    // m_completed is already set, as it asks IsFogGoalComplete.
    if (FogGroup == FogGroupID::C && PlayState::InHomeCampArea())
        GoalManager::SetLevelGoalsTextAndState(GoalManager::StarGoals(), Level::LevelHomeID);
}

void Goal::TryComplete_StarGoal() {
    const int slot = UIIndex();
    if (!GoalManager::VerifyGoalIndex(slot))
        return;
    GoalManager::HudSlots::Get().ShowCount(
        slot, Format("{0} / {1}", std::min(TimesDoneSoFar, TimesToComplete), TimesToComplete));
    // Score goals pass false here, so their progress shows without the feedback.
    if (TimesDoneSoFar < TimesToComplete)
        return OnProgressed.Raise(slot, GoalType != GameActionTypeID::Score, SharedFromThis());
    m_completed = true;
    CompleteGoalInUI(1.5f);
    NoteStarEarned();
    if (PlayState::InAnEventArea())
        ZoAnalyticsHelper::SendEventQuestEvent(LocalID);
}

// Unlike the star path of TryComplete, this does not wait for the slots to show, and it announces
// the star only in the home camp.
void Goal::Skip() {
    if (std::exchange(m_completed, true))
        return;
    TimesDoneSoFar = TimesToComplete;
    UpdateCountText();
    CompleteGoalInUI(0);
    if (PlayState::InHomeCampArea())
        NoteStarEarned();
}

void Goal::CompleteGoalInUI(float delay) {
    if (const int slot = UIIndex(); GoalManager::VerifyGoalIndex(slot))
        OnCompletedInSlot.Raise(slot, SharedFromThis(), delay);
}

void Goal::Debug_TryCompleteGoalInUI() {
    constexpr float kDelay = 1.5f;
    const Shared<LevelData> data = PlayLevel::CurrentLevelData();
    // Checking the list first keeps UIIndex from falling back to slot 0, which belongs to another
    // goal.
    if (!data || !Lists::Contains(data->ActiveStarGoals, SharedFromThis()))
        return;
    CompleteGoalInUI(kDelay);
    NoteStarEarned();
}

std::string Goal::GetNormalRewardPrefab() const {
    return HasOverrideStar() ? PrefabDB::kPrefabNames_FallenStars[OverrideStarRewardIndex]
                             : PlayLevel::CurrentLevelData()->GoalRewardPrefab();
}

// The purple star depends on the level's own reward, not on the goal's override. Once created, it
// takes the place of a normal reward that is a fallen star, while a reward of another kind drops
// beside it. If it could not be created, the normal reward drops as usual.
void Goal::DropReward() {
    Ref<DrawnObject> purpleStar;
    if (IsFallenStar(PlayLevel::CurrentLevelData()->GoalRewardPrefab()) && PurpleStarManager::CanCreatePurpleStar())
        purpleStar = DrawnObject::CreateInFreeCell(PrefabDB::kPrefabName_PurpleStar, "ParticleRoot_EarthImpact");
    if (purpleStar)
        AudioManager::PlayAt(AudioManager::SFX_StarImpact, purpleStar->Object());

    const std::string name = GetNormalRewardPrefab();
    if (name.empty() || (purpleStar && IsFallenStar(name)))
        return;
    const auto definition = MatchObjectDefinition::GetDefinition(name);
    // Only a reward that needs a cell can be crowded out; it then appears at the screen's centre
    // and swoops to a free cell.
    const bool crowded = definition->RequiresCellPlacement && Board::Instance()->BoardTooFullFor(definition);
    const auto reward =
        crowded ? DrawnObject::CreateAtPointAndSwoopToFreeCell(name, Globals::GetScreenCenter_WorldSpace().XY())
                : DrawnObject::CreateInFreeCell(name);
    if (!reward)
        return;
    reward->AttachParticles("ParticleRoot_ShopBuyImpact", 1.5f, 0.1f, 0.1f);
    AudioManager::PlayAt(AudioManager::SFX_StarImpact, reward->Object());
}
