/*
 * Turns rewards and prices into changes of the saved balances. Spending is the adding of a negated
 * amount, so gains and costs share AddGold and AddEmeralds. A gold reward of 0 is first replaced
 * by a drop computed from the current chapter and wave, which needs InitializeChapter to have run.
 * In battle the same amount also goes to a running counter kept only in memory, whose best value
 * is saved as the record.
 */
#include "economy/bank/BankController.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/WholeNumber.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "save/SaveSystem.h"

namespace economy {

using save::NameField;

BankController::BankController(save::SaveSystem& saveSystem, IWaveProvider& waveProvider)
    : _saveSystem(saveSystem), _waveProvider(waveProvider) {}

void BankController::Initialize() {
    _playerGold = Reload(NameField::PlayerGold, _playerGold);
    _emeralds = Reload(NameField::Emeralds, _emeralds);
    _playerBattleGoldRecord = Reload(NameField::PlayerBattleGoldRecord, _playerBattleGoldRecord);
    // Registered after the loads, so the first check made through the validator already sees the
    // saved balances.
    if (CurrencyValidator* validator = CurrencyValidator::Instance())
        validator->SetBank(this);
    else
        engine::Log::Error("BankController: no CurrencyValidator in the scene to register with");
}

void BankController::InitializeChapter(ChapterGold chapter) {
    _currentChapter = std::move(chapter);
    // The record survives this reset: the counter starts again at 0 against the best stored so
    // far.
    _playerBattleGold = 0.0;
}

// The result saturates: a total of 3000000000 is reported as 2147483647.
int BankController::GetGoldValue(PlayerGoldType type) const {
    switch (type) {
        case PlayerGoldType::Total:
            return core::ToWholeNumber(_playerGold);
        case PlayerGoldType::BattleRecord:
            return core::ToWholeNumber(_playerBattleGoldRecord);
        case PlayerGoldType::Battle:
            break;
    }
    return 0;
}

void BankController::RecieveGold(double gold, bool isInBattle) {
    // Drawn once, before both additions, so the total and the battle counter are paid from the
    // same random amount.
    if (gold == 0.0) gold = CalculateDroppedGold();
    AddGold(gold);
    if (isInBattle) AddBattleGold(gold);
}

void BankController::SpendGold(double gold) {
    // Truncation acts on the negated amount: a price of 10.7 becomes -10.7 and takes 10.
    AddGold(-gold);
}

void BankController::SpendCurrency(CurrencyType currency, double value) {
    switch (currency) {
        case CurrencyType::Gold:
            SpendGold(value);
            return;
        case CurrencyType::Emeralds:
            SpendEmeralds(value);
            return;
    }
}

void BankController::RecieveEmeralds(double emeralds) {
    AddEmeralds(emeralds);
}

void BankController::SpendEmeralds(double emeralds) {
    AddEmeralds(-emeralds);
}

double BankController::CalculateDroppedGold() const {
    if (!_currentChapter) {
        engine::Log::Error("BankController: dropped gold asked for before any chapter started");
        return 0.0;
    }
    const int wave = _waveProvider.GetCurrentWave();
    const double factor =
        static_cast<double>(engine::Random::Range(DroppedGoldMinFactor, DroppedGoldMaxFactor));
    const std::vector<double>& gold = _currentChapter->goldByBand;
    // Waves up to 5 read entry 0, waves 6 to 10 entry 1 and later ones entry 2; an endless chapter
    // needs entry 0 alone.
    const std::size_t band = _currentChapter->isEndless ? 0 : wave <= 5 ? 0 : wave <= 10 ? 1 : 2;
    if (band >= gold.size()) {
        // The chapter loader requires the bands; a chapter built elsewhere may lack them.
        engine::Log::Error("BankController: chapter " + _currentChapter->name +
                           " has no gold for wave band " + std::to_string(band));
        return 0.0;
    }
    // With a first entry of 100, wave 4 gives (100 + 25 * 4) * factor, so between 140 and 280.
    if (_currentChapter->isEndless) return (gold[0] + EndlessGoldPerWave * wave) * factor;
    return gold[band] * factor;
}

void BankController::AddGold(double gold) {
    _playerGold = Reload(NameField::PlayerGold, _playerGold);
    _playerGold += core::ToWholeNumber(gold);
    Store(NameField::PlayerGold, _playerGold);
    // Raised last, so a listener that asks the bank for its gold already gets the new total.
    OnGoldChanged.Invoke(core::ToWholeNumber(_playerGold));
}

void BankController::AddEmeralds(double emeralds) {
    _emeralds = Reload(NameField::Emeralds, _emeralds);
    _emeralds += emeralds;
    Store(NameField::Emeralds, _emeralds);
    OnEmeraldsChanged.Invoke(core::ToWholeNumber(_emeralds));
}

void BankController::AddBattleGold(double gold) {
    _playerBattleGold += gold;
    OnBattleGoldChanged.Invoke(core::ToWholeNumber(_playerBattleGold));
    _playerBattleGoldRecord = Reload(NameField::PlayerBattleGoldRecord, _playerBattleGoldRecord);
    // A tie is no new record: with 500 stored, reaching 500 ends here and 501 goes on to be stored
    // and announced.
    if (_playerBattleGold <= _playerBattleGoldRecord) return;
    _playerBattleGoldRecord = _playerBattleGold;
    Store(NameField::PlayerBattleGoldRecord, _playerBattleGoldRecord);
    OnBattleGoldRecordChanged.Invoke(core::ToWholeNumber(_playerBattleGoldRecord));
}

double BankController::Reload(NameField field, double held) const {
    return _saveSystem.GetNumber(field, 0.0, MaxAmount, held);
}

void BankController::Store(NameField field, double value) {
    _saveSystem.SetValue(field, value);
}

}  // namespace economy
