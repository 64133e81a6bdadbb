/*
 * Lays out the level-end screen: a shade and banner, three stars with a goal caption under each,
 * and two cards for time and score. Build makes every piece once and keeps references to them in
 * the panel's fields, through which they can be shown and filled later. Two local helpers give
 * pieces a shared look, one for groups that fade and one for the tilted stamps of a new record.
 * The stars are placed relative to their box and the texts relative to their card, so showing or
 * moving a parent carries its children along.
 */
#include "game/ui/dialogs/UIPanel_LevelComplete.h"

#include "game/ui/animation/Component_Kivo_UITransition.h"

REGISTER_PANEL("Kivo/UIPanel_LevelComplete", UIPanel_LevelComplete);

namespace {
// From one star to the next, and the most that a goal's caption under a star may take across.
constexpr float kStarStep = 240;
// A card holds its figure in the middle, the stamp of a record on its left and the one that rates it on its right, each
// within the card's edges.
constexpr Vec2 kCardSize{640, 270};
// Half a card is 320 and half a stamp 95, so before its tilt a stamp reaches 215 + 95 = 310 and
// stays 10 inside the edge.
constexpr float kStampFromMiddle = 215;
constexpr float kStampWidth = 190;
} // namespace

void UIPanel_LevelComplete::Build(PanelBuilder<UIPanel_LevelComplete>& ui) {
    // Hides a node and gives it a quarter-second transition both ways. It returns the node, so
    // that it can wrap a whole builder chain whose result is still stored.
    const auto fading = [](const UiNode& node) {
        const auto transition = node.Hidden().Add<Component_Kivo_UITransition>();
        transition->m_transInSeconds = transition->m_transOutSeconds = 0.25f;
        return node;
    };
    // The negative offset puts the stamp on the left. It is hidden on its own, apart from its
    // card, so that the card can show without a record.
    const auto stamp = [](const UiNode& card, const std::string& name) {
        return card.Number(name)
            .Term("UI/LevelComplete/NewRecord")
            .Tint(Theme::kGold)
            .Width(kStampWidth)
            .Rotate(-10)
            .At(-kStampFromMiddle, -5)
            .Hidden();
    };

    ui->bg = fading(ui.Layer("Shade").Background(Picture::Solid(), Theme::kShade));
    ui->Headline_LevelCompleteBanner =
        fading(ui.Number("Banner").Term("UI/LevelComplete/Banner").FontSize(120).Tint(Theme::kGold).At(0, 340));
    ui->tapToContinue = ui.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 70).Hidden();

    // The transition sits on the box, so the stars and captions fade as one group.
    const UiNode stars = fading(ui.Box("Stars", 640, 220).At(0, 150));
    ui->Win_Star_Container = stars;
    const auto star = [&](int number, Ref<SceneObject>& empty, Ref<SceneObject>& full) {
        // Star 1 lands at x = (1 - 2) * 240 = -240, star 2 at 0 and raised by 30, star 3 at 240.
        const Vec2 place((number - 2) * kStarStep, number == 2 ? 30 : 0);
        empty = stars.Image(Concat("Empty", number), "Icon_StarEmpty", 160).At(place.x, place.y);
        // The full star has the place and size of its empty one, so earning it only needs this
        // image shown.
        full = stars.Image(Concat("Full", number), "Icon_Star", 160).At(place.x, place.y).Hidden();
    };
    star(1, ui->Win_Star1_Empty, ui->Win_Star1_Full);
    star(2, ui->Win_Star2_Empty, ui->Win_Star2_Full);
    star(3, ui->Win_Star3_Empty, ui->Win_Star3_Full);
    // Hung from under the stars, so that a caption of several lines grows down, towards the cards.
    for (int i = 0; i < 3; ++i)
        ui->Win_Star_Goals[i] = stars.Small("", Concat("Goal", i + 1))
                                    .Width(kStarStep - 8)
                                    .AlignText(TextAlign::Center)
                                    .Outline()
                                    .Pivot(Side::Top)
                                    .At((i - 1) * kStarStep, -86);

    const UiNode time = fading(ui.Card("Time").Size(kCardSize.x, kCardSize.y).Gap(8).At(-270, -235));
    ui->Win_AllTimeContainer = time;
    ui->Win_Label_YourTimeTitle = time.Heading("UI/LevelComplete/YourTime");
    ui->Win_Label_YourTime = time.Number("YourTime").FontSize(64);
    ui->Win_Label_FastestTime = time.Small("", "FastestTime");
    ui->Win_NewTimeRecordStamp = stamp(time, "NewTimeRecord");
    // Only a position: a 1 by 1 box that mirrors the record stamp, at 215 against -215 and at the
    // same height.
    ui->Win_PlayerTimeQualityStampLocator = time.Box("TimeStamp", 1, 1).At(kStampFromMiddle, -5);

    const UiNode score = fading(ui.Card("Score").Size(kCardSize.x, kCardSize.y).Gap(8).At(0, -235));
    ui->Win_AllScoreContainer = score;
    ui->Win_Label_YourScoreTitle = score.Heading("UI/LevelComplete/YourScore");
    ui->Win_Label_YourScore = score.Number("YourScore").FontSize(64);
    // Hidden separately, so that the score card can appear without a bonus line.
    ui->Win_Label_SpeedBonusMultiplier = score.Small("", "SpeedBonus").Hidden();
    ui->Win_Label_HighScore = score.Small("", "HighScore");
    ui->Win_NewHighScoreStamp = stamp(score, "NewHighScore");
    // Sits 55 below the score's locator, at -60 against -5, so that the two ratings have places of
    // their own.
    ui->Win_SpeedBonusQualityStampLocator = score.Box("SpeedStamp", 1, 1).At(kStampFromMiddle, -60);
    ui->Win_PlayerScoreQualityStampLocator = score.Box("ScoreStamp", kStampWidth, 80).At(kStampFromMiddle, -5);
}
