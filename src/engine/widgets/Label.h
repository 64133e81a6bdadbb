#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

// A text. It fits its size to the text unless given one; then the text wraps and shrinks, and is never cut off.
class Label : public Widget {
public:
    TextStyle style;

    Label();
    const std::string& GetText() const;
    void SetText(const std::string& text);
    // Shows a localised term, and follows the language.
    void SetTerm(const std::string& key);
    // The size of the text as it is drawn.
    Vec2 PrintedSize() const;
    // The size of the letters as they are drawn in the label's present size.
    Vec2 DrawnSize() const { return ContentSize(Size()); }
    // The part of its style's size that its letters are drawn at in its present size: under 1 where they shrink to fit.
    float DrawnShrink() const { return Drawn().Shrink(); }
    // Rises with each change of its words or of its style.
    uint64_t Revision() const { return LayoutContent(); }
    // True when the text is longer than its size can show: a word had to be cut to fit, or it still overflows.
    bool IsCramped() const;

    void Draw(Canvas& canvas) const override;
    bool DrawnLook(Look& look) const override;
    void CloneOnto(SceneObject& copy) const override;

protected:
    Vec2 ContentSize(Vec2 limit) const override;
    uint64_t LayoutContent() const override;

private:
    bool FitsAsItIs(Vec2 limit) const;
    // Arranges `limited` for the limit where the text does not fit it as it is.
    Vec2 SizeWithin(Vec2 limit, TextLayout& limited) const;
    // The layout that Draw draws, arranged for the label's size.
    const TextLayout& Drawn() const;

    mutable std::string m_text;
    std::string m_term;
    mutable int m_termRevision = -1;
    // Rises with each change of the words or of the style, which the layout compares.
    mutable uint64_t m_contentRevision = 0;
    mutable TextStyle m_styleLaidOut;
    mutable TextLayout m_measured;
    // Arranged for the limits that the layout measures in.
    mutable TextLayout m_drawn;
    // Arranged for the label's own size, where the text does not fit it as it is: kept apart from the layout's
    // measures, so that it is arranged again only when its text, style or size changes.
    mutable std::unique_ptr<TextLayout> m_printed;
};
