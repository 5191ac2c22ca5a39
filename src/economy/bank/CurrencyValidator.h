#pragma once
// Scene-held singleton through which windows ask whether there is enough gold, emeralds or
// energy without holding the controllers; each controller registers itself when initialised.
#include <string>

#include "engine/scene/Component.h"

namespace economy {

class BankController;
class EnergyController;
class IDungeonRecords;
class IPlayerRank;

class CurrencyValidator final : public engine::Component {
  public:
    CurrencyValidator() { SetReceivesFrameCallbacks(false); }

    // The first validator that woke up and still lives; null when there is none.
    static CurrencyValidator* Instance();

    // False while the controller asked about has not registered.
    bool IsEnoughEmeralds(double value) const;
    bool IsEnoughGold(double value) const;
    bool IsEnoughEnergy(int value) const;
    // The endless dungeon's best wave as decimal text; empty until progress has registered.
    std::string CurrentMaxWaveRaitingEndless() const;
    // The player's rank in the endless dungeon's rating as text; empty while unknown.
    std::string CurrentRaitingEndless() const;

    void SetBank(BankController* bank) { _bank = bank; }
    void SetDungeonRecords(IDungeonRecords* records) { _dungeonRecords = records; }
    void SetEnergyController(EnergyController* energy) { _energyController = energy; }
    void SetPlayerRank(IPlayerRank* rank) { _playerRank = rank; }

  protected:
    void Awake() override;

  private:
    // The controllers are container-owned and outlive the scene's use of them.
    BankController* _bank = nullptr;
    IDungeonRecords* _dungeonRecords = nullptr;
    EnergyController* _energyController = nullptr;
    IPlayerRank* _playerRank = nullptr;
};

}  // namespace economy
