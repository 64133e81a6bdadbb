/*
 * Takes a picture of the screen, cuts a rectangle out of it, writes that as a PNG and passes the
 * path on. Screen captures run as a routine on SystemMonoEvent that first waits for the end of the
 * frame; camera captures finish, callback included, before they return. Both meet in
 * SaveScreenshot, which throws when the file can't be written, so the callback runs only after a
 * successful write.
 */
#include "game/core/scene/ScreenShotUtil.h"

#include "game/core/patterns/SystemMonoEvent.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

Bitmap CropScreenshot(const Bitmap& screen, Rect rect) {
    constexpr int kPixelBytes = 4;
    rect = rect.Intersection(WholeScreen());
    // A negative size, as from a rectangle that misses the screen, becomes 0, and then no row is
    // copied.
    Bitmap part{std::max(Math::ToInt(rect.Width()), 0), std::max(Math::ToInt(rect.Height()), 0), {}};
    // Bitmap rows run from the top down but the rectangle counts from the bottom: on a screen 100
    // high, y 10 and height 20 start at row 70.
    const int top = screen.height - Math::ToInt(rect.min.y) - part.height;
    for (int y = 0; y < part.height && part.width > 0; ++y) {
        const auto row = screen.rgba.begin() + ((top + y) * screen.width + Math::ToInt(rect.min.x)) * kPixelBytes;
        part.rgba.insert(part.rgba.end(), row, row + part.width * kPixelBytes);
    }
    return part;
}

void SaveScreenshot(const Bitmap& screen, Rect rect, const ScreenShotUtil::Callback& callback,
                    const std::string& name) {
    // Captures without a name share one file.
    const std::optional<Files::Path> file =
        Files::Inside(Application::DataFolder() / "ScreenShot", (name.empty() ? "tempScreenShot" : name) + ".png");
    if (!file || !StoreGate::Files::Write(*file, CropScreenshot(screen, rect).EncodePng()))
        throw Error("Cannot write the screenshot " + name);
    callback(*file);
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when references could dangle.
Routine CaptureAtEndOfFrame(Rect rect, ScreenShotUtil::Callback callback, std::string name) {
    co_await EndOfFrame();
    SaveScreenshot(TakeScreenshot(), rect, callback, name);
}

Bitmap ScreenshotThrough(Ref<Camera> camera) {
    std::vector<Ref<Camera>> others = Camera::All();
    Lists::Remove(others, camera);
    const auto enableOthers = [&](bool enabled) {
        for (const Ref<Camera> other : others)
            other->SetEnabled(enabled);
    };
    enableOthers(false);
    try {
        Bitmap view = TakeScreenshot();
        enableOthers(true);
        return view;
    } catch (...) {
        // A failed capture must not leave the other cameras switched off.
        enableOthers(true);
        throw;
    }
}

} // namespace

void ScreenShotUtil::CaptureScreenShot(Callback finishCB, const std::string& pictureName) {
    CaptureScreenShot(WholeScreen(), std::move(finishCB), pictureName);
}

void ScreenShotUtil::FullScreenShot(Callback finishCB, const std::string& pictureName) {
    CaptureScreenShot(std::move(finishCB), pictureName);
}

void ScreenShotUtil::CaptureScreenShot(Rect rect, Callback finishCB, const std::string& pictureName) {
    SystemMonoEvent::Instance()->StartRoutine(CaptureAtEndOfFrame(rect, std::move(finishCB), pictureName));
}

void ScreenShotUtil::CaptureCamera(Ref<Camera> camera, Callback callback, const std::string& pictureName) {
    CaptureCamera(camera, WholeScreen(), std::move(callback), pictureName);
}

void ScreenShotUtil::CaptureCamera(Ref<Camera> camera, Rect rect, Callback callback, const std::string& pictureName) {
    SaveScreenshot(ScreenshotThrough(camera), rect, callback, pictureName);
}
