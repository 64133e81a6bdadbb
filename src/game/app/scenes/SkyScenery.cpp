/*
 * Hangs a backdrop and a fixed set of pieces on the camera, then places the pieces anew in each
 * LateUpdate. Places come from the table, the time and the camera's position and are not
 * accumulated, so the frame rate does not change the drift. Piece i of m_pieces belongs to row i
 * of kSkyPieces, so both must keep the same order.
 */
#include "game/app/scenes/SkyScenery.h"

#include "game/level/input/Component_CameraBg.h"

namespace {
// Places are fractions of the view, from -1 to 1.
struct SkyPiece {
    const char* picture;
    Vec2 place;
    float scale;
    float drift; // views a second
};

const SkyPiece kSkyPieces[] = {
    {"Sky_Island_1", {-0.78f, 0.52f}, 0.7f, 0},      {"Sky_Island_2", {0.8f, -0.42f}, 0.8f, 0},
    {"Sky_Cloud_1", {0.45f, 0.72f}, 0.9f, 0.004f},   {"Sky_Cloud_2", {-0.3f, 0.3f}, 0.7f, 0.003f},
    {"Sky_Cloud_3", {-0.85f, -0.35f}, 1.1f, 0.006f}, {"Sky_Cloud_1", {0.15f, -0.8f}, 1.3f, 0.008f},
    {"Sky_Cloud_2", {1.05f, 0.15f}, 1.0f, 0.005f},
};

constexpr float kSkyWrap = 1.4f;
constexpr float kSkyParallax = 0.008f;
constexpr float kSkyReferenceZoom = 5;
constexpr float kSkyPieceDistance = 36;
constexpr float kSkyPieceAlpha = 0.8f;
constexpr int kSkyOrder = -100;

// Brings a place into the range from -1.4 up to 1.4: 1.5 becomes 1.5 - 2.8 = -1.3. The jump lies
// beyond the view's edge at 1.
float WrappedIntoSky(float place) {
    return place - 2 * kSkyWrap * std::floor((place + kSkyWrap) / (2 * kSkyWrap));
}
} // namespace

void SkyScenery::Create(Ref<Camera> camera) {
    const auto sky = SpriteRenderer::Create("Sky", camera->Object(), "Sky", "Background", kSkyOrder);
    sky->size = Vec2(16, 9);
    sky->Object()->AddComponent<Component_CameraBg>()->isSky = true;

    const auto scenery = camera->Object()->AddComponent<SkyScenery>();
    int order = kSkyOrder;
    // The backdrop has order -100 and the pieces count up from -99, so each has an order of its
    // own.
    for (const SkyPiece& piece : kSkyPieces) {
        const auto sprite =
            SpriteRenderer::Create(piece.picture, camera->Object(), piece.picture, "Background", ++order);
        sprite->SetAlpha(kSkyPieceAlpha);
        scenery->m_pieces.push_back(sprite->Object());
    }
}

void SkyScenery::LateUpdate() {
    const auto camera = GetComponent<Camera>();
    const Vec2 halfView = Vec2(camera->Aspect(), 1) * camera->orthographicSize;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const SkyPiece& piece = kSkyPieces[i];
        // Larger pieces slide faster and seem nearer: scale 1.3 shifts by 0.0104 per unit of
        // camera travel, scale 0.7 by 0.0056.
        const Vec2 place =
            piece.place + Vec2(piece.drift * Time::Now(), 0) - Object()->Position().XY() * (kSkyParallax * piece.scale);
        const Vec2 wrapped(WrappedIntoSky(place.x), WrappedIntoSky(place.y));
        m_pieces[i]->SetLocalPosition({wrapped.Scaled(halfView), kSkyPieceDistance});
        // Scaling with the zoom keeps a piece's size on screen constant: at orthographic size 10
        // it is twice as large as at 5.
        m_pieces[i]->SetLocalScale(piece.scale * camera->orthographicSize / kSkyReferenceZoom);
    }
}
