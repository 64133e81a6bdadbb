#pragma once

#include "engine/app/Random.h"
#include "engine/assets/Picture.h"
#include "engine/render/Renderer.h"

#include <vector>

// Throws out small pictures that fly, turn and fade. All lengths follow the object's scale.
class ParticleEmitter : public Renderer {
public:
    // A value drawn anew for each particle.
    struct Spread {
        float min = 0;
        float max = 0;
    };

    struct Settings {
        Picture picture;
        // Particles at the start of each round, and then each second.
        int burst = 0;
        float rate = 0;
        float duration = 1;
        float delay = 0;
        bool loop = false;
        bool playOnEnable = true;
        // Particles stay where they were born when the object moves.
        bool worldSpace = false;
        // Half the size of the ellipse in which particles are born.
        Vec2 area;
        Spread life{0.6f, 0.9f};
        Spread speed;
        // Degrees anticlockwise from +x.
        Spread direction{0, 360};
        Spread size{0.2f, 0.3f};
        Spread angle;
        Spread spin;
        // A factor on the size at the end of a particle's life.
        float endSize = 1;
        float gravity = 0;
        float drag = 0;
        // Each particle takes one of these; white when there are none.
        std::vector<Color> colors;
    };

    Settings settings;

    void Play();
    // No more are born; those alive finish.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return m_emitting; }
    // Emitting, or some particle is alive.
    bool HasLife() const { return m_emitting || !m_particles.empty(); }

    void OnEnable() override;
    void LateUpdate() override;
    Rect LocalRect() const override;
    void Draw(Canvas& canvas) const override;
    void Configure(const Json& json) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        // Where the emitter stood at the particle's birth.
        Vec2 birthplace;
        float age = 0;
        float life = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        Color color;
    };

    void EmitFor(float seconds);
    Vec2 LocalPositionOf(const Particle& particle, const Affine& toLocal) const;

    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_owed = 0;
    bool m_burstDue = false;
    bool m_emitting = false;
};
