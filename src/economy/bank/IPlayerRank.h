#pragma once
// The player's rank in the endless dungeon's rating as text (empty while unknown); the rating
// service above the economy implements it.
#include <string>

namespace economy {

class IPlayerRank {
  public:
    virtual ~IPlayerRank() = default;
    virtual const std::string& PlayerRank() const = 0;
};

}  // namespace economy
