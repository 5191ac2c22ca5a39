#pragma once
// Whether this start of the game is the first one of a new calendar day; the session manager
// implements it. The inventory hands out the daily ticket on it.
namespace economy {

class INewDaySource {
  public:
    virtual ~INewDaySource() = default;
    virtual bool IsNewDay() const = 0;
};

}  // namespace economy
