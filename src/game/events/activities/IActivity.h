#pragma once

// An activity that a version or configuration gate can switch off for the run.
class IActivity {
public:
    virtual ~IActivity() = default;
    virtual bool IsOpen() const = 0;
};
