# scripts/test builds as unity builds (CMAKE_UNITY_BUILD: several sources of a target compiled
# as one), which takes well under half the CPU time. These sources define a file-local name that
# another source of their batch also defines, so they are compiled on their own. scripts/check's
# build is not a unity build: it keeps every source standing on its own includes.
set(GROVE_UNITY_SKIPS
  src/save/LocalDateTime.cpp
  src/save/SaveSlots.cpp
  src/meta_screens/patrol/PatrolWindowsBuilder.cpp
  src/meta_screens/dungeons/DungeonsWindowsBuilder.cpp
  src/services/tutorial/TutorialBuilder.cpp
  src/services/settings/SettingsWindowsBuilder.cpp
  src/meta_screens/shop/GoodView.cpp
  src/meta_screens/shop/ShopWindowsBuilder.cpp
  src/play/hud/BattleHudBuilder.cpp
  src/engine/tween/Tween.cpp
  server/http/ApiServer.cpp
  server/rating/RatingEntries.cpp
  # Also in grove_server: on its own it stays one object the linker takes from one library.
  src/services/profile/PlayerNameRules.cpp
  tests/save/StoreDamageTest.cpp
  tests/battle_states/PauseOverlapTest.cpp
  tests/core_pool/AllocationCounter.cpp
)
list(TRANSFORM GROVE_UNITY_SKIPS PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${GROVE_UNITY_SKIPS} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
