#pragma once

#include "runtime/base/EventDispatcher.h"

namespace vavar {

class Resource;

/// Raised by a resource that has completed with success.
class ResourceEvent final : public Event {
public:
    static constexpr std::string_view RESOURCE_READY = "resource_ready";
    static constexpr std::string_view RESOURCE_ERROR = "asset_ready";

    ResourceEvent(std::string_view type, Resource& resource) : Event(type), _resource(&resource) {}

    [[nodiscard]] Resource& resource() const { return *_resource; }

private:
    Resource* _resource;
};

/// Something that is made when it is first asked for, and can be disposed and made again. It
/// works only for as long as somebody holds it.
class Resource : public EventDispatcher {
public:
    /// The handler takes `Resource&`, the resource's own class, or nothing.
    using Subscriber = Callback<Resource&>;

    [[nodiscard]] bool isCompleted() const { return _state == State::succeeded || _state == State::failed; }
    [[nodiscard]] bool isSuccess() const { return _state == State::succeeded; }
    [[nodiscard]] bool isProcessing() const { return _state == State::processing; }

    /// Starts the work, unless it has been started.
    Resource& process();

    /// Starts the work. Subscribers are called once, the latest first; that of a completed
    /// resource in the next turn of the loop.
    Resource& subscribe(Subscriber subscriber);
    void unsubscribe(const Subscriber& subscriber);

    /// Throws while the resource is processing. To abandon that, just let go of it.
    void dispose();

protected:
    virtual Resource& load();
    virtual void unload();

    void complete(bool success);

private:
    enum class State { idle, processing, succeeded, failed };

    [[nodiscard]] std::vector<Subscriber>::iterator find(const Subscriber& subscriber);

    State _state = State::idle;
    std::vector<Subscriber> _subscribers;
};

} // namespace vavar
