#include "game/ui/dialogs/UIPanel_LevelComplete.h"

#include "game/ui/animation/Component_Kivo_UITransition.h"

REGISTER_PANEL("Kivo/UIPanel_LevelComplete", UIPanel_LevelComplete);

void UIPanel_LevelComplete::Build(PanelBuilder<UIPanel_LevelComplete>& ui) {
    const auto fading = [](const UiNode& node) {
        const auto transition = node.Hidden().Add<Component_Kivo_UITransition>();
        transition->m_transInSeconds = transition->m_transOutSeconds = 0.25f;
        return node;
    };
    const auto stamp = [](const UiNode& card, const std::string& name) {
        return card.Number(name)
            .Term("UI/LevelComplete/NewRecord")
            .Tint(Theme::kGold)
            .Rotate(10)
            .Anchor(Side::TopRight, 30, 30)
            .Hidden();
    };

    ui->bg = fading(ui.Layer("Shade").Background(Picture::Solid(), Theme::kShade));
    ui->Headline_LevelCompleteBanner =
        fading(ui.Number("Banner").Term("UI/LevelComplete/Banner").FontSize(120).Tint(Theme::kGold).At(0, 340));
    ui->tapToContinue = ui.Number("TapToContinue").Term("UI/Taptocontinue").Anchor(Side::Bottom, 0, 70).Hidden();

    const UiNode stars = fading(ui.Box("Stars", 640, 220).At(0, 150));
    ui->Win_Star_Container = stars;
    const auto star = [&](int number, Ref<SceneObject>& empty, Ref<SceneObject>& full) {
        const Vec2 place((number - 2) * 210, number == 2 ? 30 : 0);
        empty = stars.Image(Concat("Empty", number), "Icon_StarEmpty", 160).At(place.x, place.y);
        full = stars.Image(Concat("Full", number), "Icon_Star", 160).At(place.x, place.y).Hidden();
    };
    star(1, ui->Win_Star1_Empty, ui->Win_Star1_Full);
    star(2, ui->Win_Star2_Empty, ui->Win_Star2_Full);
    star(3, ui->Win_Star3_Empty, ui->Win_Star3_Full);
    for (int i = 0; i < 3; ++i)
        ui->Win_Star_Goals[i] = stars.Small("", Concat("Goal", i + 1))
                                    .Width(206)
                                    .AlignText(TextAlign::Center)
                                    .Outline()
                                    .At((i - 1) * 210.0f, -106);

    const UiNode time = fading(ui.Card("Time").Size(480, 270).Gap(8).At(-270, -170));
    ui->Win_AllTimeContainer = time;
    ui->Win_Label_YourTimeTitle = time.Heading("UI/LevelComplete/YourTime");
    ui->Win_Label_YourTime = time.Number("YourTime").FontSize(64);
    ui->Win_Label_FastestTime = time.Small("", "FastestTime");
    ui->Win_NewTimeRecordStamp = stamp(time, "NewTimeRecord");
    ui->Win_PlayerTimeQualityStampLocator = time.Box("TimeStamp", 1, 1).At(-190, 0);

    const UiNode score = fading(ui.Card("Score").Size(480, 270).Gap(8).At(0, -170));
    ui->Win_AllScoreContainer = score;
    ui->Win_Label_YourScoreTitle = score.Heading("UI/LevelComplete/YourScore");
    ui->Win_Label_YourScore = score.Number("YourScore").FontSize(64);
    ui->Win_Label_SpeedBonusMultiplier = score.Small("", "SpeedBonus").Hidden();
    ui->Win_Label_HighScore = score.Small("", "HighScore");
    ui->Win_NewHighScoreStamp = stamp(score, "NewHighScore");
    ui->Win_SpeedBonusQualityStampLocator = score.Box("SpeedStamp", 1, 1).At(190, -60);
    ui->Win_PlayerScoreQualityStampLocator = score.Box("ScoreStamp", 240, 80).At(190, -10);
}
