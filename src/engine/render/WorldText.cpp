#include "engine/render/WorldText.h"

#include "engine/assets/Terms.h"
#include "engine/internal/Canvas.h"
#include "engine/internal/JsonValues.h"

Ref<WorldText> WorldText::Create(const std::string& name, Ref<SceneObject> parent, const std::string& text, float size,
                                 const std::string& sortingLayer, int sortingOrder) {
    const Ref<WorldText> label = SceneObject::Create(name, parent)->AddComponent<WorldText>();
    label->SetText(text);
    label->style.size = size;
    label->SetSortingLayer(sortingLayer);
    label->sortingOrder = sortingOrder;
    return label;
}

Rect WorldText::LocalRect() const {
    m_layout.Arrange(m_text, style, {maxWidth, 0});
    const Vec2 size = m_layout.Size();
    const Vec2 below = size.Scaled({static_cast<int>(style.align) / 2.f, 0.5});
    return {-below, size - below};
}

void WorldText::Draw(Canvas& canvas) const {
    m_layout.Draw(canvas, LocalRect(), GetColor());
}

void WorldText::Configure(const Json& settings) {
    Renderer::Configure(settings);
    m_text = settings.Has("term") ? Terms::Resolve(settings["term"].AsString()) : settings["text"].AsString(m_text);
    style.size = settings["size"].AsFloat(style.size);
    style.outline = JsonColor(settings["outline"], style.outline);
    maxWidth = settings["width"].AsFloat(maxWidth);
}

void WorldText::CloneOnto(SceneObject& copy) const {
    WorldText& label = *copy.AddComponent<WorldText>();
    CopyLookTo(label);
    label.style = style;
    label.maxWidth = maxWidth;
    label.m_text = m_text;
}
