/*
 * Simulates short-lived sprites on the CPU and draws each as a turned, fading quad. Play starts a
 * cycle, and LateUpdate moves and ages the live particles, drops the expired ones and then lets
 * EmitFor decide how many to add through Emit. Particle positions are offsets in the object's
 * space, which LocalPositionOf turns into the place used by both LocalRect and Draw.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/animation/Ease.h"
#include "engine/app/Time.h"
#include "engine/internal/Canvas.h"
#include "engine/internal/JsonValues.h"

namespace {

// The limit for one emitter; Emit drops what exceeds it instead of saving it for later.
constexpr size_t kMostParticles = 400;
// Parts of a particle's life.
constexpr float kFadeInUntil = 0.1f;
constexpr float kFadeOutFrom = 0.6f;

// Shared by all emitters, so the draws of one shift the sequence that the others get.
constinit RandomSource g_particleRandom;

float DrawFrom(ParticleEmitter::Spread spread) {
    return g_particleRandom.Range(spread.min, spread.max);
}

} // namespace

void ParticleEmitter::Play() {
    // Negative time is the delay still to wait; EmitFor emits nothing until it reaches zero.
    m_time = -settings.delay;
    m_emitting = m_burstDue = true;
}

void ParticleEmitter::Stop() {
    // Live particles stay and play out their lives; Clear is what removes them at once.
    m_emitting = false;
}

void ParticleEmitter::Clear() {
    m_particles.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && m_particles.size() < kMostParticles; ++i) {
        const std::vector<Color>& colors = settings.colors;
        m_particles.push_back({
            .position = g_particleRandom.InsideUnitCircle().Scaled(settings.area),
            .velocity = Vec2(DrawFrom(settings.speed), 0).Rotated(DrawFrom(settings.direction)),
            .birthplace = Object()->Position().XY(),
            .life = DrawFrom(settings.life),
            .size = DrawFrom(settings.size),
            .angle = DrawFrom(settings.angle),
            .spin = DrawFrom(settings.spin),
            .color = colors.empty() ? Color() : colors[g_particleRandom.Next() % colors.size()],
        });
    }
}

void ParticleEmitter::OnEnable() {
    if (settings.playOnEnable)
        Play();
}

void ParticleEmitter::LateUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity.y -= settings.gravity * seconds;
        // Held at zero so that a long frame cannot reverse the motion: drag 4 over 0.5 s would
        // give a factor of -1.
        particle.velocity *= std::max(1 - settings.drag * seconds, 0.f);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Runs before emission, so new particles start at age 0 without being moved in their first
    // frame. Survivors have age < life, which keeps their `t` in Draw below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting)
        EmitFor(seconds);
}

void ParticleEmitter::EmitFor(float seconds) {
    m_time += seconds;
    if (m_time < 0)
        return;
    // Carries the fraction over between frames: rate 10 at 0.25 s owes 2.5, emits 2 and keeps 0.5,
    // so the next frame emits 3. The exchange adds the burst once per cycle.
    m_owed += settings.rate * seconds + (std::exchange(m_burstDue, false) ? settings.burst : 0);
    const int due = static_cast<int>(m_owed);
    m_owed -= due;
    Emit(due);
    // Without looping, a zero rate has nothing left after its burst, so it ends at once. A looping
    // emitter waits out the duration, then restarts with a new burst but without the delay.
    if (m_time >= settings.duration || (settings.rate == 0 && !settings.loop)) {
        m_time = 0;
        m_emitting = m_burstDue = settings.loop;
    }
}

Vec2 ParticleEmitter::LocalPositionOf(const Particle& particle, const Affine& toLocal) const {
    // In world space the birthplace is carried back into the object's current space, so the
    // particle does not follow the object: born at x = 5 with the object now at 8, unturned and
    // unscaled, it shifts by -3.
    return settings.worldSpace ? particle.position + toLocal(particle.birthplace) : particle.position;
}

Rect ParticleEmitter::LocalRect() const {
    const Affine toLocal = Object()->LocalToWorld().Inverse();
    Rect extent;
    for (const Particle& particle : m_particles) {
        // The larger of the starting and final scale, so the extent need not follow the easing in
        // Draw.
        const float size = particle.size * std::max(settings.endSize, 1.f);
        extent = extent.Union(Rect::Around(LocalPositionOf(particle, toLocal), {size, size}));
    }
    return extent;
}

void ParticleEmitter::Draw(Canvas& canvas) const {
    if (!settings.picture)
        return;
    const Affine toLocal = Object()->LocalToWorld().Inverse();
    const float tallness = settings.picture.Size().y / settings.picture.Size().x;
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float size = particle.size * Math::Lerp(1, settings.endSize, Eased(Ease::OutQuad, t));
        const Vec2 across = Vec2(size / 2, 0).Rotated(particle.angle);
        // `size` is the full width, and the height follows the picture's proportions: 64 by 32
        // gives a tallness of 0.5.
        const Vec2 up = Vec2(-across.y, across.x) * tallness;
        const Vec2 at = LocalPositionOf(particle, toLocal);
        Color color = particle.color * GetColor();
        // The first factor climbs from 0 at birth to 1 at a tenth of the life; the second falls
        // from 1 at 0.6 to 0 at the end, passing 0.5 at t = 0.8.
        color.a *= Math::InverseLerp(0, kFadeInUntil, t) * Math::InverseLerp(1, kFadeOutFrom, t);
        canvas.DrawPicture(*settings.picture.Data(),
                           {at - across - up, at + across - up, at + across + up, at - across + up},
                           Canvas::CornersOf({{0, 0}, {1, 1}}), color);
    }
}

void ParticleEmitter::Configure(const Json& json) {
    constexpr std::pair<const char*, float Settings::*> kNumbers[] = {
        {"rate", &Settings::rate},       {"duration", &Settings::duration}, {"delay", &Settings::delay},
        {"endSize", &Settings::endSize}, {"gravity", &Settings::gravity},   {"drag", &Settings::drag}};
    constexpr std::pair<const char*, Spread Settings::*> kSpreads[] = {
        {"life", &Settings::life}, {"speed", &Settings::speed}, {"direction", &Settings::direction},
        {"size", &Settings::size}, {"angle", &Settings::angle}, {"spin", &Settings::spin}};

    // Set before the base reads `json`, so this default cannot overwrite what the base sets. An
    // emitter that already has a picture keeps its layer.
    if (!settings.picture)
        SetSortingLayer("Particles");
    Renderer::Configure(json);
    // The current value is the fallback here and below, so a partial `json` can adjust an emitter
    // already set up.
    for (const auto& [key, field] : kNumbers)
        settings.*field = json[key].AsFloat(settings.*field);
    for (const auto& [key, field] : kSpreads) {
        const Vec2 ends = JsonVec2(json[key], {(settings.*field).min, (settings.*field).max});
        settings.*field = {ends.x, ends.y};
    }
    settings.picture = json["picture"].AsString(settings.picture.Name());
    settings.burst = json["burst"].AsInt(settings.burst);
    settings.loop = json["loop"].AsBool(settings.loop);
    settings.playOnEnable = json["playOnEnable"].AsBool(settings.playOnEnable);
    settings.worldSpace = json["worldSpace"].AsBool(settings.worldSpace);
    settings.area = JsonVec2(json["area"], settings.area);
    // A given list replaces the old colours instead of adding to them; an empty one leaves Emit
    // with the default Color.
    if (json.Has("colors"))
        settings.colors.clear();
    for (const Json& color : json["colors"].Items())
        settings.colors.push_back(JsonColor(color));
}
