// The settings screen and the language list: the switches against the audio controller, the
// language choice against the localisation service and the save table, and the two machines.
#include <gtest/gtest.h>

#include <string>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/main/SetingsMetaState.h"
#include "outlets/audio/Audio.h"
#include "outlets/audio/AudioController.h"
#include "save/SaveFixture.h"
#include "services/settings/LanguageController.h"
#include "services/settings/LanguageSettingsState.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/MainSettingsState.h"
#include "services/settings/SettingsManager.h"
#include "services/settings/SettingsStateMachine.h"
#include "services/settings/SettingsWindow.h"
#include "services/settings/SettingsWindowsBuilder.h"
#include "states/StateFactory.h"

// Named: the container's injection macro declares friends that clang flags in an anonymous
// namespace.
namespace settings_test {

using olm::quillon::Container;
using olm::quillon::InstantiationPolicy;
using save::NameField;
using services::LangKey;

// One term is enough, since the tests only read the title. Its texts differ between English and
// German, so a language switch shows in the result.
constexpr const char* Terms = R"({
    "Settings/Title": {"English": "Settings", "German": "Einstellungen", "French": "Paramètres"}
})";

// The windows, the audio controller and the localisation live as long as one test, while Boot()
// replaces the container and the save system around them. A "restart" therefore does not reset
// what the controller or the localisation holds: a test that checks restoring must first set those
// to something other than the stored values.
class SettingsTest : public save::testing::SaveFixture {
  protected:
    SettingsTest() {
        EXPECT_TRUE(_localization.LoadFromText(Terms, "terms").Ok());
        engine::GameObject& ui = _scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        settingsWindow =
            &services::SettingsWindowsBuilder::BuildSettingsWindow(_scene, ui.GetTransform());
        languageWindow =
            &services::SettingsWindowsBuilder::BuildLanguageWindow(_scene, ui.GetTransform());
        engine::GameObject& sound = _scene.CreateGameObject("Audio");
        audio = &sound.AddComponent<services::AudioController>();
        // The closing true and false start sound on and music off, so the two switches are tested
        // from opposite sides.
        audio->Setup(&_clips, &sound.AddComponent<engine::AudioSource>(),
                     &_scene.CreateGameObject("Bg").AddComponent<engine::AudioSource>(), true,
                     false);
        // Last in the constructor, because Boot() binds the windows and the controller made above.
        Boot();
    }
    // A derived destructor runs before its members and base are destroyed, so the container goes
    // while the windows, the scene and the save system are still there.
    ~SettingsTest() override { _container->Dispose(); }

    // A new process on the same device store: a fresh save system and container.
    void Boot() {
        // The call from the constructor finds no container yet. Later calls dispose the old one
        // first, and references taken from it with Get() must not be used afterwards.
        if (_container) _container->Dispose();
        _container = &Container::Initialize(false);
        _container->BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
            InstantiationPolicy::Single);
        _container->BindInstance(audio);
        // Start() supplies the save system of this boot, so what is resolved from the new
        // container works on the restarted store and not on the earlier system.
        _container->BindInstance(&Start());
        _container->BindInstance(&_localization);
        _container->GetEngineObjectContainer().Bind(settingsWindow);
        _container->GetEngineObjectContainer().Bind(languageWindow);
    }

    template <class T>
    T& Get() {
        T* object = _container->Resolve<T>();
        EXPECT_NE(object, nullptr);
        return *object;
    }
    engine::Toggle& SoundSwitch() { return *settingsWindow->GetWidgets().switchManagerSound; }
    engine::Toggle& MusicSwitch() { return *settingsWindow->GetWidgets().switchManagerBG; }
    engine::Toggle& LanguageToggle(LangKey key) { return *languageWindow->ToggleFor(key); }
    // A missing value and a stored empty name both read as "", so this cannot tell them apart.
    std::string StoredLang() {
        return _system->GetValue<std::string>(NameField::LangCode).value_or("");
    }
    // What the settings title reads now: a term-bound text follows the current language.
    const std::string& Title() {
        // Looks up the text's term on each call instead of reading the string it displays, so the
        // answer follows the language current at that moment.
        auto* title = settingsWindow->GetTransform().Find("Panel")->Find("Title");
        return _localization.Translate(title->GetGameObject().GetComponent<engine::Text>()->Term());
    }

    services::Audio _clips;
    Container* _container = nullptr;
    services::SettingsWindow* settingsWindow = nullptr;
    services::LanguageWindow* languageWindow = nullptr;
    services::AudioController* audio = nullptr;
};

