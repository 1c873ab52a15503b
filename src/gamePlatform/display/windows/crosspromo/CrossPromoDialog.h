#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

#include <optional>

namespace vavar {

class AvatarLoader;
class TapGesture;
class UserCrossPromoData;
struct HttpResponse;

/// A banner for another game, described by the game server. Its left half leads to the Android store
/// and its right half to the iOS one. Without a good description it closes at once.
class CrossPromoDialog final : public LayoutDialog {
public:
    explicit CrossPromoDialog(UserCrossPromoData* crossPromo);

private:
    struct Banner {
        std::string project;
        std::string link;
        std::string androidLink;
        std::string iosLink;
    };
    /// What the dialog takes of the server's description of a promotion.
    struct Description {
        Banner banner;
        std::string picture;
    };

    void initLayoutContent() override;
    void destruct() override;

    void onAnswer(HttpResponse& response);
    void onDescription(std::optional<Description>& description);
    void fitPicture();
    void onTap();
    void track(const std::string& event) const;

    Ref<UserCrossPromoData> _crossPromo;
    Ref<UIComponent> _background;
    Banner _banner;
    Ref<AvatarLoader> _imageLoader;
    Ref<TapGesture> _tap;
};

} // namespace vavar
