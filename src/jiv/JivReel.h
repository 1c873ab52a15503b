#pragma once

#include "jiv/JivEvent.h"
#include "runtime/base/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

class JivPart;

/// Plays one timeline. It makes a display part for each of the timeline's objects once, and for
/// every frame places, orders and fades them. It sends the two `JivSequenceEvent`s, "complete" on
/// the last frame of its range, and whatever the frames' actions name. A listener may dispose it;
/// after that it does nothing.
class JivReel final : public Sprite {
public:
    static constexpr std::string_view EVENT_ERROR = "error";
    static constexpr std::string_view EVENT_PLAY_SOUND = "jivPlaySound";
    static constexpr double OWN_FRAME_RATE = -1;

    /// The reel starts halted on its first frame. Off the clock, its owner calls `advanceTime`.
    explicit JivReel(Timeline* timeline, double fps = OWN_FRAME_RATE, bool onClock = true);
    ~JivReel() override;

    /// A new reel of the same timeline and frame rate.
    [[nodiscard]] Ref<JivReel> copy() const;
    /// The same as `dispose`: the textures go with the last reel or store that has the timeline.
    void disposeWithTextures() { dispose(); }

    // Playback. Frame numbers count from 1; a label is a sequence's name or a number as text.

    void play(bool withChildren = false);
    void stop(bool withChildren = false);
    /// These throw for a negative number and for an unknown label.
    void playAtFrame(int frameNumber);
    void playAtFrame(std::string_view label) { playAtFrame(frameNumberOf(label)); }
    void stopAtFrame(int frameNumber);
    void stopAtFrame(std::string_view label) { stopAtFrame(frameNumberOf(label)); }
    /// Confines playback to a sequence and jumps to its start. An unknown name only clears the
    /// sequence, and gives null.
    const TimelineSequence* setSequence(std::string_view name, bool play = true);
    void clearSequence() { _playingSequence = nullptr; }
    /// Halts at the start of the range that was last played, and resets the nested reels.
    void reset();
    void advanceTime(Seconds elapsed);

    /// The name of the first sequence around the current frame.
    [[nodiscard]] std::optional<std::string> currentSequence() const;
    [[nodiscard]] int currentFrame() const { return _frame + 1; }
    [[nodiscard]] int totalFrames() const { return _frameCount; }
    [[nodiscard]] bool inPlay() const { return _inPlay; }
    /// A reel has no queue; `JivClip` answers these for itself.
    [[nodiscard]] bool isCurrentSequenceEnded() const { return false; }
    [[nodiscard]] std::string sequence() const { return {}; }

    [[nodiscard]] bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    /// This and the setters below also reach the nested reels.
    void loopAll(bool loop);
    [[nodiscard]] bool reverse() const { return _reverse; }
    void setReverse(bool reverse);
    /// Without it a late clock slows the reel down.
    [[nodiscard]] bool skipFrames() const { return _skipFrames; }
    void setSkipFrames(bool skip);
    /// At 0 time stands still.
    [[nodiscard]] double fps() const { return _fps; }
    void setFps(double fps);

    // Parts

    [[nodiscard]] DisplayObject* getChildByName(std::string_view name) const override;
    [[nodiscard]] DisplayObject* getChildByID(std::string_view id) const;
    [[nodiscard]] DisplayObject* getMaskByID(std::string_view id) const { return getChildByID(id); }

    /// From the next drawing on, shows the object in place of the named part; null hides the part.
    void setReplacer(std::string_view name, DisplayObject* replacer = nullptr);
    /// Takes the replacer off at once. With `destroy` the part shows again, without it stays hidden.
    void resetReplacer(std::string_view name, bool destroy);
    /// Has no effect: a replacer always takes its part's transform.
    void setReplacerRotation(std::string_view /*name*/, double /*angle*/) {}
    /// From the next drawing on, tints the images with those ids, or all others. Black is ignored.
    void setColor(Color color, const std::vector<std::string>& ids, bool except = false);

    // Looks

