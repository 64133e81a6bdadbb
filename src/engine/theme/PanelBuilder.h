#pragma once

#include "engine/scene/Templates.h"
#include "engine/theme/UiNode.h"

// The root node of a template whose object carries a component T; `ui->` reaches that component's fields.
// The root starts as large as its parent, which suits a panel. A list item or another small part sets its own size:
// `ui.Size(260, 340)`, or `ui.FitContent()` for a column as large as what it holds.
template <class T>
class PanelBuilder : public UiNode {
public:
    explicit PanelBuilder(Ref<T> panel) : UiNode(panel->Object(), panel), m_panel(panel) {}

    T* operator->() const { return &*m_panel; }
    Ref<T> Panel() const { return m_panel; }
    // For layout code that several panels share through their base class.
    template <class Base>
    PanelBuilder<Base> AsBase() const {
        return PanelBuilder<Base>(m_panel);
    }

    UiNode FitContent() const {
        const Ref<Widget> root = Get<Widget>();
        root->widthSizing = root->heightSizing = Sizing::Fit;
        return AsColumn();
    }

private:
    Ref<T> m_panel;
};

// Gives an empty object a widget that fills its parent.
void MakePanelRoot(Ref<SceneObject> root);

// Adds a T to an empty, inactive object and runs its layout function.
template <class T>
Ref<T> BuildPanel(Ref<SceneObject> root, void (*build)(PanelBuilder<T>&) = &T::Build) {
    MakePanelRoot(root);
    PanelBuilder<T> ui(root->AddComponent<T>());
    build(ui);
    return ui.Panel();
}

// A part with a Build function of its own as a child of a node, in a layout or at run time.
template <class T>
Ref<T> AddPart(const UiNode& parent, const std::string& name) {
    const Ref<SceneObject> root = SceneObject::CreateInactive(name, parent.Object());
    const Ref<T> part = BuildPanel<T>(root);
    root->SetActive(true);
    return part;
}

// In a source file: REGISTER_PANEL("Kivo/WakePopup", WakePopup); a third argument names another layout function.
#define REGISTER_PANEL(key, Class, ...)                                                                                \
    REGISTER_TEMPLATE(key, [](Ref<SceneObject> root) { BuildPanel<Class>(root __VA_OPT__(, ) __VA_ARGS__); })
