/*
 * Pops up a headline and, when there is a description, holds it until a tap. Show sets the texts
 * and starts PlayEntrance, which either closes the popup itself or lets Update listen for the tap.
 * Both ways end in Hide, which runs the callback given to Show. The templates registered here are
 * separate rating stamps for the level-end screen.
 */
#include "game/level/panels/Component_VictoryPopup.h"

namespace {
// The stamp that rates a time or a score on the level-end screen.
Templates::Builder QualityStamp(std::string term, Color ink) {
    return [=](Ref<SceneObject> root) {
        MakePanelRoot(root);
        const UiNode stamp =
            UiNode(root).Number("Stamp").Term(term).Tint(ink).FontSize(Theme::kHeadingText).Width(190).Rotate(12);
        // The stamp starts at three times its size and shrinks to 1 in a quarter of a second, like
        // a stamp coming down.
        Tweens::ScaleTo(stamp.Scale(3), 1.f, 0.25f).SetEase(Ease::InQuad);
    };
}
} // namespace

REGISTER_TEMPLATE("Kivo Container - Quality Stamp - Good", QualityStamp("Script/Stamp_Good", Color::Hex(0x8BE06A)));
REGISTER_TEMPLATE("Kivo Container - Quality Stamp - Great", QualityStamp("Script/Stamp_Great", Theme::kSky));
REGISTER_TEMPLATE("Kivo Container - Quality Stamp - Epic", QualityStamp("Script/Stamp_Epic", Theme::kGold));

void Component_VictoryPopup::Build(PanelBuilder<Component_VictoryPopup>& ui) {
    const UiNode column = ui.Column().Width(Theme::kDialogWidth);
    ui->title = column.Number("Title").FontSize(96).Tint(Theme::kGold);
    const UiNode bullets = column.Card("Bullets").FillWidth();
    ui->bulletPanel = bullets;
    ui->description = bullets.Text("", "Description");
}

void Component_VictoryPopup::Show(const std::string& titleText, const std::string& descriptionText,
                                  Action<> onPopupHidden) {
    showBulletPoints = !descriptionText.empty();
    inputEnabled = false;
    bulletPanel->SetActive(false);
    title->SetText(titleText);
    description->SetText(descriptionText);
    _onPopupHidden = std::move(onPopupHidden);
    Object()->SetActive(true);
    // An entrance still running from an earlier Show would otherwise close this popup or open it
    // to taps too soon.
    StopAllRoutines();
    StartRoutine(PlayEntrance());
}

Routine Component_VictoryPopup::PlayEntrance() {
    constexpr float kPopSeconds = 0.5f;
    title->Object()->SetLocalScale(0.f);
    co_await Tweens::ScaleTo(title->Object(), 1.f, kPopSeconds).SetEase(Ease::OutBack);
    co_await Seconds(1);
    // Without a description the popup closes 1.5 s after Show (0.5 s pop, 1 s rest). With one,
    // taps count after 2 s.
    if (!showBulletPoints) {
        Hide();
        co_return;
    }
    bulletPanel->SetActive(true);
    co_await Seconds(kPopSeconds);
    inputEnabled = true;
}

void Component_VictoryPopup::Update() {
    if (inputEnabled && Input::MouseButtonDown())
        Hide();
}

void Component_VictoryPopup::Hide() {
    Object()->SetActive(false);
    // The stored callback is emptied before it runs, so a callback that calls Show again keeps the
    // new one it sets.
    std::exchange(_onPopupHidden, {})();
}
