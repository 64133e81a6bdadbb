/*
 * Orders objects by the chain position in their definitions: positions 2 and 5 give -1 ascending
 * and 1 descending. Comparing instead of subtracting cannot overflow.
 */
#include "game/world/merge/CompareForChainOrder.h"

#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

int CompareForChainOrder::Compare(Ref<DrawnObject> x, Ref<DrawnObject> y) const {
    if (!x || !y || !x->Definition || !y->Definition)
        return 0;
    const int first = x->Definition->ChainPosition;
    const int second = y->Definition->ChainPosition;
    const int ascending = (first > second) - (first < second);
    return orderAsc ? ascending : -ascending;
}
