/*
 * Runs the healing of dead cells and objects. Hits lower m_HP_Target at once, while Update slides
 * m_HP down to it, repaints, runs the meter and flash, and revives at 0. Healing past 0 gathers in
 * m_HPOverheal and turns into new life particles. Update disables the component when nothing is
 * pending, so a method that gives it work must enable it again. The static table of levels has to
 * be filled before a component is initialized.
 */
#include "game/world/land/Component_FilledWithDeath.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/level/Level.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/GVUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/HudCover.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float k_flashStepSeconds = 0.25f;
constexpr float k_spillIntervalSeconds = 1;
constexpr float k_healMeterHeight = 0.3f;
constexpr float k_shortestHealBar = 330;
constexpr float k_longestHealBar = 430;
constexpr float k_immunePopupHeight = 0.4f;
constexpr float k_crustAlphaInFlash = 0.35f;
constexpr float k_dynamicParticleBaseScale = 3.5f;

} // namespace

void Component_FilledWithDeath::AddDeadLevel(int deadLevelValue, int deadHP, float deadSaturation, float deadBrightness,
                                             int revivalScore) {
    const auto level = MakeShared<::DeadLevel>(deadLevelValue, deadHP, deadSaturation, deadBrightness, revivalScore);
    DeadLevels.Set(deadLevelValue, level);
    // The map serves lookups by number. This list has to be filled in rising order, because
    // UpdateHP walks it and ShowLevel takes its front as the reference brightness.
    LowToHighDeadLevels.push_back(level);
}

void Component_FilledWithDeath::OnDestroy() {
    DrawnObject::ShowDeadMayHaveChanged();
}

Component_FilledWithDeath::~Component_FilledWithDeath() {
    DrawnObject::ShowDeadMayHaveChanged();
}

Shared<DeadLevel> Component_FilledWithDeath::FindDeadLevel(int level) {
    return DeadLevels.Get(level);
}

void Component_FilledWithDeath::SetSpriteDeath(Ref<SpriteRenderer> renderer, const Shared<::DeadLevel>& level) {
    level->ApplyTo(renderer);
}

void Component_FilledWithDeath::DropHitParticles(Vec3 position, int itemLevel) {
    const auto effect = Globals::CreateFromPrefabAt("ParticleRoot_LifeParticleHit", position);
    if (const auto emitter = effect ? effect->GetComponentInChildren<ParticleEmitter>() : nullptr) {
        // Level 1 leaves the effect as authored; level 8 multiplies the rate by 15 and adds 14 to
        // the burst.
        emitter->settings.rate *= 2 * itemLevel - 1;
        emitter->settings.burst += 2 * (itemLevel - 1);
    }
}

void Component_FilledWithDeath::ReportIfGemChestFreed(Ref<DrawnObject> object) {
    // The object may be null, as ReturnToLife passes on whatever GetComponent finds.
    if (object && GVUtils::IsGemLockedChest(object))
        ZoAnalyticsHelper::SendChestEvent("get", PlayState::CurrentLevelID(), object->Definition, object->GUID());
}

void Component_FilledWithDeath::InitDeadLevel(int level, Ref<SceneObject> root, bool giveRevivalScore) {
    // A second set-up would refill half-healed land. Loading from a save sets the flag too, so
    // saved HP isn't overwritten here.
    if (m_InitDeadLevelFlag)
        return;
    const auto deadLevel = FindDeadLevel(level);
    // The fallback of 1 HP never takes effect for an unknown level, because Initialize rejects
    // that level first.
    const float hp = deadLevel ? deadLevel->HP : 1;
    Initialize(level, root, hp, hp, deadLevel && giveRevivalScore ? deadLevel->RevivalScore : 0, 1);
}

void Component_FilledWithDeath::InitFromSave(const Shared<SaveData_DeathComponent>& record, Ref<SceneObject> root) {
    // HP starts from the saved target, so healing that was still sliding at the time of the save
    // counts as done.
    Initialize(record->m_deadLevel, root, record->m_HP_Target, record->m_maxHP, record->m_revivalPoints,
               record->m_revivalPointsMultiplier);
}

