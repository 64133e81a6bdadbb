/*
 * Builds the ground pictures of a cell and registers the cell templates that use them. AddTo makes
 * the face and a hidden crust, MoveTo chooses their pictures from the position, and ShowRim adds
 * cliffs and tufts where the map ends. ShowRim looks around the position stored by MoveTo, so
 * MoveTo has to come first.
 */
#include "game/world/board/GroundLook.h"

#include "game/core/data/IntVector2.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/globals/Globals.h"
#include "game/world/maps/MapData.h"

namespace {

constexpr const char* k_groundLayer = "Ground";
// Within the one layer, cliffs sort below the crust and tufts above it.
constexpr int k_cliffOrder = -1;
constexpr int k_crustOrder = 1;
constexpr int k_tuftOrder = 2;

struct RimPiece {
    const char* picture;
    IntVector2 side;
    int order;
};

// An entry's index is also its slot in m_rimPieces, so both arrays need the same length.
constexpr std::array<RimPiece, 6> k_rimPieces{{{"Cliff_Down", {0, -1}, k_cliffOrder},
                                               {"Cliff_Left", {-1, 0}, k_cliffOrder},
                                               {"Tuft_Up", {0, 1}, k_tuftOrder},
                                               {"Tuft_Right", {1, 0}, k_tuftOrder},
                                               {"Tuft_Down", {0, -1}, k_tuftOrder},
                                               {"Tuft_Left", {-1, 0}, k_tuftOrder}}};

Templates::Builder CellTemplate(const std::string& kind, bool sticky = false) {
    // The kind is captured by value because the builder outlives this call.
    return [kind, sticky](Ref<SceneObject> root) {
        const auto cell = root->AddComponent<Cell>();
        cell->look = GroundLook::AddTo(root, kind);
        cell->IsSticky = sticky;
    };
}

} // namespace

REGISTER_TEMPLATE("Cell_Grass", CellTemplate("Grass"));
REGISTER_TEMPLATE("Cell_Sand", CellTemplate("Sand"));
REGISTER_TEMPLATE("Cell_Stone", CellTemplate("Stone"));
REGISTER_TEMPLATE("Cell_Sticky", CellTemplate("Sand", true));

Ref<GroundLook> GroundLook::AddTo(Ref<SceneObject> object, const std::string& kind) {
    const auto look = object->AddComponent<GroundLook>();
    look->m_kind = kind;
    look->face = object->AddComponent<SpriteRenderer>();
    look->face->SetSortingLayer(k_groundLayer);
    look->crust = SpriteRenderer::Create("Crust", object, {}, k_groundLayer, k_crustOrder);
    look->crust->Object()->SetActive(false);
    return look;
}

void GroundLook::MoveTo(IntVector2 position) {
    m_position = position;
    // Half a cell is added to reach the middle: cell (3, 4) is centred on grid point (3.5, 4.5),
    // and its odd sum, 7, gives shade "_B".
    const Vec2 center = Board::MapGridToWorld(position.ToVector2() + Vec2(0.5, 0.5));
    Object()->SetPosition({center, center.y});
    const std::string shade = Globals::IsEven(position.x + position.y) ? "_A" : "_B";
    face->picture = Picture("Ground_" + m_kind + shade);
    crust->picture = Picture("Ground_Dead" + shade);
    // Moving hides the crust, so a dead cell has to show it again afterwards.
    crust->Object()->SetActive(false);
}

void GroundLook::ShowRim(const MapData& map, bool show) {
    for (size_t i = 0; i < k_rimPieces.size(); ++i) {
        const RimPiece& piece = k_rimPieces[i];
        const bool suitsGround = piece.order != k_tuftOrder || m_kind == "Grass";
        // Grass at (2, 0) with no ground at (2, -1) gets both Cliff_Down and Tuft_Down; sand there
        // gets the cliff alone.
        const bool wanted = show && suitsGround && !map.GroundDict.ContainsKey(m_position + piece.side);
        // A piece is made when first wanted and from then on only shown or hidden.
        if (wanted && !m_rimPieces[i])
            m_rimPieces[i] =
                SpriteRenderer::Create(piece.picture, Object(), piece.picture, k_groundLayer, piece.order)->Object();
        SetActive(m_rimPieces[i], wanted);
    }
}
