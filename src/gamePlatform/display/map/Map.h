#pragma once

#include "gamePlatform/display/map/LayerContainer.h"
#include "gamePlatform/display/map/MapLayer.h"
#include "gamePlatform/display/map/Semaphore.h"

namespace vavar {

class MapPrototype;
class Value;

/// The scene of the level map, far larger than the screen and measured in units of its own. It is
/// built from the typed element records of a prototype, and shows the part under its viewport.
class Map final : public Sprite, public IAnimatable {
public:
    using ElementHandler = void (*)(Map& map, const Value& record);

    /// Each replaces whatever was registered for the type. An object of a class is made from its
    /// record and placed by it; a handler adds what it likes.
    static void registerElementHandler(std::string_view type, ElementHandler handler);
    template <class Element>
    static void registerElementClass(std::string_view type) {
        registerElementHandler(type, [](Map& map, const Value& record) { map.place(make<Element>(record), record); });
    }

    /// Throws for a record without a type. Tiles may still be loading when it returns.
    [[nodiscard]] static Ref<Map> fromPrototype(const MapPrototype& source);
    /// The object itself if it is a map, or the nearest one above it, or null.
    [[nodiscard]] static Map* getAncestorMapOf(DisplayObject* object);
    /// The whole number that a record's value begins with; 0 if there is none.
    [[nodiscard]] static int integerOf(const Value& value);

    explicit Map(const Rectangle& bounds = {});

    DisplayObject* addElement(DisplayObject* child, std::string_view childType, int layerIndex);
    /// Those that are still on the map, in the order they were added.
    [[nodiscard]] std::vector<Ref<DisplayObject>> getElementsByType(std::string_view type) const;
    MapLayer* getLayer(int layerIndex, bool create = false);

    /// The extent of the map, whatever is drawn on it.
    [[nodiscard]] const Rectangle& bounds() const { return _bounds; }
    [[nodiscard]] const Rectangle& viewport() const { return _viewport; }
    void setViewport(const Rectangle& viewport);
    /// How far the viewport has travelled: 0 at the left or top edge, 1 at the other.
    [[nodiscard]] double parallaxX() const;
    [[nodiscard]] double parallaxY() const;

    /// Whatever is loading holds it; "mapReady" follows each time that it turns idle.
    [[nodiscard]] Semaphore& semaphore() const { return *_semaphore; }
    [[nodiscard]] bool isBusy() const { return _semaphore->isBusy(); }

    void advanceTime(Seconds elapsed) override;
    /// Throws.
    void addChildAt(DisplayObject* child, int index) override;

private:
    void onDispose() override;
    void build(const Value& record);
    void place(DisplayObject* element, const Value& record);
    void onSemaphoreChange();

    Rectangle _bounds;
    Rectangle _viewport;
    Ref<LayerContainer> _container = make<LayerContainer>();
    Ref<Semaphore> _semaphore = make<Semaphore>();
    std::map<std::string, std::vector<Weak<DisplayObject>>, std::less<>> _childrenByType;
};

} // namespace vavar
