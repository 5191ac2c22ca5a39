#pragma once
// What the battle, the pause window, the lobby and the developer tools ask of the game's
// top-level flow. They raise these events instead of entering the next state themselves;
// flow/GameFlow holds the table that decides which state follows.
namespace battle {

class Chapter;

class IGameFlow {
  public:
    virtual ~IGameFlow() = default;
    // Start-up finished loading the saves: the lobby opens.
    virtual void Loaded() = 0;
    // A chapter was chosen: a battle of it starts. False when the battle could not start.
    virtual bool ChapterChosen(Chapter* chapter) = 0;
    // The battle was left, won, lost or abandoned: back to the lobby.
    virtual void BattleLeft() = 0;
    // True while a battle (or its result window) holds the game.
    virtual bool InBattle() const = 0;
};

}  // namespace battle
