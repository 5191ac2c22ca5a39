#pragma once
// The best wave reached per dungeon, as the bank's validator reads it for the lobby. The
// chapter progress above the economy implements it.
namespace economy {

class IDungeonRecords {
  public:
    virtual ~IDungeonRecords() = default;
    virtual int GetDungeonRecord(int chapterNumber) const = 0;
};

}  // namespace economy
