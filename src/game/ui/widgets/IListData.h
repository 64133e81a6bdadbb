#pragma once

// A component of a list item that takes the item's data.
class IListData {
public:
    virtual ~IListData() = default;
    virtual void SetData(const Json& value) = 0;
};
