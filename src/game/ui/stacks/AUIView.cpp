/*
 * Shows and hides views through widget alpha and pointer blocking, and lets a panel close itself
 * through the layer above it.
 */
#include "game/ui/stacks/AUIView.h"

#include "game/ui/stacks/AUILayer.h"
#include "game/ui/stacks/UIService.h"

namespace Oxa::UI2 {

bool AUIHideable::SetViewVisibility(bool state) {
    const Ref<Widget> group = GetComponent<Widget>();
    group->SetAlpha(state ? 1 : 0);
    group->ignoresPointer = !state || !blocksRaycasts;
    // The exchange stores the new state and yields the old one, so repeating a state returns false
    // although the widget was written again.
    return std::exchange(isVisible, state) != state;
}

void UIPanelBase::OnCreate() {
    // A group assigned beforehand wins over the child of that name.
    if (const auto child = Object()->Find("MainGroup"); child && !_mainGroup)
        _mainGroup = child->GetComponent<Widget>();
    if (const auto child = Object()->Find("MaskGroup"); child && !_maskGroup)
        _maskGroup = child->GetComponent<Widget>();
}

void UIPanelBase::SetMaskGroupAlpha(bool show) {
    if (_maskGroup)
        _maskGroup->SetAlpha(show ? 1 : 0);
}

void UIPanelBase::SetMainGroupAlpha(bool show) {
    if (_mainGroup)
        _mainGroup->SetAlpha(show ? 1 : 0);
}

void UIPanelBase::ClosePanel() {
    const auto layer = GetComponentInParent<AUILayer>();
    // A panel with no layer above it is closed as a popup.
    UIService::Close(layer ? layer->type : UILayerType::Popup, data);
}

} // namespace Oxa::UI2