    [[nodiscard]] Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing);
    /// Clips to the timeline's stage size, if it has one.
    [[nodiscard]] bool useClipping() const { return _useClipping; }
    void setUseClipping(bool use);
    [[nodiscard]] const std::optional<Size>& maxSize() const { return _maxSize; }
    void setMaxSize(const std::optional<Size>& size) { _maxSize = size; }
    /// Ignored while there is no display engine.
    void setFilterConfig(const std::optional<TimelineFilter>& config, double scale = 1);

    /// Makes position, scale and angles be worked out anew from the matrix.
    void invalidateOrientation() { setTransformationMatrix(transformationMatrix()); }
    /// A translation by the pivot that was last set.
    [[nodiscard]] Matrix pivotMatrix() const { return Matrix::translation(_pivot.x, _pivot.y); }
    void setPivotX(double x) override;
    void setPivotY(double y) override;

    void render(Painter& painter) override;

    // Aids for finding faults in an animation

    /// Colours the images that are costly to draw: the masked, the filtered and the translucent.
    static void setRenderingDebug(bool on);
    void showBounds(bool show);
    /// Shows a mask in solid red in place of its effect, and undoes that.
    void showMaskByID(std::string_view id);
    void hideMaskByID(std::string_view id);
    void debugHighlight() { setDebugAlpha(1); }
    void debugLowlight() { setDebugAlpha(LOWLIGHT_ALPHA); }
    void debugResetLight();

private:
    /// A parent's drawing keeps its nested reels going without marking them as started.
    enum class Caller { owner, drawing };

    static constexpr double LOWLIGHT_ALPHA = 0.05;

    void onCreate() override;
    void onDispose() override;

    void buildParts();
    [[nodiscard]] JivPart* partWithId(std::string_view id) const;
    [[nodiscard]] JivPart* partNamed(std::string_view name) const;
    /// Stops early if a visit disposes this reel.
    void forEachNested(const std::function<void(JivReel&)>& visit);
    void forEachShownNested(const std::function<void(JivReel&)>& visit);

    void draw();
    void placeParts();
    void hideParts();
    /// Gives the object that shows for the instance, faded and placed, or null if none does.
    Ref<DisplayObject> prepare(const TimelineInstance& instance);
    /// Called on a nested reel when it appears in its parent's frame.
    void followParent(double instanceAlpha);
    [[nodiscard]] Sprite& maskContainer(std::size_t mask) const;

    [[nodiscard]] int frameNumberOf(std::string_view label) const;
    void jump(int frameNumber);
    void start(bool withChildren, Caller caller);
    [[nodiscard]] bool haltsHere() const;
    void takeDueSteps();
    void step(bool drawn);
    void runActions();
    void runAction(const FrameAction& action);
    void raiseActionEvent(const FrameAction& action);
    void raiseFrameEvents();
    void raiseSequenceEvent(std::string_view type, const TimelineSequence* sequence);

    void drawDebugRegions();
    void showRenderingCost(const TimelineInstance& instance, const JivPart& part);
    void placeMask(JivPart& mask);
    void setDebugAlpha(double alpha);

    Ref<Timeline> _timeline;
    /// One for each of the timeline's objects, in their order.
    std::vector<Ref<JivPart>> _parts;
    std::vector<Ref<JivReel>> _nested;
    Smoothing _smoothing = Smoothing::bilinear;
    std::optional<Size> _maxSize;
    std::optional<TimelineFilter> _filterConfig;
    double _filterScale = 1;
    Point _pivot;
    bool _useClipping = false;
    bool _onClock;
    /// Set by the parent while this reel is absent from its frame.
    bool _hidden = false;
    bool _servesAsMask = false;

    Timer _ticker;
    const TimelineSequence* _playingSequence = nullptr;
    /// The frame and the range count from 0; the range is as of the latest step.
    int _frame = 0;
    int _rangeStart = 0;
    int _rangeEnd = 0;
    int _frameCount = 0;
    double _fps = 0;
    /// The time that has passed and that no step has used up yet.
    Seconds _timeInHand = 0;
    bool _loop = true;
    bool _reverse = false;
    bool _skipFrames = true;
    /// Play was asked for, even if a reset or a timeline of one frame keeps the reel halted.
    bool _started = false;
    bool _inPlay = false;
    bool _reset = false;
    /// How many frames have run their actions because of the outermost one; 0 while none runs.
    int _chainedActions = 0;

    Ref<Sprite> _boundsOverlay;
    std::optional<double> _alphaBeforeDebug;
    /// What the reels above add to the cost of drawing this one.
    Color _inheritedCosts = 0;
};

} // namespace vavar
