#pragma once

#include "runtime/assets/PictureDecoder.h"
#include "runtime/assets/PictureShelf.h"
#include "runtime/base/Timer.h"
#include "runtime/io/Xml.h"

#include <optional>

namespace vavar {

class AssetLibrary;

/// One `loadQueue` of an `AssetLibrary`. All its files are fetched at once, and the pictures are
/// decoded side by side while the main thread reads the rest, many to a frame. Within each kind
/// the library gets them in the queue's order, whatever order they arrive in.
class AssetQueue final : public Object {
public:
    AssetQueue(AssetLibrary& library, const std::vector<std::string>& addresses, Callback<double> onProgress);

protected:
    void onCreate() override;

private:
    struct File {
        std::string address;
        bool arrived = false;
        /// What is still to be handed to the library: one of these, or none.
        std::optional<std::string> bytes;
        Ref<Texture> picture;
        PictureShelf::Key key{};
        /// The file of the picture.
        std::string encoded;
        Xml description;
        std::unique_ptr<PictureDecoder> decoder;
    };

    void onFetched(File& file, Result<std::string>& bytes);
    void onDecoded(File& file, Result<Bitmap>& picture);
    void onFileDone();
    void advanceSoon();
    void advance();
    [[nodiscard]] bool canReadNext() const;
    void read(File& file);
    void finish();

    AssetLibrary& _library;
    Callback<double> _onProgress;
    std::vector<File> _files;
    std::size_t _filesRead = 0;
    std::size_t _filesDone = 0;
    Timer _nextStep;
};

} // namespace vavar
