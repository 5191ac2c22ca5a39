#pragma once
// The player's gold and emeralds and the two battle gold counters: the only place they change.
// Every change reloads the stored value, changes it, stores it and then raises its event.
#include <optional>

#include "container/Inject.h"
#include "economy/bank/ChapterGold.h"
#include "economy/bank/CurrencyType.h"
#include "engine/event/Event.h"
#include "save/NameField.h"

namespace save {
class SaveSystem;
}

namespace economy {

class IWaveProvider;

class BankController {
  public:
    // Dropped gold is the chapter's band amount times a factor drawn in this range (inclusive).
    static constexpr float DroppedGoldMinFactor = 0.7f;
    static constexpr float DroppedGoldMaxFactor = 1.4f;
    static constexpr double EndlessGoldPerWave = 25.0;
    // The most a stored amount may hold: 2^53, above which a double no longer holds every
    // whole amount.
    static constexpr double MaxAmount = 9007199254740992.0;

    QUILLON_INJECT(BankController, save::SaveSystem& saveSystem, IWaveProvider& waveProvider);

    // Each carries the whole-number form of the new value.
    engine::Event<int> OnGoldChanged;
    engine::Event<int> OnBattleGoldChanged;
    engine::Event<int> OnBattleGoldRecordChanged;
    engine::Event<int> OnEmeraldsChanged;

    // Loads gold, emeralds and the record, then registers with CurrencyValidator::Instance().
    void Initialize();
    // Resets the battle gold (no event).
    void InitializeChapter(ChapterGold chapter);

    // Battle gives 0: the battle gold is read through PlayerBattleGold().
    int GetGoldValue(PlayerGoldType type) const;
    double GetEmeraldsValue() const { return _emeralds; }
    double PlayerBattleGold() const { return _playerBattleGold; }

    // 0 pays the dropped gold of the current chapter and wave. The total gains the whole-number
    // form; the battle gold (when in battle) keeps the fraction.
    void RecieveGold(double gold, bool isInBattle);
    // Takes the whole-number form of -gold. Balances are not checked: callers check first.
    void SpendGold(double gold);
    void SpendCurrency(CurrencyType currency, double value);
    void RecieveEmeralds(double emeralds);
    void SpendEmeralds(double emeralds);

  private:
    double CalculateDroppedGold() const;
    void AddGold(double gold);
    void AddEmeralds(double emeralds);
    void AddBattleGold(double gold);
    // The stored value, or `held` when nothing readable is stored (the save system logs why).
    double Reload(save::NameField field, double held) const;
    void Store(save::NameField field, double value);

    save::SaveSystem& _saveSystem;
    IWaveProvider& _waveProvider;
    std::optional<ChapterGold> _currentChapter;
    double _playerGold = 0.0;
    double _emeralds = 0.0;
    double _playerBattleGold = 0.0;
    double _playerBattleGoldRecord = 0.0;
};

}  // namespace economy
