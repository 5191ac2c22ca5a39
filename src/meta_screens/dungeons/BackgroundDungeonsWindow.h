#pragma once
// The dungeons screen's backdrop, behind its list and the rating dungeon window.
#include "ui/CanvasGroupWindow.h"

namespace meta_screens {

class BackgroundDungeonsWindow final : public battle::CanvasGroupWindow {};

}  // namespace meta_screens
