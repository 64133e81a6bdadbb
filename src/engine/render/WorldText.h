#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

// A text in the world, white with a dark outline unless changed. Sizes are in world units.
class WorldText : public Renderer {
public:
    TextStyle style{.size = 0.26f, .outline = Color::Hex(0x3B2A4A)};
    // Lines wrap at this width; 0 for never.
    float maxWidth = 0;

    // A new child object that shows the text.
    static Ref<WorldText> Create(const std::string& name, Ref<SceneObject> parent, const std::string& text, float size,
                                 const std::string& sortingLayer = "Floating Text", int sortingOrder = 0);

    const std::string& GetText() const;
    void SetText(const std::string& text);
    // Shows a localised term, and follows the language.
    void SetTerm(const std::string& key);

    Rect LocalRect() const override;
    void Draw(Canvas& canvas) const override;
    void Configure(const Json& settings) override;
    void CloneOnto(SceneObject& copy) const override;

private:
    mutable std::string m_text;
    std::string m_term;
    mutable int m_termRevision = -1;
    mutable TextLayout m_layout;
};
