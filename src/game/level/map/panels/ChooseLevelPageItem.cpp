/*
 * Builds one level button of the map and sets what it shows. Build creates all the parts once and
 * keeps references to them; the Set methods then switch, repaint or tween those parts, so they
 * need Build to have run. SetLevel is the main entry: it stores the level, then hands over to
 * SetStar, SetLevelBtnBG and SetInLevelLabel. The portrait is handled apart from that by
 * SetAvatar, and a click opens the info dialog for the stored level.
 */
#include "game/level/map/panels/ChooseLevelPageItem.h"

#include "game/goals/tutorial/UI_TutorManager.h"

#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/globals/Globals.h"

// A level's button that the tutorial lights keeps its level on the copy.
AT_START_UP((UI_TutorManager::OnPartCopied.Add([](Ref<SceneObject> source, Ref<SceneObject> copy) {
    // ClickLevelBtn reads no other member, so the level alone is enough for it to work on the
    // copy. Parts without this component are passed over.
    if (const auto level = source->GetComponent<ChooseLevelPageItem>())
        copy->AddComponent<ChooseLevelPageItem>()->SetLevelDataForTutor(level->LevelData);
}),
             true));

namespace {
// SetAvatar moves the portrait between these two heights: 128 when shown, 20 and shrunk to nothing
// when folded away.
constexpr float kPortraitHeight = 128;
constexpr float kPortraitFoldedHeight = 20;
constexpr float kLevelButtonSize = 150;
} // namespace

void ChooseLevelPageItem::Build(PanelBuilder<ChooseLevelPageItem>& ui) {
    ui.Size(kLevelButtonSize, kLevelButtonSize);
    const UiNode main = ui.Layer("Main");
    ui->mainContainer = main;
    main.Image("Islet", "Level_Islet").At(0, -62);
    // Lies beside the Level layer, not in it, so that SetLevelBtnBG can show one while the other
    // is hidden.
    ui->levelBG = main.Image("Empty", "LevelButton_Empty", 110);

    const UiNode face = main.Layer("Level").OnClick(&ChooseLevelPageItem::ClickLevelBtn);
    // The pop in SetLevelBtnBG scales this whole layer, so face, numbers and stars grow together
    // while islet and portrait keep their size.
    ui->scaleContainer = face;
    ui->m_face = face.Image("Face", "LevelButton_New", kLevelButtonSize);
    ui->levelLabel = face.Number("Number").FontSize(60).At(0, 10);
    ui->inLevelLabel = face.Number("InProgress").Term("Script/Level_InProgressLabel").FontSize(26).At(0, -112);
    const UiNode stars = face.Row("Stars").Gap(-6).At(0, -66);
    ui->starContainer = stars;
    for (Ref<Image>& star : ui->m_stars)
        star = stars.Image("Star", "Icon_StarEmpty", 54);

    const UiNode portrait = main.Box("Portrait", 104, 104).At(0, kPortraitHeight).Hidden();
    ui->avatarContainer = portrait;
    portrait.Image("Pointer", "Arrow_Down", 70).At(0, -44);
    portrait.Image("Plate", "Theme_Round", 104);
    ui->avatarTexture = portrait.Image("Picture", {}, 78).At(0, 3);
    ui->avatarTexture->round = true;

    // Hangs on the button's root because SetIsCommingSoon hides Main, and with it all that Main
    // holds, when this pill shows.
    const UiNode soon = ui.Pill("ComingSoon").Hidden();
    soon.Number("Text").Term("Script/Level_ComingSoon");
    ui->comingSoonContainer = soon;
}

// The level is stored before anything else, since SetInLevelLabel reads it through the member. A
// hidden button returns early and keeps its old texts, which go unseen with the face.
void ChooseLevelPageItem::SetLevel(bool isShow, const Shared<::LevelData>& levelData, int displayStars, bool useTween) {
    LevelData = levelData;
    if (!isShow) {
        SetLevelBtnBG(false, false, false, false);
        return;
    }
    scaleContainer->Object()->SetName(Concat("Level", levelData->LevelIndex));
    levelLabel->SetText(ToText(levelData->LevelIndex));
    // Whether the row shows depends on the level's own stars, but how many are filled depends on
    // displayStars. A level with 2 stars and displayStars 0 shows three empty ones, ready for
    // SetStar to fill.
    SetStar(LevelManager::GetDisplayStarsNum(levelData) > 0, displayStars, false);
    SetLevelBtnBG(true, levelData->IsChallenge, levelData->EverCompleted(), useTween);
    SetInLevelLabel(levelData->LevelID);
}

