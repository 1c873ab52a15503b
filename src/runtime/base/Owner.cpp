/*
 * Creates an owner's shared life only when a token is first wanted.
 */
#include "runtime/base/Owner.h"

namespace vavar {

Owner::Token Owner::token() const {
    if (!_life) {
        _life = std::make_shared<char>();
    }
    return _life;
}

} // namespace vavar
