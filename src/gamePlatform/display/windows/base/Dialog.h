#pragma once

#include "core/controllers/DisplayObjectController.h"

namespace vavar {

/// What every dialog offers.
class DialogInterface {
public:
    virtual ~DialogInterface() = default;

    [[nodiscard]] virtual bool needShadow() const = 0;
    /// With `enqueue` it waits until no dialog is open; without, it goes on top of them.
    virtual DialogInterface* open(bool enqueue = true) = 0;
    virtual void close() = 0;
    /// Whether it is the top one of the open dialogs.
    [[nodiscard]] virtual bool isActive() const = 0;
};

/// A controller over a screen-sized container of its own, which `DialogManager` shows. It is built
/// when the container enters the stage, and opens only once. Closing it ends its callbacks.
class Dialog : public DisplayObjectController, public DialogInterface {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = Event::CLOSE;

    [[nodiscard]] bool needShadow() const override { return _needShadow; }
    Dialog* open(bool enqueue = true) override;
    /// An override cleans up first and then calls this one, after which the dialog may be gone.
    void close() override;
    void destroy() final;
    [[nodiscard]] bool isActive() const override;

protected:
    Dialog();

    bool _needShadow = true;
    /// Refuses to open while another of its class is open.
    bool _oneInstance = false;

private:
    /// Outlives `destroy`, so that code which has just closed its dialog can still reach it.
    Ref<DisplayObjectContainer> _ownContainer;
};

} // namespace vavar
