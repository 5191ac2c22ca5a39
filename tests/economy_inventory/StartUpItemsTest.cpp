// The items through the game's own start-up: content, container, the start-up steps and the
// device store, on a fresh profile in a folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "container/Container.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"
#include "economy/stats/PlayerStatsController.h"
#include "economy/talents/TalentController.h"
#include "engine/core/Engine.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "save/SaveSystem.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillsController.h"
#include "support/PastTutorial.h"

namespace economy {
namespace {

// Each test owns a profile folder that starts out empty. Run can be called more than once in a
// test: the engine and container are replaced each time, while the files stay, which is how a
// restart of the game on the same device is played out.
class StartUpItems : public ::testing::Test {
  protected:
    // A test process that died earlier may have left its saves behind, so the folder is cleared
    // here as well as at the end. The XDG variables must be set before Run builds an engine, so
    // that the game looks for its data in this folder.
    StartUpItems() {
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
    }
    // The game is stopped before its folder goes. The error_code overload is used because an
    // exception leaving a destructor would end the whole test program.
    ~StartUpItems() override {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }

    // One run of the game up to the lobby.
    olm::quillon::Container& Run() {
        // Ends the previous run first, so references resolved from the earlier container must not
        // be used after a second call.
        Stop();
        _engine = std::make_unique<engine::Engine>();
        auto built = content::GameScene::Build(_engine->GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        EXPECT_TRUE(built.error.empty()) << built.error;
        support::StartPastTheTutorial(*built.entryPoint);
        _engine->RunFrame(1.0f / 60.0f);
        _container = built.entryPoint->GetContainer();
        return *_container;
    }

    // The container is disposed while the engine still exists, and the engine goes last. Clearing
    // the pointer makes a repeated call harmless, which matters because both Run and the
    // destructor call this.
    void Stop() {
        if (_container) _container->Dispose();
        _container = nullptr;
        _engine.reset();
    }

    std::filesystem::path _home = std::filesystem::temp_directory_path() / "grove-items-startup";
    std::unique_ptr<engine::Engine> _engine;
    olm::quillon::Container* _container = nullptr;
};

TEST_F(StartUpItems, AFreshProfileWearsTheOutfitWithItsStatsAndKeepsItAcrossRuns) {
    olm::quillon::Container& c = Run();
    auto& inventory = *c.Resolve<InventoryController>();
    auto& stats = *c.Resolve<battle::PlayerStatsController>();
    ASSERT_EQ(inventory.EquippedItems().size(), 2u);
    EXPECT_EQ(inventory.EquippedItems()[0]->ItemId(), "WeapAsh01");
    EXPECT_EQ(inventory.EquippedItems()[1]->ItemId(), "BodyJrk01");
    EXPECT_FLOAT_EQ(stats.Damage(), 14.0f + 5.0f);  // base damage and the starting bow
    EXPECT_EQ(stats.MaxHealth(), 100 + 20);
    EXPECT_EQ(c.Resolve<TalentController>()->PlayerTalents().size(), 4u);

    inventory.EquippedItems()[0]->Enchant();
    inventory.SavePlayerItems();
    auto stored =
        c.Resolve<save::SaveSystem>()->GetValue<nlohmann::json>(save::NameField::PlayerEquipment);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), 2u);
    // 70 frames of 1/60 s are about 1.17 s of game time, enough for the save table to be written
    // to the device before the next Run tears this one down.
    for (int frame = 0; frame < 70; ++frame) _engine->RunFrame(1.0f / 60.0f);

    olm::quillon::Container& again = Run();
    auto& reloaded = *again.Resolve<InventoryController>();
    ASSERT_EQ(reloaded.PlayerEquipment().size(), 2u);
    // Level 1 is the single Enchant call of the first run, so it can only have come back through
    // the store.
    EXPECT_EQ(reloaded.PlayerEquipment()[0]->EnchantLevel(), 1);
    EXPECT_EQ(reloaded.EquippedItems().size(), 2u);
}

// The skills controller reads the pieces' skills from the inventory at battle set-up.
TEST_F(StartUpItems, AUniquePieceBringsItsSkillIntoBattle) {
    olm::quillon::Container& c = Run();
    IEquipment& bow = *c.Resolve<InventoryController>()->EquippedItems()[0];
    for (int i = 0; i < 3; ++i) bow.Upgrade();
    const skills::PlayerSkillKey key = bow.ItemSkill();
    ASSERT_NE(key, skills::PlayerSkillKey::None);

    auto& skillsController = *c.Resolve<skills::PlayerSkillsController>();
    skillsController.InitialazePlayerSkills(*c.Resolve<battle::MonstersController>(),
                                            *c.Resolve<battle::PlayerController>());
    // Counting, rather than stopping at the first match, also catches a skill that was added
    // twice.
    int carried = 0;
    for (const skills::IPlayerSkill* skill : skillsController.PlayerSkills())
        if (skill->PlayerSkillKey() == key) ++carried;
    // Only skills with a configuration can be carried.
    const bool configured = c.Resolve<skills::PlayerSkillListConfig>()->FindPlayerSkill(key);
    EXPECT_EQ(carried, configured ? 1 : 0) << skills::ToString(key);
    skillsController.QuitBattle();
}

}  // namespace
}  // namespace economy
