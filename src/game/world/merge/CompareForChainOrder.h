#pragma once

class DrawnObject;

// Orders objects by their place in their discovery chain.
class CompareForChainOrder {
public:
    explicit CompareForChainOrder(bool ascending) : orderAsc(ascending) {}

    int Compare(Ref<DrawnObject> x, Ref<DrawnObject> y) const;
    bool operator()(Ref<DrawnObject> x, Ref<DrawnObject> y) const { return Compare(x, y) < 0; }

private:
    bool orderAsc;
};
