#pragma once

#include "jiv/JivEvent.h"
#include "runtime/base/Clock.h"
#include "runtime/display/Sprite.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

class JivReel;

/// Shows a timeline and plays it by named sequences, one after another from a queue. It starts
/// out looping over the whole timeline. A listener may dispose the clip or start another sequence.
class JivClip : public Sprite {
public:
    static constexpr std::string_view EVENT_PLAY = "play";
    static constexpr std::string_view EVENT_STOP = "stop";
    /// These two are `JivEvent`s whose data is the sequence's name.
    static constexpr std::string_view EVENT_SEQUENCE_START = "sequenceStart";
    static constexpr std::string_view EVENT_SEQUENCE_END = "sequenceEnd";

    /// With `juggle` the owner calls `advanceTime`; otherwise the clip runs on the frame clock.
    /// Throws without a timeline.
    explicit JivClip(Timeline* timeline, bool juggle = false);
    ~JivClip() override;

    /// Forced, it empties the queue and plays at once; otherwise the sequence joins the queue.
    /// No name means the whole timeline. Throws for a name that the timeline does not have.
    void play(std::string_view sequence = {}, bool forced = true);
    /// `play`, but an error resets the clip.
    void playSafe(std::string_view sequence = {}, bool forced = true);
    /// `play`, but an error is ignored.
    void playIfExist(std::string_view sequence = {}, bool forced = true);
    /// Shows the sequence's first frame, halted.
    void stopAtSequence(std::string_view sequence);
    void playFromFrame(int frameNumber);
    void stop();
    void reset();
    /// Throws unless the clip was made with `juggle`.
    void advanceTime(Seconds elapsed);

    /// The head of the queue; empty if there is none.
    [[nodiscard]] std::string sequence() const;
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool loop() const;
    void setLoop(bool loop);
    [[nodiscard]] double fps() const;
    void setFps(double fps);

    /// The names that begin with the prefix, in the timeline's order.
    [[nodiscard]] std::vector<std::string> getSequences(std::string_view prefix = {}) const;
    [[nodiscard]] bool hasSequence(std::string_view name) const;

    /// These are the reel's `getChildByName`, `setReplacer`, `resetReplacer` and `setColor`.
    [[nodiscard]] DisplayObject* getPart(std::string_view name) const;
    void setReplacer(std::string_view name, DisplayObject* replacer);
    void resetReplacer(std::string_view name, bool destroy);
    void colorize(Color color, const std::vector<std::string>& partIds = {}, bool except = false);

    /// A new clip of the same timeline, on the frame clock.
    [[nodiscard]] Ref<JivClip> clone() const;
    /// The listener is removed before it is called.
    void addEventListenerOnce(std::string_view type, Listener listener);

protected:
    void onCreate() override;
    void onDispose() override;

private:
    void onSequenceEnd();
    void onComplete();
    void startNextSequence();
    void announceHead(std::string_view type);
    void emptyQueue();

    Ref<Timeline> _timeline;
    Ref<JivReel> _reel;
    std::vector<std::string> _queue;
    /// Tells whether a listener has put another queue in place of the one being worked through.
    unsigned _timesEmptied = 0;
    bool _juggle;
};

} // namespace vavar
