/*
 * Draws a guide's face on the HUD that reacts with expressions, sounds and two kinds of speech
 * bubble. CanSpeak gates them all: nothing new is shown while the object is inactive or in an
 * event area. An expression runs as a routine that puts the normal face back after a few seconds,
 * and isAnimating keeps a second from starting meanwhile. Each bubble, once shown, schedules its
 * own follow-up call.
 */
#include "game/goals/level/panels/ZoZizeHud.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/globals/Globals.h"

namespace {
// Seconds until a bubble's follow-up call, for the generic bubble as well as the goal one.
constexpr float K_GOAL_DURATION = 5;
constexpr RangeF kExpressionSeconds{2, 5};

// A face and its sounds. The table below is indexed by the numeric value of Expression, so its
// rows must stay in the enum's order and a new expression needs a new row.
struct GuideMood {
    const char* face;
    AudioClipList sounds;
};

// By expression.
constexpr GuideMood kGuideMoods[] = {{"emoji:🙂", {}},
                                     {"emoji:😊", {"SFX_ShortCelebration", 2}},
                                     {"emoji:🤩", {"SFX_SpecialSting", 2}},
                                     {"emoji:😟", {"SFX_DupeGlassCracks", 2}},
                                     {"emoji:😮", {"SFX_ElderStatueAppear", 2}},
                                     {"emoji:😍", {"SFX_MediumCelebration", 3}}};

const GuideMood& MoodOf(ZoZizeHud::Expression expression) {
    return Lists::At(kGuideMoods, static_cast<int>(expression));
}
} // namespace

REGISTER_PANEL("Kivo/ZoZizeHud", ZoZizeHud);

void ZoGoalSpeechBubble::SetInfo(const std::string&, int count) {
    // The picture comes from the current level's data, not from the first argument.
    icon->Show(PlayLevel::CurrentLevelData()->LevelCompletion_PrefabName);
    countLabel->SetText(ToText(count));
}

void ZoGenericSpeechBubble::SetInfo(const std::string& iconName, const std::string& text, const std::string& info) {
    iconSprite->picture = iconName;
    textLabel->SetText(text);
    infoLabel->SetText(info);
    // Hides the line when there is no info, and shows it again when a later call brings some.
    infoLabel->Object()->SetActive(!info.empty());
}

// Both bubbles start hidden at the same spot right of the face, with their pivots on the left so
// that longer content extends away from it.
void ZoZizeHud::Build(PanelBuilder<ZoZizeHud>& ui) {
    ui.Size(130, 130);
    ui->faceSprite = ui.Image("Face", MoodOf(Expression::Normal).face, 120).OnClick(&ZoZizeHud::OnTapZizeWorldMap);
    const auto goal =
        ui.Bubble("GoalBubble").AsRow().Pivot(Side::Left).At(80, 0).OnClick(&ZoZizeHud::OnTapGoalBubble).Hidden();
    ui->goalBubble = goal.Add<ZoGoalSpeechBubble>();
    ui->goalBubble->icon = GameUi::Icon(goal, "Icon", 96);
    ui->goalBubble->countLabel = goal.Label("Count");
    const auto note = ui.Bubble("GenericBubble").Pivot(Side::Left).At(80, 0).Hidden();
    ui->genericBubble = note.Add<ZoGenericSpeechBubble>();
    ui->genericBubble->iconSprite = note.Image("Icon", {}, 80);
    ui->genericBubble->textLabel = note.Label("Text");
    ui->genericBubble->infoLabel = note.Small("", "Info");
}

// PlayExpression clears isAnimating only at its end. If disabling cuts it short, the flag would
// stay set and SetExpression would refuse every later expression, so the face and flag are reset
// here.
void ZoZizeHud::OnDisable() {
    HideGenericBubble();
    Pull(Expression::Normal);
    isAnimating = false;
}

bool ZoZizeHud::CanSpeak() const {
    return Object()->IsActiveInHierarchy() && !PlayState::InAnEventArea();
}

// A prefab name without a definition shows no bubble at all.
void ZoZizeHud::ShowGoalBubble(const std::string& goalPrefabName, int count) {
    if (!CanSpeak() || !PrefabDB::PrefabDefinitionExists(goalPrefabName))
        return;
    SetActive(goalBubble, true);
    goalBubble->SetInfo(goalPrefabName, count);
    // The timer calls the same method as a tap on the bubble, so running out of time and tapping
    // have the same effect.
    goalBubble->After(K_GOAL_DURATION, Bind(this, &ZoZizeHud::OnTapGoalBubble));
}

void ZoZizeHud::ShowGenericBubble(const std::string& spriteName, const std::string& text, const std::string& info) {
    if (!CanSpeak())
        return;
    SetActive(genericBubble, true);
    genericBubble->SetInfo(spriteName, text, info);
    genericBubble->After(K_GOAL_DURATION, Bind(this, &ZoZizeHud::HideGenericBubble));
}

// A request made while another expression plays, or in the home camp, is dropped and not queued.
void ZoZizeHud::SetExpression(Expression expression) {
    if (CanSpeak() && !isAnimating && !PlayState::InHomeCampArea())
        StartRoutine(PlayExpression(expression));
}

// The roll comes first, so a successful one can still be refused by the conditions in the other
// overload.
void ZoZizeHud::SetExpression(Expression expression, float chance) {
    if (Globals::DecorChance(chance))
        SetExpression(expression);
}

void ZoZizeHud::PlayRandomSound(Expression expression) {
    AudioManager::Play(MoodOf(expression).sounds, BundlePlayTypeID::Random);
}

void ZoZizeHud::Pull(Expression expression) {
    faceSprite->picture = MoodOf(expression).face;
}

Routine ZoZizeHud::PlayExpression(Expression expression) {
    // Set before the wait and cleared after the face is back to normal; otherwise an overlapping
    // routine's reset could cut a newer expression short.
    isAnimating = true;
    Tween::PunchScale(faceSprite->Object(), "Bounce", 0.6f, 0.2f);
    PlayRandomSound(expression);
    Pull(expression);
    // Holds the face for a random time between 2 and 5 seconds.
    co_await Seconds(kExpressionSeconds.DecorRandom());
    Pull(Expression::Normal);
    isAnimating = false;
}
