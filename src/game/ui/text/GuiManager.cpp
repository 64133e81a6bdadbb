/*
 * Forwards errors to the logs, converts positions and sizes between screen, world and widget
 * space, and moves number labels toward a target step by step. The position helpers find the
 * interface camera through the root object and pair it with a scene camera, using screen pixels as
 * the common ground. The number helpers keep no state of their own: the label's text is the
 * current value, reread on each call.
 */
#include "game/ui/text/GuiManager.h"

#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/scene/SceneCameras.h"
#include "game/ui/framework/UIManager.h"

namespace {

// Undoes the thousands separators that the counting below writes, so "1,250" reads as 1250. Text
// that is no number gives an empty optional.
std::optional<int> ReadLabelNumber(Ref<Label> label) {
    return Parse::Int(Text::Replace(label->GetText(), ",", ""));
}

// Where one camera's world point lies in the world of another. Without either, the point stays.
Vec3 BetweenCameras(Vec3 point, Ref<Camera> from, Ref<Camera> to) {
    return from && to ? to->ScreenToWorldPoint(from->WorldToScreenPoint(point)) : point;
}

} // namespace

void GuiManager::ErrorMessage(const std::string& message) {
    DebugSetting::LogError(message);
}

void GuiManager::ErrorMessage(const std::string& message, bool) {
    DebugSetting::LogError("ERROR:" + message);
}

void GuiManager::ErrorMessage(const std::exception& e) {
    LogUtils::LogErrorToSDK(ExceptionTypeName(e), e);
}

void GuiManager::ErrorMessage(const std::exception& e, const std::string& message) {
    LogUtils::LogErrorToSDK(ExceptionTypeName(e) + " " + message, e);
}

Ref<SceneObject> GuiManager::UIRoot() {
    const Ref<UiRoot> root = UIManager::Instance()->CommonUIRoot();
    // Without a root from UIManager the scene is searched by name. The result may still be null,
    // so callers check it.
    const Ref<SceneObject> object = root ? root->Object() : Scenes::Find("CommonUIRoot");
    if (!object)
        Log::Error("An instance of UIRoot is needed in the scene, but there is none.");
    return object;
}

Ref<Camera> GuiManager::UICamera() {
    const Ref<SceneObject> root = UIRoot();
    const Ref<Camera> camera = root ? root->GetComponent<UiRoot>()->camera : nullptr;
    // A missing root was already reported by UIRoot, so this reports a missing camera alone.
    if (root && !camera)
        Log::Error("An instance of Camera under UIRoot is needed in the scene, but there is none.");
    return camera;
}

bool GuiManager::Aspect16x9() {
    // 1920 by 1080 gives about 1.78 and passes. 1280 by 800 gives 1.6 and counts as 4:3, as does
    // anything narrower.
    return Screen::Size().x / Screen::Size().y >= k_aspectCutoffFor16x9;
}

bool GuiManager::Aspect4x3() {
    return !Aspect16x9();
}

float GuiManager::DPI() {
    return Screen::Dpi();
}

Rect GuiManager::GetScreenSpaceRectByRatio(float ratioStartX, float ratioStartY, float ratioEndX, float ratioEndY) {
    const auto pixels = [](float x, float y) {
        return Vec2(std::trunc(x * Screen::Width()), std::trunc(y * Screen::Height()));
    };
    const Vec2 origin = pixels(ratioStartX, ratioStartY);
    // Start and extent are cut to whole pixels separately. On a screen 1003 wide, 0.25 to 0.75
    // starts at 250 and extends 501, so it ends at 751, though 0.75 of the width is 752.25.
    return {origin, origin + pixels(ratioEndX - ratioStartX, ratioEndY - ratioStartY)};
}

Rect GuiManager::GetWorldSpaceRectOfScreenByRatio(float ratioStartX, float ratioStartY, float ratioEndX,
                                                  float ratioEndY) {
    const Rect pixels = GetScreenSpaceRectByRatio(ratioStartX, ratioStartY, ratioEndX, ratioEndY);
    // The board camera must exist when this is called, as both corners are converted through it.
    const Ref<Camera> camera = SceneCameras::Board();
    return {camera->ScreenToWorldPoint(pixels.min).XY(), camera->ScreenToWorldPoint(pixels.max).XY()};
}

