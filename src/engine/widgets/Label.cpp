/*
 * Keeps a text, measures it for the layout and draws it. Words come from SetText or from a term
 * that GetText resolves when read. Measuring tries the natural arrangement first and arranges for
 * a limit only when that does not fit, with separate layouts for the layout's limits and for the
 * label's own size.
 */
#include "engine/widgets/Label.h"

#include "engine/assets/Terms.h"
#include "engine/internal/Canvas.h"

Label::Label() {
    m_drawsQuads = true;
    widthSizing = heightSizing = Sizing::Fit;
}

const std::string& Label::GetText() const {
    // The term is looked up again only when the revision of the terms has moved, and the content
    // revision rises only if the words differ.
    if (!m_term.empty() && std::exchange(m_termRevision, Terms::Revision()) != Terms::Revision()) {
        std::string text = Terms::Resolve(m_term);
        if (text != m_text) {
            m_text = std::move(text);
            ++m_contentRevision;
        }
    }
    return m_text;
}

void Label::SetText(const std::string& text) {
    // Giving up a term counts as a change even when the words stay the same.
    if (text != m_text || !m_term.empty())
        ++m_contentRevision;
    m_text = text;
    m_term.clear();
}

void Label::SetTerm(const std::string& key) {
    if (key.empty())
        return SetText({});
    // Resolved at the next read, which counts a change of its words.
    m_term = key;
    m_termRevision = -1;
}

Vec2 Label::PrintedSize() const {
    return ContentSize(
        {widthSizing == Sizing::Fit ? maxSize.x : Width(), heightSizing == Sizing::Fit ? maxSize.y : Height()});
}

Vec2 Label::ContentSize(Vec2 limit) const {
    return SizeWithin(limit, m_drawn);
}

uint64_t Label::LayoutContent() const {
    GetText();
    // The style is a public field that can be written without notice, so changes are found by
    // comparison here.
    if (!(style == m_styleLaidOut)) {
        m_styleLaidOut = style;
        ++m_contentRevision;
    }
    return m_contentRevision;
}

bool Label::FitsAsItIs(Vec2 limit) const {
    // Most texts fit as they are, and the layout then asks nothing that would have to be worked out anew.
    m_measured.Arrange(GetText(), style, {});
    const Vec2 natural = m_measured.Size();
    // A limit of 0 or less means none in that direction: (0, 40) tests the height alone.
    return (limit.x <= 0 || natural.x <= limit.x) && (limit.y <= 0 || natural.y <= limit.y);
}

Vec2 Label::SizeWithin(Vec2 limit, TextLayout& limited) const {
    if (FitsAsItIs(limit))
        return m_measured.Size();
    limited.Arrange(GetText(), style, limit);
    return limited.Size();
}

bool Label::IsCramped() const {
    return ContentSize(Size()) != m_measured.Size() && !m_drawn.Whole();
}

const TextLayout& Label::Drawn() const {
    if (FitsAsItIs(Size()))
        return m_measured;
    // Created only once a text does not fit, so other labels go without it.
    if (!m_printed)
        m_printed = std::make_unique<TextLayout>();
    return SizeWithin(Size(), *m_printed) == m_measured.Size() ? m_measured : *m_printed;
}

void Label::Draw(Canvas& canvas) const {
    Drawn().Draw(canvas, LocalRect(), GetColor());
}

bool Label::DrawnLook(Look& look) const {
    const TextLayout& drawn = Drawn();
    look = {.source = &drawn, .version = drawn.Arrangement()};
    return true;
}

void Label::CloneOnto(SceneObject& copy) const {
    Label& label = *copy.AddComponent<Label>();
    CopyLookTo(label);
    label.style = style;
    label.SetText(GetText());
}
