#pragma once

// A component that `UPoolCache` keeps alive between uses, and tells of each step so that it can reset itself.
class IPoolCacheObject {
public:
    virtual ~IPoolCacheObject() = default;

    virtual void OnCacheInit() = 0;
    virtual void OnCacheReuse() = 0;
    virtual void OnCacheRecycle() = 0;
};
