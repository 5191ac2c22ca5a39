#pragma once
// A bank on a started save system, with a wave the test sets, two chapters (main line and
// endless), a currency validator in the scene and every bank event recorded.
#include <memory>
#include <vector>

#include "battle/chapters/Chapter.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "engine/scene/GameObject.h"
#include "save/SaveFixture.h"

namespace economy::testing {

class FixedWave final : public IWaveProvider {
  public:
    int GetCurrentWave() const override { return Wave; }
    int Wave = 1;
};

struct BankEvents {
    std::vector<int> Gold;
    std::vector<int> BattleGold;
    std::vector<int> Record;
    std::vector<int> Emeralds;
};

class BankFixture : public save::testing::SaveFixture {
  protected:
    BankFixture() {
        _validator = &_scene.CreateGameObject("Validator").AddComponent<CurrencyValidator>();
        _mainLine.ChapterGoldList = {100.0, 1000.0, 10000.0};
        _endless.IsEndless = true;
        _endless.ChapterNumber = -1;
        _endless.ChapterGoldList = {10.0};
    }

    // A fresh start on a store holding these values, then a new bank initialised on it.
    BankController& Begin(double gold = 0.0, double record = 0.0, double emeralds = 0.0) {
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        system.SetValue(save::NameField::PlayerGold, gold);
        system.SetValue(save::NameField::PlayerBattleGoldRecord, record);
        system.SetValue(save::NameField::Emeralds, emeralds);
        return Restart();
    }

    // A new bank on the same store, as after a restart of the game.
    BankController& Restart() {
        _bank = std::make_unique<BankController>(*_system, _wave);
        _bank->Initialize();
        _events = {};
        _bank->OnGoldChanged.AddCallback([this](int v) { _events.Gold.push_back(v); });
        _bank->OnBattleGoldChanged.AddCallback([this](int v) { _events.BattleGold.push_back(v); });
        _bank->OnBattleGoldRecordChanged.AddCallback(
            [this](int v) { _events.Record.push_back(v); });
        _bank->OnEmeraldsChanged.AddCallback([this](int v) { _events.Emeralds.push_back(v); });
        return *_bank;
    }

    double Stored(save::NameField field) const {
        return _system->GetValue<double>(field).value_or(-1.0);
    }

    FixedWave _wave;
    battle::Chapter _mainLine;
    battle::Chapter _endless;
    CurrencyValidator* _validator = nullptr;
    std::unique_ptr<BankController> _bank;
    BankEvents _events;
};

}  // namespace economy::testing
