#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/UploadQueue.h"

namespace vavar {

class Surface;
class TexturePage;

/// Draws two display trees: the game's stage, and above it the native stage, a plain layer that
/// is measured in the window's points. Making an engine installs it as its thread's current one.
class DisplayEngine final : public EventDispatcher {
public:
    static constexpr std::string_view ROOT_CREATED = "rootCreated";

    /// Null if this thread has none.
    [[nodiscard]] static DisplayEngine* current();

    /// Both stages begin as large as the window.
    DisplayEngine(Surface& surface, Size window, double density);
    ~DisplayEngine() override;

    [[nodiscard]] Stage& stage() const { return *_stage; }
    [[nodiscard]] Stage& nativeStage() const { return *_nativeStage; }

    /// Soon after, makes the root, puts it on the stage and sends "rootCreated".
    void createRoot(std::function<Ref<DisplayObject>()> factory);
    [[nodiscard]] DisplayObject* root() const { return _root; }

    /// While the engine is stopped no frames run. It begins started.
    void start() { _started = true; }
    void stop() { _started = false; }
    [[nodiscard]] bool isStarted() const { return _started; }

    /// Takes the window's new size in points, and sends "resize" on both stages. The game's stage
    /// keeps its size and viewport until a listener sets them.
    void resize(Size window, double density);

    /// Draws both stages on the screen, and returns the number of draw calls.
    int render();
    /// Moves as many of the prepared pages' pixels to the device as a frame may take. The loop calls
    /// it once a frame has been shown, in time that it would otherwise sleep, so that no frame waits.
    void storePrepared();
    /// Does all that `render` and `storePrepared` do except touch a pixel.
    int renderDry();
    /// An opaque picture of the window. Its scale is the screen's pixels to a stage unit.
    [[nodiscard]] Bitmap snapshot(bool withNativeStage = true);

    /// Gets the page ready to be drawn in the coming frames.
    void prepare(TexturePage& page) { _uploads.add(page); }
    /// Decodes more pixels for a page that is drawn larger than it holds, in the coming frames.
    void refine(TexturePage& page) { _uploads.refine(page); }

    /// A painter for drawing into textures, also in the middle of a frame.
    [[nodiscard]] Painter makePainter();

private:
    struct Painters;

    [[nodiscard]] int widthInPixels() const;
    [[nodiscard]] int heightInPixels() const;
    int paintStages(Painter& painter, TexturePage* target, bool withNativeStage);

    Surface& _surface;
    DisplayEngine* _previous;
    Ref<Stage> _stage;
    Ref<Stage> _nativeStage;
    Ref<DisplayObject> _root;
    std::unique_ptr<Painters> _painters;
    UploadQueue _uploads;
    bool _started = true;
};

} // namespace vavar