void Component_FilledWithDeath::Initialize(int level, Ref<SceneObject> root, float startingHP, float maxHP,
                                           int revivalPoints, float revivalPointsMult) {
    if (!DeadLevels.ContainsKey(level)) {
        GuiManager::ErrorMessage("DeadLevels dictionary doesn't yet have any notion of a dead level value of " +
                                 ToText(level));
        return;
    }
    m_root = root;
    m_deadLevel = FindDeadLevel(level);
    m_maxHP = maxHP;
    m_HP = m_HP_Target = startingHP;
    m_revivalPoints = revivalPoints;
    m_revivalPointsMultiplier = revivalPointsMult;
    m_startingDeadLevel = level;
    // The first Update repaints this level once and steps past it, which is what lets the
    // component come to rest.
    m_currentFlashDeadLevel = level;
    m_InitDeadLevelFlag = true;
    // IsImmune reads m_startingDeadLevel, so this test must follow its assignment.
    if (crust && IsImmune())
        crust->picture = "Ground_Dead_Immune";
    UpdateRendererSetAndAlignVisuals();
}

Shared<SaveData_DeathComponent> Component_FilledWithDeath::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_DeathComponent>();
    record->m_deadLevel = m_deadLevel->Level;
    // The fraction is cut off: 0.6 HP is written as 0, and DeadEnoughToSave makes the same cut.
    record->m_HP_Target = int(m_HP_Target);
    record->m_maxHP = int(m_maxHP);
    record->m_revivalPoints = m_revivalPoints;
    record->m_revivalPointsMultiplier = m_revivalPointsMultiplier;
    return record;
}

void Component_FilledWithDeath::UpdateRendererSetAndAlignVisuals() {
    if (!m_root)
        return;
    m_spriteRenderers = m_root->GetComponentsInChildren<SpriteRenderer>(true);
    // ShowLevel treats the crust on its own, so it must not be drained with the rest.
    Lists::Remove(m_spriteRenderers, crust);
    ShowLevel(m_deadLevel);
}

// No level is the living look.
void Component_FilledWithDeath::ShowLevel(const Shared<::DeadLevel>& level) {
    for (const Ref<SpriteRenderer>& renderer : m_spriteRenderers) {
        if (level)
            level->ApplyTo(renderer);
        else
            ::DeadLevel::RestoreLivingLook(renderer);
    }
    if (crust) {
        crust->SetAlpha(level ? 1 : k_crustAlphaInFlash);
        // Shading is relative to the first level, which gets 1. If that had brightness 0.8 and
        // this one 0.4, the crust would get 0.5.
        crust->SetShading(&Shading::value,
                          level ? level->DeadBrightness / LowToHighDeadLevels.front()->DeadBrightness : 1);
    }
}

void Component_FilledWithDeath::RemoveDeathSpriteRenderer(Ref<SpriteRenderer> renderer) {
    // Only a sprite from this component's own list is restored; others keep their look.
    if (renderer && Lists::Remove(m_spriteRenderers, renderer))
        ::DeadLevel::RestoreLivingLook(renderer);
}

void Component_FilledWithDeath::OnRecycle() {
    for (const Ref<SpriteRenderer>& renderer : m_spriteRenderers)
        ::DeadLevel::RestoreLivingLook(renderer);
    TryDestroyMeter();
}

void Component_FilledWithDeath::HitByLifeParticle(float strength, int particleItemLevel) {
    m_HP_Target -= strength;
    if (m_HP_Target < 1)
        ++LevelUtils::levelStats.noOfTilesHealedByHearts;
    if (m_HP_Target < 0) {
        // The target is negative here, so subtracting it adds the surplus: a hit of 5 on 3 HP
        // leaves -2 and adds 2 to the overheal.
        m_HPOverheal -= m_HP_Target;
        m_HP_Target = 0;
    }
    // A hit on land already at 0 starts no new healing, but Update must still run to spill the
    // overheal.
    SetEnabled(true);
    if (m_HP_Target != m_HP)
        BeginHealing(particleItemLevel, true);
}

