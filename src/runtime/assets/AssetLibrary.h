#pragma once

#include "runtime/assets/TextureAtlas.h"
#include "runtime/audio/Sound.h"
#include "runtime/base/Value.h"

namespace vavar {

class AssetQueue;

/// Loads files by address and keeps what they hold by name: the file's name without folder,
/// extension and query. Each kind has its own names. Taking something out never frees it while
/// it is still drawn or played.
class AssetLibrary : public Object {
public:
    explicit AssetLibrary(TextureOptions textureOptions = {});
    ~AssetLibrary() override;

    /// Whether every asset that is added is written to the debug log.
    [[nodiscard]] bool verbose() const { return _verbose; }
    void setVerbose(bool verbose) { _verbose = verbose; }
    /// Whether `getXml` still finds the description of an atlas that was built.
    void setKeepAtlasXmls(bool keep) { _keepAtlasXmls = keep; }

    /// An atlas or a bitmap font is two files: its description and its picture, in either order.
    void enqueue(std::string address) { _enqueued.push_back(std::move(address)); }

    /// Loads what was enqueued since the last call, whatever other loads are under way. Progress
    /// is told in later turns of the loop and reaches 1 exactly once, also when there is nothing
    /// to load. A file that cannot be loaded is logged and skipped.
    void loadQueue(Callback<double> onProgress);

    /// Forgets every asset, and ends the loads that are under way without a report.
    virtual void purge();

    /// A picture of its own, or else one of an atlas. This and the other getters give null (or
    /// an empty `Xml`) for an unknown name.
    [[nodiscard]] Texture* getTexture(std::string_view name) const;
    /// In the order of their names.
    [[nodiscard]] std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    [[nodiscard]] TextureAtlas* getTextureAtlas(std::string_view name) const;
    [[nodiscard]] Sound* getSound(std::string_view name) const;
    [[nodiscard]] const Value* getObject(std::string_view name) const;
    [[nodiscard]] Xml getXml(std::string_view name) const;
    /// A file of no other kind, such as an animation archive.
    [[nodiscard]] const std::string* getBytes(std::string_view name) const;

    void addTexture(const std::string& name, Texture* texture);
    void removeTexture(const std::string& name) { _textures.erase(name); }

protected:
    /// Lets a subclass take a file that is not a picture before the library looks at it. If it does,
    /// the queue waits until it calls `done`. It is taken by value for the override that keeps it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual bool claimFile(const std::string& /*address*/, const std::string& /*bytes*/, Callback<> /*done*/) {
        return false;
    }

    void logAddition(std::string_view kind, std::string_view name, bool replaces) const;

private:
    friend class AssetQueue;

    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void endQueues();

    template <class T>
    void add(Table<T>& table, std::string_view kind, const std::string& name, T asset);

    /// Gives the description of an atlas or a font, which has to wait for its picture.
    Result<Xml> addFile(const std::string& address, std::string bytes);
    void addPicture(const std::string& address, Texture* picture);
    Result<void> addDescribed(const std::string& address, const Xml& description);
    Result<void> addAtlas(const std::string& name, const Xml& description);
    Result<void> addFont(const std::string& name, const Xml& description);
    Result<Ref<Texture>> takePage(const std::string& fileName);

    TextureOptions _textureOptions;
    bool _verbose = false;
    bool _keepAtlasXmls = false;

    std::vector<std::string> _enqueued;
    std::vector<Ref<AssetQueue>> _queues;

    Table<Ref<Texture>> _textures;
    Table<Ref<TextureAtlas>> _atlases;
    Table<Ref<Sound>> _sounds;
    Table<Value> _objects;
    Table<Xml> _xmls;
    Table<std::string> _bytes;
    std::vector<std::string> _fontNames;
};

} // namespace vavar
