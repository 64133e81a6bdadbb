/*
 * Fits widgets and pictures to the screen, reading its size again each frame so that a change is
 * followed, and dresses the loading screen with a logo and a spinner.
 */
#include "game/ui/widgets/ScreenFitting.h"

#include "game/ui/text/LanguageManager.h"

void ApplyScreenSize::Update() {
    if (const auto widget = GetComponent<Widget>())
        widget->SetSize(UiRoot::ScreenSize().Scaled(Scale));
}

UiNode Component_LoadingAspect::AddBackdrop(const UiNode& parent, Picture picture) {
    const UiNode backdrop = parent.Image("Backdrop", picture).Anchor(Side::Bottom);
    backdrop.Add<Component_LoadingAspect>();
    return backdrop;
}

void Component_LoadingAspect::Update() {
    const auto image = GetComponent<Image>();
    if (!image || !image->picture)
        return;
    const Vec2 screen = UiRoot::ScreenSize();
    const Vec2 picture = image->picture.Size();
    // The larger ratio covers the screen: 1000 by 500 on 1200 by 1000 is scaled by 2, to 2000 by
    // 1000.
    image->SetSize(picture * std::max(screen.x / picture.x, screen.y / picture.y));
}

void GameLoadingIconLocalize::OnStart() {
    const std::string localized = "Logo_" + LanguageManager::CurrentLangaugeCode();
    // Without a logo for the language the image keeps the picture it has.
    if (Picture::Exists(localized))
        GetComponent<Image>()->picture = localized;
}

void LoadingIndicator::Update() {
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    Object()->SetLocalRotation(Object()->LocalRotation() + speed * Time::Delta());
}
