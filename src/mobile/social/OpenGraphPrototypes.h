#pragma once

#include "environment/SocialRequests.h"
#include "runtime/base/Value.h"

namespace vavar {

/// The templates of the game's Open Graph actions, by ident.
class OpenGraphPrototypes {
public:
    struct Post {
        std::string graphPath;
        Value sendObject;
    };

    /// Throws unless the text is JSON.
    explicit OpenGraphPrototypes(std::string_view json);

    /// The prototype with the request's values in its placeholders. Throws if there is none.
    [[nodiscard]] Post createSendObject(const OpenGraphRequest& request) const;

private:
    Value _prototypes;
};

} // namespace vavar