// Checks both directions between switch and controller: Show() copies the controller's state into
// the switch, and a click carries the switch's new state to the controller.
TEST_F(SettingsTest, EachSwitchShowsItsChannelAndFlipsItPerClick) {
    struct Case {
        const char* name;
        bool sound;
        bool initially;
    };
    // Sound goes on, off, on and music off, on, off, so each channel ends as it began and the
    // second part starts from known values.
    const Case cases[] = {{"sound", true, true}, {"music", false, false}};
    auto& manager = Get<services::SettingsManager>();
    manager.Show();
    for (const Case& c : cases) {
        engine::Toggle& toggle = c.sound ? SoundSwitch() : MusicSwitch();
        // A lambda, so that the controller is asked again after each click.
        auto enabled = [&] { return c.sound ? audio->IsSoundEnabled() : audio->IsMusicEnabled(); };
        EXPECT_EQ(toggle.IsOn(), c.initially) << c.name;
        toggle.Click();
        EXPECT_EQ(enabled(), !c.initially) << c.name;
        EXPECT_EQ(toggle.IsOn(), !c.initially) << c.name;
        toggle.Click();
        EXPECT_EQ(enabled(), c.initially) << c.name;
    }
    manager.Hide();
    // Changed while the window is hidden, so the switch can only learn of it when it is shown
    // again.
    audio->SetSoundEnables(false);
    manager.Show();
    EXPECT_FALSE(SoundSwitch().IsOn()) << "shown again, the switch reads the controller";
    // One click from the refreshed "off" turns sound on. A switch still showing "on" would have
    // sent "off" instead.
    SoundSwitch().Click();
    EXPECT_TRUE(audio->IsSoundEnabled());
}

// A muted channel stays muted after a restart, whatever the scene starts with.
TEST_F(SettingsTest, TheSwitchesSurviveARestart) {
    Get<services::SettingsManager>().Show();
    SoundSwitch().Click();
    MusicSwitch().Click();
    // Sound began on and music off, so one click each must store false and true: the opposite of
    // the scene's own flags.
    EXPECT_EQ(_system->GetValue<bool>(NameField::IsSoundEnabled), false);
    EXPECT_EQ(_system->GetValue<bool>(NameField::IsMusicEnabled), true);
    CountSeconds(1);
    // The controller outlives Boot() and still holds the clicked values. Without putting both
    // back, the checks below would pass even if nothing were restored.
    audio->SetSoundEnables(true);  // the scene's flags of a new process
    audio->SetMusicEnabled(false);
    Boot();
    // Initialize() alone has to apply the stored flags, as the window is not shown after this
    // boot.
    Get<services::SettingsManager>().Initialize();
    EXPECT_FALSE(audio->IsSoundEnabled());
    EXPECT_TRUE(audio->IsMusicEnabled());
}

TEST_F(SettingsTest, AHiddenWindowChangesNothing) {
    auto& manager = Get<services::SettingsManager>();
    manager.Show();
    manager.Hide();
    // The sound began enabled, so a listener left over from the first Show() would carry this
    // "off" to the controller and fail the check.
    SoundSwitch().SetIsOn(false);  // even a switch that flips without the pointer
    EXPECT_TRUE(audio->IsSoundEnabled());
}

// Follows one choice through its effects: the current language, the translated title, the stored
// name and the other toggles, then repeats the start-up to see the stored name applied.
TEST_F(SettingsTest, ChoosingALanguageSwitchesTheTextsAtOnceAndStoresItsName) {
    auto& languages = Get<services::LanguageController>();
    languages.Show();
    EXPECT_TRUE(LanguageToggle(LangKey::English).IsOn());
    EXPECT_EQ(Title(), "Settings");
    LanguageToggle(LangKey::German).Click();
    EXPECT_EQ(_localization.CurrentLanguage(), engine::Language::German);
    EXPECT_EQ(Title(), "Einstellungen");
    EXPECT_EQ(StoredLang(), "German");
    EXPECT_FALSE(LanguageToggle(LangKey::English).IsOn()) << "one language at a time";
    // A plain toggle would go off on a second click and leave no language chosen. The current
    // language must not move.
    LanguageToggle(LangKey::German).Click();  // the chosen one cannot be switched off
    EXPECT_EQ(_localization.CurrentLanguage(), engine::Language::German);
    languages.Hide();

    // A new process: start-up applies the stored language.
    CountSeconds(1);
    // The localisation outlives Boot() and would still be German, so it is put back to English for
    // the restore to show.
    _localization.SetCurrentLanguage(engine::Language::English);
    Boot();
    // Resolved again, because the controller used above came from the container that Boot()
    // disposed.
    Get<services::LanguageController>().Initialize();
    EXPECT_EQ(_localization.CurrentLanguage(), engine::Language::German);
    Get<services::LanguageController>().Show();
    EXPECT_TRUE(LanguageToggle(LangKey::German).IsOn()) << "the list shows the current language";
    EXPECT_FALSE(LanguageToggle(LangKey::English).IsOn());
}

