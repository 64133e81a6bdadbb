/*
 * Declares paired Play and Stop calls for a creature's harvest, build and go-inside motions.
 */
#pragma once

class Component_MonsterHome;
class Monster;

// The motions of a creature at work.
class MonsterAnim {
public:
    static constexpr float k_PlayGoInside_AnimTime = 0.5f;
    // Shared by the hop and its repeating callback, which passes the name back to the creature.
    static constexpr const char* k_BuildMonsterAnimName = "Build_MonsterAnim";

    static void PlayHarvest(Ref<Monster> monster);
    static void StopHarvest(Ref<Monster> monster);
    static void PlayBuild(Ref<Monster> monster);
    static void StopBuild(Ref<Monster> monster);
    static void PlayGoInside(Ref<Monster> monster, Ref<Component_MonsterHome> home);
    static void StopGoInside(Ref<Monster> monster);

private:
    static constexpr const char* k_goInsideAnimName = "Go Inside Home - Scale";
};
