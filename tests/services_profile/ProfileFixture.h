/*
 * Builds a working profile for tests without the game's start-up. The constructor loads the lists
 * and the refusal texts, Boot starts the save, bank and profile from chosen values, and
 * BuildWindow adds the window, the refusal notice and the mediator. Boot has to run first, because
 * BuildWindow dereferences the profile and Emeralds reads the bank. BuildWindow must be called
 * again after another Boot, which drops the mediator.
 */
#pragma once
// The profile on a started save system and bank: a small avatar/frame list (one locked entry
// in each), the window built as the game builds it, published for the mediator.
#include <memory>
#include <string>

#include "container/EngineObjectContainer.h"
#include "core/ConfigReader.h"
#include "core/SingletonBehaviour.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveFixture.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/profile/PlayerInformationController.h"
#include "services/profile/PlayerInformationMediator.h"
#include "services/profile/PlayerInformationWindow.h"
#include "services/profile/PlayerInformationWindowBuilder.h"
#include "ui/RefusalNotice.h"

namespace services::testing {

// Tests depend on these counts, names and icons. "Blocked" marks the locked entries, Ancient and
// Gold, while the "Shop" entry Hunter can be applied.
inline constexpr const char* SmallProfileList = R"({
    "AvatarData": [
        {"Icon": "A/First", "Name": "First", "TypeTaked": "Common", "Description": "D/First",
         "SpriteRomb": "R/Green"},
        {"Icon": "A/Hunter", "Name": "Hunter", "TypeTaked": "Shop", "Description": "D/Hunter",
         "SpriteRomb": "R/Blue"},
        {"Icon": "A/Ancient", "Name": "Ancient", "TypeTaked": "Blocked",
         "Description": "D/Ancient", "SpriteRomb": "R/Grey"}
    ],
    "FrameData": [
        {"Icon": "F/First", "Name": "First", "TypeTaked": "Common", "Description": "D/Wood",
         "SpriteRomb": "R/Green"},
        {"Icon": "F/Gold", "Name": "Gold", "TypeTaked": "Blocked", "Description": "D/Gold",
         "SpriteRomb": "R/Gold"}
    ]
})";

// Meets the bank's need for a wave source with a constant 1, so no battle has to run.
class FirstWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class ProfileFixture : public save::testing::SaveFixture {
  protected:
    ProfileFixture() : _pools(_engine.GetScene()) {
        _scene.CreateGameObject("Validator").AddComponent<economy::CurrencyValidator>();
        content::ConfigReader reader =
            content::ConfigReader::FromText(SmallProfileList, "AvatarFrameConfig.json");
        // Checked with EXPECT because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(AvatarFrameConfig::Load(reader, _config)) << reader.Error();
        // Tests compare the notice with these exact texts; {0} takes the price, as in "Not enough
        // emeralds: 100 needed".
        EXPECT_TRUE(_localization
                        .LoadFromText(R"({"Refusal/NotEnoughEmeralds":
                                              {"English": "Not enough emeralds: {0} needed"},
                                          "Refusal/NameEmpty": {"English": "Type a name first"},
                                          "Refusal/NameCharacters": {"English": "Only letters"}})",
                                      "terms")
                        .Ok());
    }

    // A start with `emeralds` stored and, when given, a name already chosen.
    PlayerInformationController& Boot(double emeralds, const char* chosenName = nullptr) {
        // Torn down from the user to the used: the mediator was built on the profile, and the
        // profile on the bank that is replaced below.
        _mediator.reset();
        _profile.reset();
        save::SaveSystem& system = Start();
        // Stored before the bank and the profile are initialised, so both start from these values
        // as they would from an existing save.
        system.SetValue(save::NameField::Emeralds, emeralds);
        if (chosenName) {
            system.SetValue(save::NameField::NamePlayer, std::string(chosenName));
            // The flag goes with the name: it makes the next rename a paid one instead of the free
            // first.
            system.SetValue(save::NameField::NameWasChanged, true);
        }
        _bank = std::make_unique<economy::BankController>(system, _wave);
        _bank->Initialize();
        _profile = std::make_unique<PlayerInformationController>(system, *_bank, _config);
        // Subscribed before Initialize, so a change announced during initialisation is counted
        // too.
        _profile->OnPlayerInfoChanged.AddCallback([this] { ++_changes; });
        _profile->Initialize();
        return *_profile;
    }

    // The window under a canvas of the engine's scene, and the mediator that drives it.
    PlayerInformationWindow& BuildWindow() {
        engine::Scene& scene = _engine.GetScene();
        engine::GameObject& ui = scene.CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _window = &PlayerInformationWindowBuilder::Build(scene, ui.GetTransform(), _config);
        // The window and the notice are bound before the mediator receives the container, so both
        // can be found from its first use on.
        _objects.Bind(_window);
        _notice = &battle::RefusalNotice::Build(scene, ui.GetTransform());
        _objects.Bind(_notice);
        _mediator = std::make_unique<PlayerInformationMediator>(_objects, *_profile, _localization);
        return *_window;
    }

    double Emeralds() const { return _bank->GetEmeraldsValue(); }

    // Members are destroyed in reverse order of declaration: the mediator goes before the profile,
    // the profile before the bank, and the engine with its scene goes last. Keep that order when
    // adding members.
    engine::Engine _engine;
    core::SingletonBehaviourBase::SceneScope _pools;
    FirstWave _wave;
    AvatarFrameConfig _config;
    olm::quillon::EngineObjectContainer _objects{nullptr};
    std::unique_ptr<economy::BankController> _bank;
    std::unique_ptr<PlayerInformationController> _profile;
    std::unique_ptr<PlayerInformationMediator> _mediator;
    // Points into the scene and owns nothing; null until BuildWindow has run.
    PlayerInformationWindow* _window = nullptr;
    engine::Localization _localization;
    battle::RefusalNotice* _notice = nullptr;
    // Boot does not reset this, so it adds up over several boots within one test.
    int _changes = 0;
};

}  // namespace services::testing
