#include "engine/tween/TweenService.h"

namespace engine {

void TweenService::Update(float /*scaled*/, float /*unscaled*/) { (void)_engine; }

}  // namespace engine
