/*
 * Shows a string in the world that is either fixed text or a localised term; setting one kind
 * clears the other. GetText turns a term into text when it is asked for, and LocalRect and Draw
 * both go through it, so a change of language needs no call to the label.
 */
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

const std::string& WorldText::GetText() const {
    // The exchange stores the current revision as it compares, so a term is resolved again only
    // after the revision has moved on.
    if (!m_term.empty() && std::exchange(m_termRevision, Terms::Revision()) != Terms::Revision())
        m_text = Terms::Resolve(m_term);
    return m_text;
}

void WorldText::SetText(const std::string& text) {
    m_text = text;
    m_term.clear();
}

void WorldText::SetTerm(const std::string& key) {
    m_term = key;
    m_text.clear();
    m_termRevision = -1;
}

Rect WorldText::LocalRect() const {
    m_layout.Arrange(GetText(), style, {maxWidth, 0});
    const Vec2 size = m_layout.Size();
    // The pivot sits at half the height and, by alignment, at 0, 1/2 or 1 of the width for values
    // 0, 1 and 2. A 4 by 2 text with value 1 spans (-2, -1) to (2, 1).
    const Vec2 below = size.Scaled({static_cast<int>(style.align) / 2.f, 0.5});
    return {-below, size - below};
}

void WorldText::Draw(Canvas& canvas) const {
    // The call to LocalRect also arranges the layout, which has to happen before it is drawn.
    m_layout.Draw(canvas, LocalRect(), GetColor());
}

void WorldText::Configure(const Json& settings) {
    Renderer::Configure(settings);
    if (settings.Has("term"))
        SetTerm(settings["term"].AsString());
    else
        SetText(settings["text"].AsString(m_text));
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
    label.m_term = m_term;
}
