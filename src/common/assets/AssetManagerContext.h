#pragma once

namespace vavar {

/// How assets are loaded on one kind of device.
struct AssetManagerContext {
    enum class LoaderKind { web, disk };

    static const AssetManagerContext WEB;
    static const AssetManagerContext MOBILE;
    static const AssetManagerContext DESKTOP;

    LoaderKind loaderClass;
    double assetScale = 1;
};

inline constexpr AssetManagerContext AssetManagerContext::WEB{LoaderKind::web};
inline constexpr AssetManagerContext AssetManagerContext::MOBILE{LoaderKind::web};
inline constexpr AssetManagerContext AssetManagerContext::DESKTOP{LoaderKind::disk};

} // namespace vavar
