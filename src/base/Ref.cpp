#include "base/Ref.h"

#include <vector>

namespace {

// Slot 0 stands for "nothing": its generation never equals that of a default LifeId.
constinit uint32_t g_generationOfNothing = 1;

struct LifeTable {
    std::vector<uint32_t> generations{g_generationOfNothing};
    std::vector<uint32_t> freeSlots;
};

LifeTable& Lives() {
    // Never destroyed: objects with static storage end their lives after any static table would.
    static auto* table = new LifeTable;
    return *table;
}

} // namespace

constinit uint32_t* LifeId::s_generations = &g_generationOfNothing;

LifeId LifeId::Begin() {
    LifeTable& table = Lives();
    LifeId id;
    if (table.freeSlots.empty()) {
        id.m_slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(1);
        s_generations = table.generations.data();
    } else {
        id.m_slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    id.m_generation = s_generations[id.m_slot];
    return id;
}

void LifeId::End() const {
    if (!IsAlive())
        return;
    ++s_generations[m_slot];
    Lives().freeSlots.push_back(m_slot);
}