void Component_FilledWithDeath::HitByInfiniteHeal() {
    // Unlike a particle hit, this adds no overheal.
    m_HP_Target = 0;
    if (m_HP != 0)
        BeginHealing(k_fullHealItemLevel, !IsImmune());
}

void Component_FilledWithDeath::BeginHealing(int particleItemLevel, bool showMeter) {
    // The gap closes in 0.75 seconds whatever its size: 30 HP falls at 40 per second. A new hit
    // recomputes the rate from the HP now shown.
    m_HP_DeltaPerSec = (m_HP - m_HP_Target) / k_secondsForHPChange;
    if (showMeter)
        TryShowMeter();
    Flash();
    DropHitParticles(Object()->Position(), particleItemLevel);
}

void Component_FilledWithDeath::InstantHeal(float pointsMultiplier) {
    // With both at 0 there is no slide, so the next Update revives unless a meter is up; then the
    // timeout has to remove it first.
    m_HP_Target = m_HP = 0;
    m_revivalPointsMultiplier = pointsMultiplier;
    StartMeterTimeout(k_METER_TIMEOUT_HEAL_SEQUENCE);
}

void Component_FilledWithDeath::Flash() {
    m_currentFlashDeadLevel = 0;
    m_flashSecondsLeft = 0;
    SetEnabled(true);
}

void Component_FilledWithDeath::Update() {
    if (Destroyed)
        return;
    // The order matters: UpdateHP may change the level that UpdateFlash reads, and UpdateLife
    // waits for a meter that UpdateMeter may just have removed.
    UpdateHP();
    UpdateMeter();
    UpdateFlash();
    UpdateLife();
    // A camp holds hundreds of these, and nearly all of them only wait.
    if (!Destroyed && IsAtRest())
        SetEnabled(false);
}

bool Component_FilledWithDeath::IsAtRest() const {
    // At 0 HP it doesn't rest, since UpdateLife still has to revive it.
    return m_HP > 0 && m_HP == m_HP_Target && !isShowingInfoPopup() && m_currentFlashDeadLevel > m_deadLevel->Level;
}

void Component_FilledWithDeath::UpdateHP() {
    if (m_HP <= m_HP_Target)
        return;
    // Clamping lands exactly on the target, which the equality tests here and in UpdateLife depend
    // on.
    m_HP = std::max(m_HP - m_HP_DeltaPerSec * Time::Delta(), m_HP_Target);
    if (m_HP == m_HP_Target)
        StartMeterTimeout(k_METER_TIMEOUT_HEAL_SEQUENCE);
    const Shared<::DeadLevel> before = m_deadLevel;
    // The last match wins, hence the rising order. With levels of 10, 20 and 40 HP, 25 HP left
    // gives the 20 level; at 10 or less nothing matches and the level stays.
    for (const auto& level : LowToHighDeadLevels)
        if (level->HP < m_HP)
            m_deadLevel = level;
    // The level that the healing has reached is saved with the land.
    if (m_deadLevel != before)
        SaveSet::Request();
}

void Component_FilledWithDeath::UpdateMeter() {
    // With no timeout set the meter stays up, until the end of a heal or a tap starts one.
    if (m_meterSecondsLeft && (*m_meterSecondsLeft -= Time::Delta()) <= 0)
        TryDestroyMeter();
    if (!m_meter)
        return;
    // The bar shows the healed share: 30 of 40 HP left fills a quarter and reads 10/40.
    m_meter->SetFill(1 - m_HP / m_maxHP);
    if (m_meter->OptionalLabel)
        m_meter->OptionalLabel->SetText(Format("{0} {1}/{2}", ScriptLocalization::Get("Script/HealingLandLabel"),
                                               std::max(0, int(m_maxHP - m_HP)), int(m_maxHP)));
}

