#pragma once

// The SDK layer's lenient JSON reader. A broken object or list reads as null and a broken number as 0; only a bad
// "\u" escape throws.
class ZentaJson {
public:
    static Json Deserialize(const std::string& json);
};
