/*
 * Gives panels their open record and their common base behaviour. The record matches panel keys
 * and carries the callbacks around a show and a hide. The base fades the content and mask groups
 * through one shared helper, offers show and hide routines that finish at once unless overridden,
 * and remembers which close buttons it put away so that it can bring back just those.
 */
#include "game/ui/framework/OxaUIBase.h"

namespace Oxa::UI {

namespace {

constexpr float kGroupFadeSeconds = 0.15f;

void FadeGroup(Ref<Widget> group, TweenHandle& fade, bool show, bool withTween) {
    const float target = show ? 1 : 0;
    if (!group)
        return;
    // Stopped first, or the earlier fade would go on writing its own alpha over the new one. A
    // group already at its target is set directly, without a tween.
    fade.Kill();
    if (withTween && group->Alpha() != target)
        fade = Tweens::FadeTo(group, target, kGroupFadeSeconds).SetEase(Ease::Linear);
    else
        group->SetAlpha(target);
}

// A key without its "Kivo/" or "KIVO/" folder, and whether it had one.
std::pair<bool, std::string_view> BelowKivo(std::string_view key) {
    // Both prefixes are five characters long. "Kivo/Shop" and "KIVO/Shop" both give {true,
    // "Shop"}, while a bare "Shop" gives {false, "Shop"} and so does not match them.
    if (key.starts_with("Kivo/") || key.starts_with("KIVO/"))
        return {true, key.substr(5)};
    return {false, key};
}

} // namespace

UIDataBase::UIDataBase(std::string prefabName, std::string layer, std::string uniqueID)
    : UIPrefabName(std::move(prefabName)), ShowLayer(std::move(layer)), DataUniqueID(std::move(uniqueID)) {}

UIDataBase::UIDataBase(std::string prefabName, std::string layer, PanelCallback showStartCallBack,
                       PanelCallback hideEndCallBack, std::string uniqueID)
    : UIDataBase(std::move(prefabName), std::move(layer), std::move(uniqueID)) {
    // Only the start of the show and the end of the hide are set here; the other two callbacks
    // stay empty.
    ShowStartCallBack = std::move(showStartCallBack);
    HideEndCallBack = std::move(hideEndCallBack);
}

bool UIDataBase::HasKey(std::string_view prefabName) const {
    // An empty key matches nothing, not even a record whose own name is empty.
    return !prefabName.empty() && BelowKivo(prefabName) == BelowKivo(UIPrefabName);
}

// Replaces both callbacks, so passing an empty one clears what was set before. SetHideCallBack
// does the same for the hide.
void UIDataBase::SetShowCallBack(PanelCallback showStartCallBack, PanelCallback showEndCallBack) {
    ShowStartCallBack = std::move(showStartCallBack);
    ShowEndCallBack = std::move(showEndCallBack);
}

void UIDataBase::SetHideCallBack(PanelCallback hideStartCallBack, PanelCallback hideEndCallBack) {
    HideStartCallBack = std::move(hideStartCallBack);
    HideEndCallBack = std::move(hideEndCallBack);
}

Routine UIBase::OnShowUI() {
    co_return;
}

Routine UIBase::OnHideUI() {
    co_return;
}

void UIBase::SetMaskGroupAlpha(bool show, bool withTween) {
    FadeGroup(_maskGroup, m_maskFade, show, withTween);
}

void UIBase::SetMainGroupAlpha(bool show) {
    if (_mainGroup)
        _mainGroup->SetAlpha(show ? 1 : 0);
}

void UIBase::SetMainGroupAlpha(bool show, bool withTween) {
    FadeGroup(_mainGroup, m_mainFade, show, withTween);
}

void UIBase::PutAwayCloseButtons() {
    for (const Ref<Image>& image : Object()->GetComponentsInChildren<Image>()) {
        // Close buttons are known by their picture. One that is already inactive is not recorded,
        // so it stays hidden when the panel is uncovered, and a repeated call records no button
        // twice.
        if (image->picture.Name() == kCloseButtonPicture && image->Object()->IsActiveSelf()) {
            image->Object()->SetActive(false);
            m_closesPutAway.push_back(image->Object());
        }
    }
}

void UIBase::BringBackCloseButtons() {
    // The exchange empties the list before the loop, so a second call does nothing. A button
    // destroyed in the meantime is skipped.
    for (const Ref<SceneObject>& button : std::exchange(m_closesPutAway, {}))
        if (button)
            button->SetActive(true);
}

void UIBase::FindGroups() {
    // A group that was already assigned is kept. Without a matching child it stays null, which the
    // alpha methods accept.
    if (const auto child = Object()->Find("MainGroup"); child && !_mainGroup)
        _mainGroup = child->GetComponent<Widget>();
    if (const auto child = Object()->Find("MaskGroup"); child && !_maskGroup)
        _maskGroup = child->GetComponent<Widget>();
}

} // namespace Oxa::UI
