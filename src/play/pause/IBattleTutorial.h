#pragma once
// What the battle needs of the tutorial: its current step (0 until it has begun) and the
// step-up when the battle tutorial's button is pressed. The tutorial manager implements it.
namespace skills {

class IBattleTutorial {
  public:
    virtual ~IBattleTutorial() = default;
    virtual int TutorialStep() const = 0;
    virtual void MissionCompleteStepUp() = 0;
};

}  // namespace skills
