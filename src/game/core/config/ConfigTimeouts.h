#pragma once

// How long the configuration refresh waits for the server, in real seconds.
struct ConfigTimeouts {
    static inline float head = 20;
    static inline float download = 50;
};
