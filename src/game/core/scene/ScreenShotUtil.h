#pragma once

// Saves the screen, or what one camera sees, as "ScreenShot/<name>.png" in the data folder, and hands the file's
// path to a callback. Rectangles are in pixels from the bottom left.
class ScreenShotUtil {
public:
    using Callback = Action<const std::string&>;

    // These capture at the end of the frame.
    static void CaptureScreenShot(Callback finishCB, const std::string& pictureName = "");
    static void FullScreenShot(Callback finishCB, const std::string& pictureName = "");
    static void CaptureScreenShot(Rect rect, Callback finishCB, const std::string& pictureName = "");

    // These capture at once.
    static void CaptureCamera(Ref<Camera> camera, Callback callback, const std::string& pictureName = "");
    static void CaptureCamera(Ref<Camera> camera, Rect rect, Callback callback, const std::string& pictureName = "");
};
