#pragma once
// Which dungeon the dungeons list offers; there is one, the rating (endless) dungeon.
namespace meta_screens {

enum class DungeonsButtonType { Rating = 0 };

}  // namespace meta_screens
