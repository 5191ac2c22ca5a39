#pragma once
// Which button of the lobby's bottom menu; Null highlights nothing.
namespace meta_screens {

enum class BottomMenu { Null = 0, Shop = 1, Character = 2, Lobby = 3, Dungeons = 4 };

}  // namespace meta_screens
