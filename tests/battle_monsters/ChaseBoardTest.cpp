#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle/monsters/ChaseBoard.h"
#include "battle_monsters/BattleFieldFixture.h"
#include "engine/scene/Transform.h"

namespace battle::testing {
namespace {

// Chases through its own ChasePlayer, as a boss does: the controller then walks the table.
class SelfChaser final : public Monster {
  public:
    void JoinChase(ChaseBoard& /*board*/, int /*index*/) override {}
};

bool SamePose(const engine::Transform& a, const engine::Transform& b) {
    const engine::TransformPose &p = a.Pose(), &q = b.Pose();
    return std::memcmp(&p.position, &q.position, sizeof p.position) == 0 &&
           std::memcmp(&p.rotation, &q.rotation, sizeof p.rotation) == 0;
}

class ChaseBoardTest : public BattleFieldFixture {
  protected:
    ChaseBoardTest() {
        SpawnHero({1.0f, 0.0f, -2.0f});
        Hero().MaxHealth = Hero().Health = 1000000;
        _monsterParent->SetPosition({0.75f, 0.0f, -3.5f});
        _tilted = &_engine.GetScene().CreateGameObject("Tilted").GetTransform();
        _tilted->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
        _tilted->SetLocalScale({2.0f, 2.0f, 2.0f});
    }

    enum class Parent { Root, TranslationOnly, Tilted };

    // A unit chasing the hero from `at`: in the table, or out of it and moved only by
    // calling its own ChasePlayer.
    Monster& Make(engine::Vector3 at, Parent parent, float speed, bool registered) {
        Monster* unit = nullptr;
        if (registered) {
            unit = &AddMonster(at, 1.0e6f, 0.0f, 1.0f, speed);
        } else {
            MonsterView* view =
                core::ObjectPoolExtensions::Spawn(*_monsterTemplate, _monsterParent);
            _own.push_back(std::make_unique<Monster>());
            unit = _own.back().get();
            unit->SetMonsterView(*view);
            unit->SetHealth(1.0e6f);
            unit->SetPlayerID(_players->GetPlayerID());
            unit->Init(_timer2, at, _players->GetPlayerPosition());
            unit->SetDestroyColliderID(_players->GetColliderId());
        }
        unit->SetSpeed(speed);  // Init rolls the speed: both copies walk alike
        engine::Transform& t = unit->GetMonsterView()->GetTransform();
        if (parent == Parent::Root) t.SetParent(nullptr);
        if (parent == Parent::Tilted) t.SetParent(_tilted);
        return *unit;
    }

    engine::Transform* _tilted = nullptr;
    std::vector<std::unique_ptr<Monster>> _own;
};

// Every start the chase meets (far, within one step, on the target, off the ground; under no
// parent, a moved translation-only root or a turned and scaled one), walked by the board and by
// each unit's own ChasePlayer side by side, must give the same bits frame after frame, also
// after monsters leave the table and the last ones move into their places.
TEST_F(ChaseBoardTest, BoardWalksEveryUnitBitForBitAsItsOwnChase) {
    struct Start {
        engine::Vector3 at;
        Parent parent;
        float speed;
    };
    const Start starts[] = {
        {{12.0f, 0.0f, 7.0f}, Parent::TranslationOnly, 4.0f},
        {{-9.5f, 0.0f, 3.25f}, Parent::Root, 6.0f},
        {{1.05f, 0.0f, -2.0f}, Parent::TranslationOnly, 9.0f},  // within one step
        {{1.0f, 0.0f, -2.0f}, Parent::Root, 3.0f},              // on the target
        {{4.0f, 2.5f, -8.0f}, Parent::TranslationOnly, 5.0f},   // off the ground
        {{-6.0f, 0.0f, -11.0f}, Parent::Tilted, 2.5f},
        {{30.0f, 0.0f, -30.0f}, Parent::TranslationOnly, 0.0f},  // standing still
        {{7.0f, 0.0f, 0.0f}, Parent::Tilted, 7.5f},
    };
    struct Mode {
        const char* name;
        bool selfChaser;
    };
    for (const Mode mode : {Mode{"board", false}, Mode{"with a self-chasing unit", true}}) {
        SCOPED_TRACE(mode.name);
        _monsters->ClearAllMonsters();
        std::vector<Monster*> onBoard, own;
        for (int round = 0; round < 3; ++round)
            for (const Start& s : starts) {
                const engine::Vector3 at =
                    s.at + engine::Vector3{0.3f * static_cast<float>(round), 0.0f, 0.0f};
                onBoard.push_back(&Make(at, s.parent, s.speed, true));
                own.push_back(&Make(at, s.parent, s.speed, false));
            }
        std::vector<bool> gone(onBoard.size(), false);
        if (mode.selfChaser) AddMonster<SelfChaser>({40.0f, 0.0f, 40.0f}, 1.0e6f);
        const ChaseBoard& board = _monsters->GetSpawnedMonstersBase().Chase();
        EXPECT_EQ(board.CustomCount(), mode.selfChaser ? 1 : 0);

        for (int frame = 0; frame < 90; ++frame) {
            if (frame % 20 == 10) _players->GetPlayerPosition()->Translate({0.5f, 0.0f, 0.25f});
            if (frame == 30)  // leaves from the front, the middle and the end of the table
                for (std::size_t k : {std::size_t{0}, std::size_t{9}, onBoard.size() - 1}) {
                    _monsters->DealDamageToMonster(onBoard[k]->GetMonsterID(), 1.0e7f);
                    own[k]->KillMonster();
                    gone[k] = true;
                }
            RunFrames(1);
            for (Monster* unit : own) unit->ChasePlayer();
            for (std::size_t k = 0; k < onBoard.size(); ++k) {
                if (gone[k]) continue;  // dead views go back to their pool at random times
                ASSERT_TRUE(SamePose(onBoard[k]->GetMonsterView()->GetTransform(),
                                     own[k]->GetMonsterView()->GetTransform()))
                    << "unit " << k << ", frame " << frame;
            }
        }
        for (auto& unit : _own) unit->KillMonster();
    }
}

// Entries keep pointing at their units through removals from any place, and units learn
// when they are off the board.
TEST(ChaseBoardBookkeepingTest, LinksFollowTheirEntriesThroughSwapsAndClear) {
    ChaseBoard board;
    ChaseBoard::Link links[4];
    for (int i = 0; i < 5; ++i) board.Append();  // entry 4 stays custom
    for (int i = 0; i < 4; ++i) {
        board.Bind(i, links[i]);
        board.At(i).step = static_cast<float>(i);
    }
    EXPECT_EQ(board.CustomCount(), 1);

    board.SwapRemove(1);  // the custom entry moves into 1
    EXPECT_EQ(links[1].board, nullptr);
    EXPECT_EQ(board.CustomCount(), 1);
    EXPECT_TRUE(board.At(1).custom);
    board.SwapRemove(1);  // the custom one leaves; entry 3 moves into 1
    EXPECT_EQ(board.CustomCount(), 0);
    EXPECT_EQ(links[3].index, 1);
    EXPECT_EQ(board.At(links[3].index).step, 3.0f);
    board.SwapRemove(links[3].index);
    EXPECT_EQ(links[2].index, 1);
    EXPECT_EQ(board.At(links[2].index).step, 2.0f);
    ASSERT_EQ(board.Count(), 2);

    board.Clear();
    EXPECT_EQ(board.Count(), 0);
    for (const ChaseBoard::Link& link : links) EXPECT_EQ(link.board, nullptr);
}

}  // namespace
}  // namespace battle::testing