void Component_FilledWithDeath::UpdateFlash() {
    if (!m_deadLevel) {
        GuiManager::ErrorMessage("m_deadLevel is null in Component_FilledWithDeath::UpdateFlash(). This should never "
                                 "be possible. It's attached to: " +
                                 ObjectName());
        return;
    }
    if (m_currentFlashDeadLevel > m_deadLevel->Level)
        return;
    if (m_flashSecondsLeft <= 0) {
        // For a level of 3 this shows 0, 1, 2 and 3, a quarter second apart, and leaves the
        // counter at 4, which ends the flash.
        ShowLevel(FindDeadLevel(m_currentFlashDeadLevel++));
        m_flashSecondsLeft = k_flashStepSeconds;
    }
    m_flashSecondsLeft -= Time::Delta();
}

void Component_FilledWithDeath::UpdateLife() {
    // Revival waits for the meter to go, so the player gets to see it full.
    if (m_HP == 0 && !isShowingInfoPopup()) {
        ReturnToLife();
    } else if ((m_spillSecondsLeft -= Time::Delta()) <= 0) {
        m_spillSecondsLeft = k_spillIntervalSeconds;
        CreateLifeParticlesIfOverhealed();
    }
}

void Component_FilledWithDeath::TryShowMeterFromPlayerTouch() {
    if (!IsImmune()) {
        TryShowMeter();
        // Must follow TryShowMeter, which clears any timeout.
        StartMeterTimeout(k_METER_TIMEOUT_TAPPED_BY_PLAYER);
        return;
    }
    TryDestroyMeter();
    // This is called in every frame of a touch.
    if (!m_immunePopup)
        m_immunePopup = CreateImmuneText("Kivo/InWorld/WorldUI_ImmuneLand_Popup", k_immunePopupHeight);
}

void Component_FilledWithDeath::TryShowMeter() {
    // Done even when a meter is already up, so an old timeout can't remove it in the middle of a
    // new heal.
    m_meterSecondsLeft.reset();
    if (isShowingInfoPopup())
        return;
    if (IsImmune()) {
        m_immuneText = CreateImmuneText("Kivo/InWorld/WorldUI_ImmuneLand", 0);
        return;
    }
    // Without a meter nothing delays the revival once HP reaches 0.
    if (!HudCover::Get().AreaStands())
        return;
    m_meter = Object()->AddComponent<Component_ProgressMeter>();
    m_meter->Init(Object(), "Kivo/InWorld/WorldUI_Slider_HealLand", k_healMeterHeight, true);
    m_meter->KeepClearOfTheHud();
    // The bar grows with the starting level: halfway to s_MaxDeadLevel gives 380.
    m_meter->SetBarWidth(
        Math::Lerp(k_shortestHealBar, k_longestHealBar, float(m_startingDeadLevel) / ::DeadLevel::s_MaxDeadLevel));
    // Fills the bar at once instead of leaving it unset until the next Update.
    UpdateMeter();
}

void Component_FilledWithDeath::StartMeterTimeout(float seconds) {
    m_meterSecondsLeft = seconds;
    // Only Update counts the time down, so a resting component has to be woken.
    SetEnabled(true);
}

void Component_FilledWithDeath::TryDestroyMeter() {
    if (m_meter)
        std::exchange(m_meter, {})->DetachProgressBar();
    // The note from a tap, m_immunePopup, isn't touched here and doesn't count in
    // isShowingInfoPopup, so it never delays revival.
    Destroy(std::exchange(m_immuneText, {}));
    m_meterSecondsLeft.reset();
}

Ref<SceneObject> Component_FilledWithDeath::CreateImmuneText(const std::string& templateKey, float extraHeight) const {
    return Board::ShowNoteAt(templateKey,
                             {Object()->Position().x, Globals::GetTotalBounds(Object()).Max().y + extraHeight});
}

