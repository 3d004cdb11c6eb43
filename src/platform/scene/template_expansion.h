#pragma once

#include "platform/assets/node.h"

namespace tg {

/// A template as it is written, with every `extends` merged in and every `$parameter` filled in.
Node ExpandTemplate(const Node& written);

}  // namespace tg
