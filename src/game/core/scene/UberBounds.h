/*
 * Stores only the four edges and works out centre and size on each call, so moving one edge also
 * shifts the centre.
 */
#pragma once

// An axis-aligned rectangle given by its edges, which are part of it. Y grows upwards.
class UberBounds {
public:
    UberBounds() = default;
    // The arguments run left, right, bottom, top, while the fields put Top before Bottom.
    UberBounds(float left, float right, float bottom, float top) : Left(left), Right(right), Top(top), Bottom(bottom) {}

    float X() const { return Left + HalfWidth(); }
    float Y() const { return Bottom + HalfHeight(); }
    float Width() const { return Right - Left; }
    float Height() const { return Top - Bottom; }
    float HalfWidth() const { return Width() / 2; }
    float HalfHeight() const { return Height() / 2; }

    // The new rectangle is complete before it is assigned, so every edge uses the old size.
    void CenterOn(float x, float y) { *this = {x - HalfWidth(), x + HalfWidth(), y - HalfHeight(), y + HalfHeight()}; }
    bool ContainsX(float x) const { return Left <= x && x <= Right; }
    bool ContainsY(float y) const { return Bottom <= y && y <= Top; }
    bool Contains(Ref<SceneObject> t) const { return ContainsX(t->Position().x) && ContainsY(t->Position().y); }

    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};
