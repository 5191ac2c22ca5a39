/*
 * Saves the same values under the C locale and under one with decimal commas, and checks that the
 * stored texts and the loaded values do not differ. Each test calls SaveAndLoad before and after
 * it changes the locale and hands both results to ExpectSameAsInC. The locale belongs to the whole
 * process, so the fixture's destructor sets it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "SaveFixture.h"

namespace save::testing {
namespace {

// A number format with ',' for the decimal point and '.' grouping, as many locales have.
class CommaNumbers final : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string is one character with the value 3: groups of three digits, repeated. A stream
    // using this facet would print 1234567.25 as "1.234.567,25".
    std::string do_grouping() const override { return "\3"; }
};

// An empty optional means that the value did not load, and it compares unequal to the number
// expected.
struct Values {
    std::map<std::string, std::string> texts;  // key -> stored value text
    std::optional<double> gold;
    std::optional<float> exp;
    std::optional<std::vector<double>> list;
    std::optional<int> energy;
    std::optional<LocalDateTime> patrol;
};

class LocaleTest : public SaveFixture {
  protected:
    // Runs after a skipped or failed test too, so the tests that follow start from the C locale.
    ~LocaleTest() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

    // Saves a table with numbers and a date, loads it in a new run, and reports both.
    Values SaveAndLoad() {
        // A first start: without the key too, a missing store would be a lost one.
        std::filesystem::remove(StoreFile());
        // Removing store and key makes each call a first start, so the second run's result owes
        // nothing to the first.
        std::filesystem::remove_all(KeyFolder());
        SaveSystem& first = Start();
        first.SetValue(NameField::PlayerGold, 1234567.25);
        first.SetValue(NameField::PlayerMetaExp, 0.1f);
        // The smallest and largest numbers are ones usually written with an exponent; 2.5 needs a
        // decimal point.
        first.SetValue(NameField::EndlessWaveRecordMap, std::vector<double>{1e-7, 2.5, 1e21});
        first.SetValue(NameField::CurrentEnergy, 1000000);
        first.SetValue(NameField::LastPatrolRewardTime,
                       *LocalDateTime::Parse("2024-05-01T14:03:07.250+02:00"));
        // The save has to be in the file before the next Start loads it.
        CountSeconds(1);
        SaveSystem& second = Start();
        Values values;
        for (const char* key : {"PlayerGold", "PlayerMetaExp", "EndlessWaveRecordMap",
                                "CurrentEnergy", "LastPatrolRewardTime"})
            values.texts[key] = second.GetSaveData().saveFields.at(key);
        values.gold = second.GetValue<double>(NameField::PlayerGold);
        values.exp = second.GetValue<float>(NameField::PlayerMetaExp);
        values.list = second.GetValue<std::vector<double>>(NameField::EndlessWaveRecordMap);
        values.energy = second.GetValue<int>(NameField::CurrentEnergy);
        values.patrol = second.GetValue<LocalDateTime>(NameField::LastPatrolRewardTime);
        return values;
    }

    void ExpectSameAsInC(const Values& inLocale, const Values& inC) {
        EXPECT_EQ(inLocale.texts, inC.texts);
        EXPECT_EQ(inLocale.gold, 1234567.25);
        EXPECT_EQ(inLocale.exp, 0.1f);
        EXPECT_EQ(inLocale.list, (std::vector<double>{1e-7, 2.5, 1e21}));
        EXPECT_EQ(inLocale.energy, 1000000);
        EXPECT_EQ(inLocale.patrol, inC.patrol);
        // Fixed texts for the C run, because two runs that were wrong in the same way would still
        // equal each other.
        EXPECT_EQ(inC.texts.at("PlayerGold"), "1234567.25");
        EXPECT_EQ(inC.texts.at("LastPatrolRewardTime"), "\"2024-05-01T14:03:07.250+02:00\"");
    }
};

TEST_F(LocaleTest, CommaDecimalCppGlobalLocaleChangesNothing) {
    const Values inC = SaveAndLoad();
    // The locale owns the facet and deletes it. It has no name, so the locale of the C functions
    // stays as it is.
    std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    ExpectSameAsInC(SaveAndLoad(), inC);
}

// The process locale (C functions) too; needs an installed locale with ',' decimals.
TEST_F(LocaleTest, CommaDecimalProcessLocaleChangesNothing) {
    const Values inC = SaveAndLoad();
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8",
                             "it_IT.UTF-8", "es_ES.UTF-8", "nl_NL.UTF-8", "pt_BR.UTF-8"}) {
        // setlocale gives null for a locale that is not installed. The decimal point is checked
        // too, since the name alone does not prove a comma.
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        // One of the tries may have set a locale without a decimal comma, so the process goes back
        // to "C".
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a ',' decimal point is installed";
    }
    // Setting a named locale here covers C++ streams, and sets the C locale to the same name.
    std::locale::global(std::locale(chosen));
    ExpectSameAsInC(SaveAndLoad(), inC);
}

}  // namespace
}  // namespace save::testing
