/*
 * Alternates between two waits: a random delay with the eyelids hidden, then a fixed time with
 * them shown. Unblink sets both waits, so Update only counts down and switches when one runs out.
 * Neither countdown runs until TryFirstUnblink has hidden the eyelids for the first time.
 */
#include "game/presentation/animation/Component_Blinker.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/random/RangeF.h"

namespace {
constexpr float kBlinkSeconds = 0.2f;

// One blink in five follows the last at once.
float NextBlinkDelay() {
    constexpr std::pair<RangeF, float> k_blinkChances[] = {{{0.1f, 0.2f}, 0.3f}, {{3, 5}, 0.5f}, {{10, 12}, 0.7f}};
    return GlobalValues::DecorRandomElementWeighted(std::span(k_blinkChances)).DecorRandom();
}
} // namespace

void Component_Blinker::OnStart() {
    m_renderer = GetComponent<SpriteRenderer>();
    m_kivoSprite = GetComponent<Image>();
    if (!m_renderer && !m_kivoSprite)
        Destroy(Ref<Component>(this));
}

void Component_Blinker::Update() {
    if (!m_firstUnblinkHappened)
        return TryFirstUnblink();
    // Only Unblink renews the delay, so it stays spent during a blink and lets the duration below
    // count down.
    if ((m_blinkDelay -= Time::Delta()) > 0)
        return;
    if (!m_blinking)
        Blink();
    else if ((m_blinkDuration -= Time::Delta()) <= 0)
        Unblink();
}

void Component_Blinker::TryFirstUnblink() {
    // The count starts at 3: two updates return here, and the third hides the eyelids.
    if (m_firstUnblinkHappened || m_updatesToFirstUnblink-- > 1)
        return;
    m_firstUnblinkHappened = true;
    Unblink();
}

void Component_Blinker::Blink() {
    ShowEyelids(true);
}

void Component_Blinker::Unblink() {
    ShowEyelids(false);
    m_blinkDuration = kBlinkSeconds;
    m_blinkDelay = NextBlinkDelay();
}

void Component_Blinker::ShowEyelids(bool shown) {
    m_blinking = shown;
    if (m_renderer)
        m_renderer->SetEnabled(shown);
    else if (m_kivoSprite)
        m_kivoSprite->SetEnabled(shown);
}
