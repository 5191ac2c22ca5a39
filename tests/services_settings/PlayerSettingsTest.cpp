// The player's preferences: read field by field from the save (a damaged field falls back
// alone, with a message naming it), changed from the settings window's widgets by keys, applied
// to the sound at once, and found again after a restart.
#include <gtest/gtest.h>

#include <string>

#include "battle_states/GameFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFocus.h"
#include "flow/UiNavigator.h"
#include "outlets/audio/AudioController.h"
#include "save/SaveSystem.h"
#include "services/settings/PlayerSettings.h"
#include "services/settings/SettingsManager.h"
#include "services/settings/SettingsWindow.h"

namespace {

using services::PlayerSettings;

TEST(PlayerSettingsText, ReadsEachFieldOnItsOwn) {
    PlayerSettings changed;
    changed.musicVolume = 35;
    // Zero is a value in its own right and must come back as 0, not be taken for a missing field.
    changed.soundVolume = 0;
    changed.screenShake = false;
    changed.hitFlash = false;
    changed.fullscreen = true;
    changed.vsync = false;
    changed.frameCap = 144;
    changed.uiScale = 125;
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        PlayerSettings expected;
        const char* named;  // in the message
    };
    // The expected result when one field is damaged: that field takes its default and the rest
    // keep their stored values.
    PlayerSettings keptButMusic = changed;
    keptButMusic.musicVolume = PlayerSettings{}.musicVolume;
    PlayerSettings keptButCapShakeAndScale = changed;
    keptButCapShakeAndScale.frameCap = PlayerSettings{}.frameCap;
    keptButCapShakeAndScale.screenShake = PlayerSettings{}.screenShake;
    keptButCapShakeAndScale.uiScale = PlayerSettings{}.uiScale;
    // The texts are made by editing real output, so the untouched fields stay as ToJson writes
    // them. The lengths passed to replace are those of the searched text, such as 16 for the music
    // field with 35. The search needs the output to be without spaces; a text not found makes
    // replace throw.
    std::string wrong = changed.ToJson();
    wrong.replace(wrong.find("\"musicVolume\":35"), 16, "\"musicVolume\":\"loud\"");
    std::string outOfRange = changed.ToJson();
    outOfRange.replace(outOfRange.find("\"frameCap\":144"), 14, "\"frameCap\":9999");
    // The number 1 is not accepted for a switch: only a JSON boolean is.
    outOfRange.replace(outOfRange.find("\"screenShake\":false"), 19, "\"screenShake\":1");
    // Below the allowed scale, while 9999 above is over the allowed cap, so both directions are
    // covered.
    outOfRange.replace(outOfRange.find("\"uiScale\":125"), 13, "\"uiScale\":50");
    // A missing field is no error and takes its default, which lets older copies load. Several
    // damaged fields are named in a single message, in the order the settings are read and not the
    // order they were damaged above. Text that is no JSON object gives the defaults for
    // everything.
    const Case cases[] = {
        {"empty", "", true, PlayerSettings{}, ""},
        {"round trip", changed.ToJson(), true, changed, ""},
        {"older copy without the newer fields", R"({"musicVolume": 35})", true,
         [] {
             PlayerSettings p;
             p.musicVolume = 35;
             return p;
         }(),
         ""},
        {"a field of the wrong kind", wrong, false, keptButMusic, "musicVolume"},
        {"out of range", outOfRange, false, keptButCapShakeAndScale,
         "screenShake, frameCap, uiScale"},
        {"not JSON", "{\"musicVolume\": 3", false, PlayerSettings{}, "not a JSON object"},
        {"not an object", "[1, 2]", false, PlayerSettings{}, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSettings read;
        // The 1 must vanish in every row, even those that fail, so Parse can't leave earlier
        // values standing.
        read.musicVolume = 1;  // whatever was there before is replaced
        std::string error;
        EXPECT_EQ(PlayerSettings::Parse(c.text, read, error), c.ok);
        EXPECT_EQ(read, c.expected);
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace

namespace battle::test {
namespace {

class Preferences : public GameFixture {
  protected:
    services::SettingsManager& Manager() { return Get<services::SettingsManager>(); }
    // This name hides the fixture's Window template, so the call has to name the base class;
    // without that it would not compile.
    services::SettingsWindow& Window() { return *GameFixture::Window<services::SettingsWindow>(); }
    // Saving comes before the old game is destroyed, and the new one then boots from what was
    // saved. Widgets and managers of the old game are gone after this call.
    void Restart() {
        game->GetEntryPoint().SaveNow();
        game.reset();
        game = std::make_unique<GameSimulation>(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game->Boot(error)) << error;
    }
};

TEST_F(Preferences, KeysChangeThemInTheWindowAndTheyOutliveARestart) {
    PlaySeconds(1.0f);
    Manager().Show();
    // Gives the window time to open before its widgets take the focus.
    PlaySeconds(0.6f);
    // Refers to widgets of the running game, so it must not be used after Restart; the checks
    // there fetch them again.
    const services::SettingsWindow::Widgets& w = Window().GetWidgets();
    engine::UiFocus focus;
    const auto send = [&](flow::UiCommand command) {
        flow::UiNavigator::Apply(screen, focus, game->GetEngine().GetScene(), command);
        Play(1);
    };
    // Left twice on the music slider, confirm on the shake switch.
    ASSERT_TRUE(focus.FocusOn(screen, w.musicVolume));
    send(flow::UiCommand::Left);
    send(flow::UiCommand::Left);
    ASSERT_TRUE(focus.FocusOn(screen, w.screenShake));
    send(flow::UiCommand::Confirm);
    // Taken after the first changes, so the check below shows that the later ones, the cap and the
    // scale, raise it further.
    const int revision = Manager().Revision();
    // Set on the slider itself rather than by keys: a changed value has to reach the preferences
    // whichever way it came.
    w.frameCap->SetValue(120.0f);
    ASSERT_TRUE(focus.FocusOn(screen, w.uiScale));
    send(flow::UiCommand::Right);

    PlayerSettings expected;
    expected.musicVolume = 90;
    expected.screenShake = false;
    expected.frameCap = 120;
    expected.uiScale = 105;
    EXPECT_EQ(Manager().Preferences(), expected);
    EXPECT_GT(Manager().Revision(), revision);
    // The preference is a percentage and the audio a fraction, so 90 becomes 0.9. The sound volume
    // was not touched and stays at full.
    EXPECT_FLOAT_EQ(Get<services::AudioController>().MusicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(Get<services::AudioController>().SoundVolume(), 1.0f);

    Restart();
    EXPECT_EQ(Manager().Preferences(), expected);
    // Checked before the window is shown: the stored volume is applied during start-up, not when
    // the settings are opened.
    EXPECT_FLOAT_EQ(Get<services::AudioController>().MusicVolume(), 0.9f);
    Manager().Show();
    PlaySeconds(0.6f);
    // The new window's widgets have to show the stored values, or the next key press would step
    // from a wrong one.
    EXPECT_FLOAT_EQ(Window().GetWidgets().musicVolume->Value(), 90.0f);
    EXPECT_FALSE(Window().GetWidgets().screenShake->IsOn());
    EXPECT_FLOAT_EQ(Window().GetWidgets().uiScale->Value(), 105.0f);
}

TEST_F(Preferences, ADamagedStoredFieldFallsBackAloneWithAMessage) {
    // One good field beside one of the wrong kind; the fields left out take their defaults without
    // a message.
    Get<save::SaveSystem>().SetValue(save::NameField::PlayerSettings,
                                     nlohmann::json{{"soundVolume", 40}, {"vsync", "maybe"}});
    // Counted just before the restart, so the difference of one below belongs to the new start
    // alone.
    const int errors = engine::Log::ErrorCount();
    Restart();
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    PlayerSettings expected;
    // Only the good field differs from the defaults, and the audio gets it as 40 / 100 = 0.4.
    expected.soundVolume = 40;
    EXPECT_EQ(Manager().Preferences(), expected);
    EXPECT_FLOAT_EQ(Get<services::AudioController>().SoundVolume(), 0.4f);
}

}  // namespace
}  // namespace battle::test
