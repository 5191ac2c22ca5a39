/*
 * Answers whether a price can be paid by forwarding the question to the registered controller;
 * Awake has to run before the bank and the energy controller initialise, because they find the
 * validator through Instance.
 */
#include "economy/bank/CurrencyValidator.h"

#include "economy/bank/BankController.h"
#include "economy/bank/IDungeonRecords.h"
#include "economy/bank/IPlayerRank.h"
#include "economy/energy/EnergyController.h"
#include "engine/scene/Handle.h"

namespace economy {
namespace {

// The endless dungeon's chapter number.
constexpr int EndlessDungeonNumber = -1;

// A function-local static is built on first use, so the handle exists whenever Awake or Instance
// asks for it.
engine::Handle<CurrencyValidator>& LiveInstance() {
    static engine::Handle<CurrencyValidator> instance;
    return instance;
}

}  // namespace

CurrencyValidator* CurrencyValidator::Instance() {
    return LiveInstance().Get();
}

void CurrencyValidator::Awake() {
    if (!LiveInstance().Get()) LiveInstance() = this;
}

bool CurrencyValidator::IsEnoughEmeralds(double value) const {
    return _bank && value <= _bank->GetEmeraldsValue();
}

bool CurrencyValidator::IsEnoughGold(double value) const {
    // Gold is compared in its saturated whole-number form, whereas emeralds are compared with
    // their fraction.
    return _bank && value <= _bank->GetGoldValue(PlayerGoldType::Total);
}

bool CurrencyValidator::IsEnoughEnergy(int value) const {
    return _energyController && _energyController->GetCurrentEnergy() >= value;
}

std::string CurrencyValidator::CurrentMaxWaveRaitingEndless() const {
    if (!_dungeonRecords) return {};
    return std::to_string(_dungeonRecords->GetDungeonRecord(EndlessDungeonNumber));
}

std::string CurrencyValidator::CurrentRaitingEndless() const {
    return _playerRank ? _playerRank->PlayerRank() : std::string();
}

}  // namespace economy
