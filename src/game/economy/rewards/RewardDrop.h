#pragma once

class DrawnObject;
class MatchObjectDefinition;
class SaveData_DrawnObject;

// Puts granted or bought objects onto the board, with the fanfare that all of them share.
namespace RewardDrop {

inline constexpr const char* kImpactParticles = "ParticleRoot_ShopBuyImpact";

// Whether an area's board stands to drop onto; not while an area loads.
bool BoardIsUp();
// Creates the object in the free cell nearest to a world point, or in a loot orb when there is no room, and floats its
// name beside it. While no board stands, the object waits with the drops for the area being entered, and none is
// returned.
Ref<DrawnObject> InFreeCell(const std::string& prefabName, Vec3 near);
// The same, near the middle of the screen.
Ref<DrawnObject> InFreeCell(const std::string& prefabName);
// Glides the camera to the object, if there is one, keeping it above a panel of that height.
void Follow(Ref<DrawnObject> object, int panelPixels = 0);
// The record of an object that needs no further payment to open.
Shared<SaveData_DrawnObject> PaidRecord(const Shared<MatchObjectDefinition>& definition);

} // namespace RewardDrop
