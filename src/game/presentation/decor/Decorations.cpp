/*
 * Animates small ornaments: a sea's shading, a spark circling a button, a seasonal hat and a
 * randomly picked picture. The button effect runs as an endless routine that starts a tween for
 * each lap, and StopFX() ends both. The hat and the picture are settled once, when their component
 * starts or is created.
 */
#include "game/presentation/decor/Decorations.h"

#include "game/core/globals/GlobalValues.h"

void Ocean::FixedUpdate() {
    // Swings between 0.96 and 1.04, once in about 6.3 seconds.
    if (const auto water = GetComponent<Renderer>())
        water->SetShading(&Shading::value, 1 + 0.04f * std::sin(Time::Now()));
}

void BtnOutlineFX::OnEnable() {
    if (autoPlayFX)
        StartFX();
}

void BtnOutlineFX::OnDisable() {
    if (autoPlayFX)
        StopFX();
}

void BtnOutlineFX::StartFX() {
    // Stops the old routine first, so that two never drive the same spark.
    StopFX();
    sequence = StartRoutine(Sweep());
}

void BtnOutlineFX::StopFX() {
    sequence.Stop();
    tweener.Kill();
    // The lap hides the spark only when it completes, so a lap cut short needs this.
    SetActive(spark, false);
    if (starParticle)
        starParticle->Stop();
}

Routine BtnOutlineFX::Sweep() {
    while (true) {
        co_await Seconds(2);
        SetActive(spark, true);
        tweener = Tweens::Value(Object(), 0, 1, 5, Bind(this, &BtnOutlineFX::PlaceSpark))
                      .SetEase(Ease::Linear)
                      .OnComplete([spark = spark] { SetActive(spark, false); });
        // The stars start 0.8 seconds before the 5-second lap ends. One round takes 2 + 4.2 + 2.5
        // = 8.7 seconds, so the lap is over before the next begins.
        co_await Seconds(4.2f);
        if (starParticle)
            starParticle->Play();
        co_await Seconds(2.5f);
    }
}

void BtnOutlineFX::PlaceSpark(float lap) {
    // Traces an ellipse that touches the edges: on a button of 200 by 80 the spark starts at (0,
    // 40) and is 100 to the side after a quarter lap.
    if (const auto button = GetComponent<Widget>(); button && spark)
        spark->Object()->SetLocalPosition(Vec2(0, 0.5).Rotated(-360 * lap).Scaled(button->Size()));
}

void ChristmasHat::OnStart() {
    Object()->SetActive(DateTime::Now().Month() == DECEMBER);
}

void Component_RandomizedSprite::OnCreate() {
    // Blank entries go first, so that the draw cannot pick one; if none remain, the renderer keeps
    // its picture.
    std::erase(sprites, Picture());
    if (spriteRenderer && !sprites.empty())
        spriteRenderer->picture = GlobalValues::DecorRandomElement(sprites);
}
