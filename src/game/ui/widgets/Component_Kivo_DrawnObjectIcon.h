#pragma once

#include "game/core/data/ObjectEnums.h"
#include "game/ui/widgets/PicturedObject.h"

// Shows a real world object in a panel, fitted into the area of the widget that carries this component.
class Component_Kivo_DrawnObjectIcon : public Component {
public:
    void OnEnable() override;
    void Update() override;

    // Makes the icon object of a template and attaches it to the icon, centred or resting on its bottom edge, with or
    // without its particles, drawn behind or in front of the icon's widget; the world sets it as the program starts.
    // Until then an icon pictures nothing.
    static inline std::function<Ref<PicturedObject>(const std::string& prefabName,
                                                    Ref<Component_Kivo_DrawnObjectIcon> icon, bool alignToBottom,
                                                    bool removeParticles, RenderQueueModifierID renderQueueModifier)>
        MakePicture;

    // Pictures the object of that template, centred or resting on the bottom edge, without its particles.
    Ref<PicturedObject> Show(const std::string& prefabName, bool alignToBottom = false);
    Ref<PicturedObject> Show(const std::string& prefabName, bool alignToBottom, bool removeParticles,
                             RenderQueueModifierID renderQueueModifier);
    void Clear();
    void SetGrey(bool grey);
    // A pictured creature stands still.
    void StopIdleMotion();

    Ref<PicturedObject> DrawnObj() const { return m_drawnObject; }
    bool HasDrawnObject() const { return static_cast<bool>(m_drawnObject); }
    std::string PrefabNameOfDrawnObject() const;
    void AttachDrawnObject(Ref<PicturedObject> drawnObject, bool alignToBottom, bool adjustScaleByChainSize = false);
    void AttachDrawnObject(Ref<PicturedObject> drawnObject, bool alignToBottom,
                           RenderQueueModifierID renderQueueModifier, bool adjustScaleByChainSize = false);
    void SetIconScale(float scale);
    void ResetIcon() { m_started = false; }
    void ResetRenderQueue();
    void Punch();
    void SetAnchor() {}

    Ref<Widget> m_drawInFrontOf;
    float m_scale = 1;
    Ref<PicturedObject> m_drawnObject;
    bool m_alignToBottom = true;
    Bounds m_drawnObjectBounds;
    bool m_initializedVisibility = false;
    bool m_started = false; // The layout is done.
    RenderQueueModifierID m_renderQueueModifier = RenderQueueModifierID::FRONT;
    bool IsAdjustScaleByChainSize = false;
    Ref<SceneObject> anotherToButtom; // Moved along with a bottom-aligned icon.

private:
    void Init();
    Bounds MeasureBounds() const;
    std::optional<Vec2> TargetArea() const;
    float ChainAndShapeFactor(Vec2 size) const;
    void ScaleToFitInTargetBounds();
    void ShiftPosition();

    Vec2 m_fittedArea;
};
