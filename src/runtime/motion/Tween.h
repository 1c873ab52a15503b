#pragma once

#include "runtime/base/Scheduler.h"
#include "runtime/motion/Easing.h"

namespace vavar {

/// A length of time counted in frames, however long they take.
struct Frames {
    double count;
};

/// Moves numbers from where they are to where they should be. A tween belongs to its target and
/// ends with it, or with its clock. It is made by `tween()`, below.
class Tween final : public Object {
public:
    static constexpr int FOREVER = -1;

    struct Track {
        std::function<double()> read;
        std::function<void(double)> write;
        double to = 0;
        double from = 0;
    };

    /// The times are in seconds, or in frames for a tween that counts those.
    struct Plan {
        double duration = 0;
        bool countsFrames = false;
        double delay = 0;
        int repeats = 0;
        double repeatDelay = 0;
        bool yoyo = false;
        Easing easing = ease::linear;
        std::vector<Track> tracks;
        Callback<> onStart;
        Callback<double> onUpdate;
        Callback<> onComplete;
    };

    Tween(const Owner* target, FrameClock& clock, Plan plan);
    ~Tween() override;

    /// Leaves the values where they are and calls nothing more.
    void stop();
    [[nodiscard]] bool running() const { return _ticker.pending(); }

    static void stopAllOf(const Owner* target);
    [[nodiscard]] static bool anyOf(const Owner* target);

private:
    template <class T>
    friend class TweenBuilder;

    void advance(Seconds elapsed);
    void begin();
    void show(double round, double ratio);

    const Owner* _target;
    Plan _plan;
    ScheduledCall _ticker;
    double _time = 0;
    bool _begun = false;
};

/// Describes a tween that is already scheduled, in one chain of calls:
/// `tween(view, 0.3).x(100).alpha(0).ease(ease::sineOut).onComplete({this, &Board::onGone});`
/// The start values are read when the delay is over. Assign it to a `Ref<Tween>` to stop it later.
template <class T>
class TweenBuilder {
public:
    TweenBuilder(T* target, FrameClock& clock, Tween::Plan plan)
        : _target(target), _tween(make<Tween>(target, clock, std::move(plan))) {}

    operator Ref<Tween>() const { return _tween; }

    TweenBuilder& x(double end) { return to(&T::x, &T::setX, end); }
    TweenBuilder& y(double end) { return to(&T::y, &T::setY, end); }
    TweenBuilder& position(double endX, double endY) { return x(endX).y(endY); }
    TweenBuilder& scaleX(double end) { return to(&T::scaleX, &T::setScaleX, end); }
    TweenBuilder& scaleY(double end) { return to(&T::scaleY, &T::setScaleY, end); }
    TweenBuilder& scale(double end) { return scaleX(end).scaleY(end); }
    TweenBuilder& rotation(double end) { return to(&T::rotation, &T::setRotation, end); }
    TweenBuilder& alpha(double end) { return to(&T::alpha, &T::setAlpha, end); }
    TweenBuilder& width(double end) { return to(&T::width, &T::setWidth, end); }
    TweenBuilder& height(double end) { return to(&T::height, &T::setHeight, end); }

    /// Any other property of the target, by its getter and setter.
    template <class Getter, class Setter>
    TweenBuilder& to(Getter read, Setter write, double end) {
        T* target = _target;
        plan().tracks.push_back(
            {[=] { return std::invoke(read, target); }, [=](double value) { std::invoke(write, target, value); }, end});
        return *this;
    }

    TweenBuilder& ease(Easing easing) { return set(plan().easing, easing); }
    TweenBuilder& ease(std::string_view name) { return ease(ease::named(name)); }
    /// In the unit of the duration, as is the pause between repeats.
    TweenBuilder& delay(double time) { return set(plan().delay, time); }
    /// Plays that many times more, or `Tween::FOREVER`.
    TweenBuilder& repeat(int times, double pause = 0) {
        return set(plan().repeats, times).set(plan().repeatDelay, pause);
    }
    /// Every second round runs backwards.
    TweenBuilder& yoyo() { return set(plan().yoyo, true); }

    TweenBuilder& onStart(Callback<> callback) { return set(plan().onStart, std::move(callback)); }
    /// Hears the eased progress, from 0 to 1, after the properties have been written.
    TweenBuilder& onUpdate(Callback<double> callback) { return set(plan().onUpdate, std::move(callback)); }
    TweenBuilder& onComplete(Callback<> callback) { return set(plan().onComplete, std::move(callback)); }

private:
    Tween::Plan& plan() { return _tween->_plan; }

    template <class Setting>
    TweenBuilder& set(Setting& setting, Setting value) {
        setting = std::move(value);
        return *this;
    }

    T* _target;
    Ref<Tween> _tween;
};

/// Starts a tween of the target, which is a pointer or a `Ref` to any `Owner`.
template <class Pointer>
auto tween(const Pointer& target, Seconds duration, FrameClock& clock = Scheduler::current().frames()) {
    return TweenBuilder(&*target, clock, {.duration = duration});
}

template <class Pointer>
auto tween(const Pointer& target, Frames duration, FrameClock& clock = Scheduler::current().frames()) {
    return TweenBuilder(&*target, clock, {.duration = duration.count, .countsFrames = true});
}

} // namespace vavar
