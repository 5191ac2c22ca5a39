/*
 * Checks the scene component that tells whether the player can afford a price and gives the
 * endless record as text. It takes its answers from others: a bank registers itself when it is
 * initialised, and the record source is set by hand. The fixture creates its validator first, so
 * that one is the instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BankFixture.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/progress/ChapterProgressController.h"

namespace economy::testing {
namespace {

class CurrencyValidatorTest : public BankFixture {};

TEST_F(CurrencyValidatorTest, TheFirstLiveValidatorStaysTheInstance) {
    EXPECT_EQ(CurrencyValidator::Instance(), _validator);
    _scene.CreateGameObject("Second").AddComponent<CurrencyValidator>();
    EXPECT_EQ(CurrencyValidator::Instance(), _validator);
}

TEST_F(CurrencyValidatorTest, AnswersFromTheRegisteredBank) {
    // Without a source even a price of 0 is refused.
    EXPECT_FALSE(_validator->IsEnoughGold(0)) << "no bank yet";
    EXPECT_FALSE(_validator->IsEnoughEmeralds(0));
    EXPECT_FALSE(_validator->IsEnoughEnergy(0));

    Begin(100, 0, 10.5);  // Initialize registers the bank
    EXPECT_TRUE(_validator->IsEnoughGold(100));
    EXPECT_FALSE(_validator->IsEnoughGold(100.5)) << "against the whole-number total";
    EXPECT_TRUE(_validator->IsEnoughEmeralds(10.5));
    EXPECT_FALSE(_validator->IsEnoughEmeralds(10.6)) << "against the emeralds as held";
}

TEST_F(CurrencyValidatorTest, EndlessRecordIsTheDungeonRecordAsText) {
    EXPECT_EQ(_validator->CurrentMaxWaveRaitingEndless(), "");
    battle::AllChaptersConfig chapters;
    auto dungeon = std::make_unique<battle::Chapter>();
    dungeon->ChapterNumber = -1;
    dungeon->IsEndless = true;
    chapters.Add(-1, std::move(dungeon));
    Start();
    // Stored before the progress controller is initialised, so that it finds the record; the
    // list's first entry belongs to the one endless chapter.
    _system->SetValue(save::NameField::EndlessWaveRecordMap, std::vector<int>{17});
    battle::ChapterProgressController progress(*_system, chapters);
    progress.Initialize();
    _validator->SetDungeonRecords(&progress);
    EXPECT_EQ(_validator->CurrentMaxWaveRaitingEndless(), "17");
    // The controller is local and ends before the fixture's validator, so its pointer is taken
    // back here.
    _validator->SetDungeonRecords(nullptr);
}

}  // namespace
}  // namespace economy::testing