void ChooseLevelPageItem::SetLevelBtnBG(bool isShow, bool isChallenge, bool isCompleted, bool useTween) {
    constexpr float kPopSeconds = 0.6f;
    const Ref<SceneObject> face = scaleContainer->Object();
    SetActive(levelBG, !isShow);
    face->SetActive(isShow);
    // A pop still running would go on changing the scale set below, so it is stopped first.
    Tweens::Stop(face);
    face->SetLocalScale(useTween ? 0.5f : 1.f);
    if (useTween)
        Tweens::ScaleTo(face, 1.f, kPopSeconds).SetEase(Ease::OutElastic).SetName("ShowBtnBg");
    // Challenge comes before completed: a challenge level that has been won keeps the challenge
    // face.
    m_face->picture = isChallenge ? "LevelButton_Challenge" : isCompleted ? "LevelButton_Won" : "LevelButton_New";
    levelLabel->style.outline = isChallenge ? redEffect : blueEffect;
}

void ChooseLevelPageItem::SetStar(bool show, int starCount, bool useTween) {
    starContainer->SetActive(show);
    for (int i = 0; i < Lists::Count(m_stars); ++i)
        m_stars[i]->picture = i < starCount ? "Icon_Star" : "Icon_StarEmpty";
    // Only the last filled star is animated. With starCount 2, stars 0 and 1 are filled and star 1
    // gets the effect; a count of 0 or above 3 animates nothing and so never indexes outside the
    // array.
    if (show && useTween && starCount >= 1 && starCount <= Lists::Count(m_stars))
        SetTween(starCount, m_stars[starCount - 1]);
}

// `index` is the star count from 1, not the array position; it picks the sound.
void ChooseLevelPageItem::SetTween(int index, Ref<Widget> overUI) {
    Globals::CreateParticlesOverUI("ParticleRoot_LevelStar", overUI);
    Tweens::PunchScale(overUI->Object(), {0.8f, 0.8f, 0}, 0.5f);
    AudioManager::Play(index == 3   ? AudioManager::SFX_StarAppearsOnWinScreen_Star3
                       : index == 2 ? AudioManager::SFX_StarAppearsOnWinScreen_Star2
                                    : AudioManager::SFX_StarAppearsOnWinScreen_Star1);
}

void ChooseLevelPageItem::SetInLevelLabel(const std::string& levelID) {
    SetActive(inLevelLabel, Level::LevelSaveFileExists(levelID) && !LevelData->IsDeleteCurrentLevel);
}

void ChooseLevelPageItem::SetIsCommingSoon(bool isComming) {
    mainContainer->SetActive(!isComming);
    comingSoonContainer->SetActive(isComming);
}

// Both ways end in the same `settle` step, at once or when the move is over, so the final place,
// scale and visibility do not depend on useTween.
void ChooseLevelPageItem::SetAvatar(bool isCurrentAvator, bool useTween) {
    constexpr float kMoveSeconds = 0.3f;
    // Bobbing moves the portrait by an offset and would pull against the move below. Stopping it
    // can leave the portrait up to 16 too high, which the absolute `place` corrects.
    StopAvatarBobbing();
    if (const auto profile = CommonUISystem::Instance()->profileCom)
        avatarTexture->picture = profile->picture;

    const Vec3 place(0, isCurrentAvator ? kPortraitHeight : kPortraitFoldedHeight, 0);
    const auto settle = [this, isCurrentAvator, place] {
        avatarContainer->SetActive(isCurrentAvator);
        avatarContainer->SetLocalPosition(place);
        avatarContainer->SetLocalScale(isCurrentAvator ? 1.f : 0.f);
        if (isCurrentAvator)
            StartAvatarBobbing();
    };
    if (!useTween) {
        settle();
        return;
    }
    // A folded portrait is inactive, so it must be switched on before it can be seen growing.
    avatarContainer->SetActive(true);
    Tweens::ScaleTo(avatarContainer, isCurrentAvator ? 1.f : 0.f, kMoveSeconds);
    Tweens::MoveTo(avatarContainer, place, kMoveSeconds).OnComplete(settle);
}

// The move is relative, so it must start from the settled place: from 128 the portrait swings up
// to 144 and back, 0.7 seconds each way.
void ChooseLevelPageItem::StartAvatarBobbing() {
    Tweens::MoveBy(avatarContainer, {0, 16, 0}, 0.7f).SetEase(Ease::InOutSine).SetLoops(LoopType::PingPong);
}

void ChooseLevelPageItem::StopAvatarBobbing() {
    Tweens::Stop(avatarContainer);
}

// Reads LevelData without a check, so the button must have been given a level. The local copy lets
// the lookup below replace the level without changing the one the button holds.
void ChooseLevelPageItem::ClickLevelBtn() {
    Shared<::LevelData> level = LevelData;
    const bool isVersusLevel = ActivitySystem_PKLevel::Instance()->IsCurrentPKLevel(level->LevelIndex);
    // While its index is the current versus level, the button opens the normal level of that index
    // instead; if there is none, the click does nothing.
    if (isVersusLevel && !LevelManager::TryGetNormalLevelLevelData(level->LevelIndex, level))
        return;
    UIManager::Instance()->OpenUIPanel(MakeShared<LevelInfoModalDialogDefinition>(level, !isVersusLevel));
}