Rect GuiManager::GetScreenSpaceRectOfSize(int pixelWidth, int pixelHeight) {
    // Centres the rectangle: 400 pixels on a width of 1920 run from 760 to 1160. One larger than
    // the screen starts at 0 and runs past the far edge.
    const Vec2 origin(std::max(0, (Screen::Width() - pixelWidth) / 2),
                      std::max(0, (Screen::Height() - pixelHeight) / 2));
    return {origin, origin + Vec2(pixelWidth, pixelHeight)};
}

Vec3 GuiManager::GetScreenCenterInScreenSpace() {
    return Screen::Size() / 2;
}

Vec3 GuiManager::GetScreenCenterInWorldSpace() {
    const Ref<Camera> camera = SceneCameras::Board();
    // Without a board camera the result is the zero vector, which a caller can't tell from a real
    // centre there.
    return camera ? camera->ScreenToWorldPoint(GetScreenCenterInScreenSpace()) : Vec3();
}

Vec3 GuiManager::GetWorldPositionOfGUI(Ref<SceneObject> guiObject) {
    // If either camera is missing, the object's own position comes back unconverted.
    return BetweenCameras(guiObject->Position(), UICamera(), SceneCameras::Board());
}

Vec3 GuiManager::GetScreenPositionOfWorld(Vec3 worldPosition) {
    return BetweenCameras(worldPosition, SceneCameras::Board(), UICamera());
}

Vec3 GuiManager::GetUIParticleWorldSpacePositionOfGUI(Ref<SceneObject> guiObject) {
    return BetweenCameras(guiObject->Position(), UICamera(), SceneCameras::InterfaceEffects());
}

float GuiManager::GuiPixelsToScreenPixels(int guiPixels) {
    // The cast applies to the product, so the division keeps fractions. A screen twice as high as
    // UiRoot::kHeight doubles the pixel count.
    return static_cast<float>(guiPixels * Screen::Height()) / UiRoot::kHeight;
}

void GuiManager::StretchBackdropSpriteAcrossScreen(Ref<Widget> backdrop, Ref<SceneObject> transformToAnchorTo) {
    constexpr float kOverhang = 5;
    const auto target = transformToAnchorTo->GetComponent<Widget>();
    backdrop->Object()->SetPosition(transformToAnchorTo->Position());
    // The overhang is added on both sides, so a 100 by 50 target gets a 110 by 60 backdrop. A
    // target without a widget gets the screen's size instead.
    backdrop->SetSize((target ? target->Size() : UiRoot::ScreenSize()) + Vec2(kOverhang, kOverhang) * 2);
}

bool GuiManager::UpdateUINumberIncrementally(Ref<Label> numberLabel, int targetAmount,
                                             const std::string& nameOfLabelDebug, int numberOfSteps) {
    const std::optional<int> value = ReadLabelNumber(numberLabel);
    if (!value)
        ErrorMessage("Error trying to convert " + nameOfLabelDebug +
                     " number label to an int: " + numberLabel->GetText());
    // Unreadable text also returns false, so a caller that repeats until false stops.
    if (!value || *value == targetAmount)
        return false;
    const int gap = targetAmount - *value;
    // The gap is measured anew on each call, so the count slows as it nears the target. From 0 to
    // 100 in 25 steps it shows 4, then 7, as 96 / 25 is 3. The minimum of 1 keeps it moving at the
    // end, and the step never exceeds the gap, so it can't overshoot.
    const int step = std::max(1, std::abs(gap) / std::max(1, numberOfSteps));
    numberLabel->SetText(Format("{0:n0}", *value + (gap < 0 ? -step : step)));
    // The step that lands on the target still returns true; the next call returns false.
    return true;
}

bool GuiManager::UpdateUINumberIncrementally(Ref<Label> numberLabel, int targetAmount,
                                             const std::string& nameOfLabelDebug, bool decreaseStepsForNegativeDeltas) {
    // An empty optional compares as less than any number, so unreadable text takes the normal step
    // count and is reported by the other overload.
    const bool hurry = decreaseStepsForNegativeDeltas && ReadLabelNumber(numberLabel) >= targetAmount;
    return UpdateUINumberIncrementally(numberLabel, targetAmount, nameOfLabelDebug,
                                       hurry ? k_numUINumberStepsForNegativeDeltas : k_numUINumberSteps);
}