TEST_F(SettingsTest, AStoredNameThatIsNoLanguageKeepsTheCurrentOne) {
    struct Case {
        const char* stored;
        engine::Language expected;
        int errors;
    };
    // A known name is applied and an empty one is passed over without an error. The lower-case
    // "french" is refused just as "Klingon" is, so names are matched with their case, and each
    // refusal logs one error.
    const Case cases[] = {
        {"French", engine::Language::French, 0},
        {"", engine::Language::English, 0},
        {"french", engine::Language::English, 1},
        {"Klingon", engine::Language::English, 1},
    };
    auto& languages = Get<services::LanguageController>();
    for (const Case& c : cases) {
        // The same controller serves all cases. Without this reset the French of the first case
        // would still be current in the second, which expects English.
        _localization.SetCurrentLanguage(engine::Language::English);
        _system->SetValue(NameField::LangCode, std::string(c.stored));
        // Made anew in each round, just before the call, so the errors of one case are not counted
        // in the next.
        engine::LogCapture log;
        languages.Initialize();
        EXPECT_EQ(_localization.CurrentLanguage(), c.expected) << c.stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.stored;
        EXPECT_EQ(StoredLang(), c.stored) << "nothing is overwritten";
    }
}

TEST_F(SettingsTest, AnUnknownLanguageIsRefusedWithoutStoring) {
    auto& languages = Get<services::LanguageController>();
    // Spanish is chosen first because it is not the starting language: a refusal that fell back to
    // English would otherwise look like one that kept the current choice.
    languages.ChangeLang("Spanish");
    engine::LogCapture log;
    languages.ChangeLang("Esperanto");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(_localization.CurrentLanguage(), engine::Language::Spanish);
    EXPECT_EQ(StoredLang(), "Spanish");
}

// Two machines work together here: the meta machine enters the settings screen, and the settings
// machine inside it moves between the main state and the language list.
TEST_F(SettingsTest, TheLanguageListOpensOverTheSettingsAndClosesBackToThem) {
    auto& meta = Get<meta_screens::MetaStateMachine>();
    auto& machine = Get<services::SettingsStateMachine>();
    ASSERT_NE((meta.Enter<services::SetingsMetaState>()), nullptr);
    EXPECT_TRUE(settingsWindow->IsShown());
    EXPECT_TRUE(machine.IsActiveState<services::MainSettingsState>());

    // The second round shows that closing the list leaves the language button and the close button
    // working, which a single round could not.
    for (int round = 0; round < 2; ++round) {
        settingsWindow->GetWidgets().languageButton->Click();
        ASSERT_TRUE(machine.IsActiveState<services::LanguageSettingsState>()) << round;
        EXPECT_TRUE(languageWindow->IsShown());
        EXPECT_TRUE(settingsWindow->IsShown()) << "the settings stay underneath";
        languageWindow->CloseButton()->Click();
        EXPECT_TRUE(machine.IsActiveState<services::MainSettingsState>()) << round;
        EXPECT_FALSE(languageWindow->IsShown());
    }

    settingsWindow->GetWidgets().languageButton->Click();
    // The list is open over the settings at this point, so leaving must close both windows and the
    // inner machine, not just the state on top.
    meta.Dispose();  // leaving the screen from the language list
    EXPECT_FALSE(machine.IsActive()) << "the settings machine is idle";
    EXPECT_FALSE(settingsWindow->IsShown());
    EXPECT_FALSE(languageWindow->IsShown());
    // SetIsOn() changes the switch without a pointer, so it would reach the controller through any
    // listener still attached, even with the window hidden.
    SoundSwitch().SetIsOn(false);
    EXPECT_TRUE(audio->IsSoundEnabled()) << "nothing listens any more";
}

}  // namespace settings_test