void Component_FilledWithDeath::ReturnToLife() {
    if (Destroyed)
        return;
    const Ref<DrawnObject> object = GetComponent<DrawnObject>();
    OnRecycle();
    PayRevivalPoints();
    ReportIfGemChestFreed(object);
    Globals::CreateFromPrefabAt("ParticleRoot_TileRestored", Object()->Position());
    // The last chance to spill, as the component is destroyed next.
    CreateLifeParticlesIfOverhealed();
    Destroy(Ref<Component>(this));
    // Set before the event, so a handler that calls RemoveAllDeathComponents can't pay the points
    // twice.
    Destroyed = true;
    Event_OnRevived.Raise();
    if (object)
        ItemDiscoveries::TryItemDiscovered(object);
}

void Component_FilledWithDeath::PayRevivalPoints() const {
    // The product is cut to a whole number: 5 points at 1.5 pay 7.
    const int points = int(m_revivalPointsMultiplier * m_revivalPoints);
    const Shared<Level> level = DrawnObject::CurrentLevel();
    if (points <= 0 || !level)
        return;
    level->UpdatePointsCount(points);
    if (!Globals::InALeagueEventLevel())
        FloatingText::CreateDeathHealedPointsText(points, FloatingTextManager::PointsAmountNames.front(),
                                                  Object()->Position());
}

void Component_FilledWithDeath::CreateLifeParticlesIfOverhealed() {
    const Ref<Board> board = Board::Instance();
    if (m_HPOverheal <= 0 || !board || Scenes::ActiveName() == "Scene_Loading")
        return;
    // Outside a level nothing spills while the board still has dead cells.
    if (PlayState::GameState != GameStateID::InLevel && board->HasDeadCells())
        return;
    const Vec2 here = Object()->Position().XY();
    const int flying = Lists::Count(DrawnObject::CategoryObjects.Get(CategoryID::LifeParticles));
    // With 30 particles flying the budget starts at 10 and the loop makes at most 9, which keeps
    // the last slot for the remainder below. From 39 on, the whole overheal goes into that one.
    for (int budget = k_maxLifeParticlesBeforeDynamicParticle - flying; budget > 1; --budget) {
        const auto particle = LargestParticleWithinOverheal();
        // An overheal too small for the weakest particle stays in m_HPOverheal.
        if (!particle)
            return;
        particle->CreateInstance()->SetRootPosition(here);
        m_HPOverheal -= particle->Strength;
    }
    if (m_HPOverheal <= 0)
        return;
    const Ref<DrawnObject> remainder =
        MatchObjectDefinition::GetDefinition(PrefabDB::kPrefabName_DynamicLifeParticle)->CreateInstance();
    remainder->SetStrength(m_HPOverheal);
    remainder->SetRootPosition(here);
    // The logarithm keeps huge particles in bounds: 100 gives a scale of 5.5 and 1000 only 6.5.
    remainder->ScaleRestingScale(std::log10(m_HPOverheal) + k_dynamicParticleBaseScale);
    m_HPOverheal = 0;
}

Shared<MatchObjectDefinition> Component_FilledWithDeath::LargestParticleWithinOverheal() const {
    Shared<MatchObjectDefinition> largest;
    for (const std::string& name : PrefabDB::kPrefabNames_LifeParticles) {
        const auto particle = MatchObjectDefinition::GetDefinition(name);
        // Stopping at the first particle that is too strong needs the names in rising order of
        // strength. If even the first is too strong, the result is null.
        if (particle->Strength > m_HPOverheal)
            break;
        largest = particle;
    }
    return largest;
}

namespace {

std::optional<SaveData_DeathComponent::DeadLevelPoints> DeadLevelPointsOf(int level) {
    const Shared<DeadLevel> deadLevel = Component_FilledWithDeath::DeadLevels.Get(level);
    if (!deadLevel)
        return std::nullopt;
    return SaveData_DeathComponent::DeadLevelPoints{deadLevel->HP, deadLevel->RevivalScore};
}

// Runs during static initialization; the comma expression gives the call a value to store. It
// passes the function rather than the table, so levels added later are found too.
[[maybe_unused]] const bool kDeadLevelsGiven = (SaveData_DeathComponent::SetDeadLevels(&DeadLevelPointsOf), true);

} // namespace
