/*
 * Gathers the game's configuration objects by value in one struct, so they are created and
 * destroyed together. EntryPoint receives it through a unique_ptr, and its Start hands the
 * container the addresses of the members rather than copies. Classes that need a config then get
 * it from the container instead of from this struct.
 */
#pragma once
// The configuration assets read from content at start, owned for the whole run by the entry
// point and bound into the container. Never written after loading.
#include "battle/bosses/BossesConfig.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"
#include "battle/drops/AllDropItemsConfig.h"
#include "battle/level/LevelsConfig.h"
#include "battle/player/PlayerViewSettings.h"
#include "battle/spawning/MonsterSpawnPresetsConfig.h"
#include "battle/spawning/WaveAmountMonstersConfig.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/items/AllItemsConfigs.h"
#include "economy/items/EquipmentParametersConfig.h"
#include "economy/items/EquipmentUiConfig.h"
#include "economy/shop/ShopConfig.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "economy/talents/TalentConfig.h"
#include "engine/localization/Localization.h"
#include "outlets/audio/Audio.h"
#include "play/chests/AllChestsConfigs.h"
#include "play/rewards/BattleRewardConfig.h"
#include "save/DataBaseConfig.h"
#include "save/SaveFieldData.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/IAP_Enum_Creator.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/sessions/DailyRewardDatas.h"
#include "services/tutorial/TutorialConfig.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace flow {

// The container is given pointers into this object, so it must stay where it is while anything can
// still use them. A new member reaches the container only once EntryPoint::Start has a
// BindInstance line for it.
struct GameAssets {
    save::SaveFieldData saveFieldData;
    save::DataBaseConfig dataBaseConfig;
    engine::Localization localization;

    battle::BasePlayerStatsConfig basePlayerStats;
    battle::MonsterTypeMultiplyConfig monsterTypeMultipliers;
    battle::PlayerSpawnConfig playerSpawn;
    // Start does not bind this one, nor monsterKinds, bosses, levels or tutorial.
    battle::PlayerViewSettings playerView;
    battle::MonsterKindSet monsterKinds;
    battle::AllChaptersConfig chapters;
    battle::BossesConfig bosses;
    battle::WaveAmountMonstersConfig waveAmounts;
    battle::MonsterSpawnPresetsConfig spawnPresets;
    economy::EnergyConfig energy;
    battle::AllDropItemsConfig drops;
    // GetObjects lists this asset among the scene's objects, as it does playerSkills, shop, audio,
    // dailyRewards and avatarFrames, so these types must convert to engine::Object.
    battle::AllChestsConfigs chests;
    battle::LevelsConfig levels;
    // Start walks both the skill map and the evolution map in here and gives the battle HUD to
    // each bow skill it finds, to show its reload.
    skills::PlayerSkillListConfig playerSkills;
    battle::BattleRewardConfig battleRewards;
    economy::EquipmentParametersConfig equipmentParameters;
    economy::AllItemsConfigs items;
    economy::EquipmentUiConfig equipmentUi;
    economy::TalentConfig talents;
    economy::ShopConfig shop;
    services::Audio audio;
    services::TutorialConfig tutorial;
    services::DailyRewardDatas dailyRewards;
    services::AdsConfig ads;
    services::IAP_Enum_Creator iapProducts;
    services::AvatarFrameConfig avatarFrames;
};

}  // namespace flow
