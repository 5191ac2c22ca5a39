#pragma once
// The configuration assets read from content at start, owned for the whole run by the entry
// point and bound into the container. Never written after loading.
#include "engine/localization/Localization.h"
#include "save/DataBaseConfig.h"
#include "save/SaveFieldData.h"

namespace flow {

struct GameAssets {
    save::SaveFieldData saveFieldData;
    save::DataBaseConfig dataBaseConfig;
    engine::Localization localization;
};

}  // namespace flow
