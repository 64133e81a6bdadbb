#pragma once

class DrawnObject;

// Orders the objects that can go home from a level: creatures first, then the more valuable.
struct Comparer_SortForTakeHomeFromLevel {
    static int Compare(Ref<DrawnObject> a, Ref<DrawnObject> b);
    bool operator()(Ref<DrawnObject> a, Ref<DrawnObject> b) const { return Compare(a, b) < 0; }
};
