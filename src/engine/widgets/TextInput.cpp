/*
 * Edits one line of text while it holds the focus, a single global handle, so that focusing one
 * input takes it from another. Update takes the keys first, then redraws the placeholder and label
 * from the result.
 */
#include "engine/widgets/TextInput.h"

#include "base/Text.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/UiPointer.h"

namespace {

constinit Ref<TextInput> g_focusedInput;

} // namespace

void TextInput::SetText(const std::string& text) {
    m_text = characterLimit > 0 ? Text::Truncate(text, characterLimit) : text;
}

bool TextInput::HasFocus() const {
    return g_focusedInput == this;
}

void TextInput::SetFocus(bool focus) {
    // An input without the focus cannot clear it, so disabling one leaves another's alone.
    if (focus || HasFocus())
        g_focusedInput = focus ? this : nullptr;
}

void TextInput::OnCreate() {
    Object()->GetOrAddComponent<Widget>()->SetBlocksPointer(true);
}

void TextInput::Update() {
    if (HasFocus())
        TakeKeys();
    SetActive(placeholder, m_text.empty() && !HasFocus());
    if (!label)
        return;
    const bool caretShows = HasFocus() && Math::Repeat(Time::UnscaledNow(), 1) < 0.6f;
    label->style.markup = false;
    label->SetText((isPassword ? Text::Repeat("•", Text::Length(m_text)) : m_text) + (caretShows ? "|" : ""));
}

void TextInput::TakeKeys() {
    const std::string before = m_text;
    // In code points, Backspace removes a whole character code, not one byte of it.
    std::u32string codes = Text::ToCodePoints(m_text);
    if (Input::KeyDown(Key::Backspace) && !codes.empty())
        codes.pop_back();
    for (const char32_t typed : Text::ToCodePoints(Input::TypedText()))
        if (typed >= ' ')
            codes += typed;
    SetText(Text::FromCodePoints(codes));
    if (m_text != before)
        onChange.Raise(m_text);

    // The focus goes before onSubmit is raised, so a handler that calls SetFocus(true) keeps it.
    if (Input::KeyDown(Key::Enter) || (Input::MouseButtonDown() && UiPointer::Pressed() != Object()))
        SetFocus(false);
    if (Input::KeyDown(Key::Enter))
        onSubmit.Raise(m_text);
}
