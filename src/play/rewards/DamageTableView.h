#pragma once
// The result window's table of damage per skill: a fixed set of rows built once (icon, name,
// amount, share of the whole), filled from the top and the rest hidden; with no damage at all
// the table's heading says so instead.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "play/rewards/DamageShares.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace battle {

class DamageTableView final : public engine::Component {
  public:
    static constexpr const char* NoDamageTerm = "Battle/NoDamage";

    struct Row {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* name = nullptr;
        engine::Text* amount = nullptr;
        engine::Text* share = nullptr;
    };

    DamageTableView() { SetReceivesFrameCallbacks(false); }

    void SetWidgets(engine::Text* empty, const std::vector<Row>& rows);
    // Rows past the built ones are not shown.
    void SetRows(const std::vector<DamageShareRow>& rows);

    int ShownRows() const { return _shown; }
    // Built row `index`'s widgets, for tests.
    engine::Text* NameText(int index) const;
    engine::Text* AmountText(int index) const;
    engine::Text* ShareText(int index) const;
    engine::Image* Icon(int index) const;
    engine::Text* EmptyText() const { return _empty.Get(); }

  private:
    struct Handles {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> name;
        engine::Handle<engine::Text> amount;
        engine::Handle<engine::Text> share;
    };
    const Handles* At(int index) const;

    engine::Handle<engine::Text> _empty;
    std::vector<Handles> _rows;
    int _shown = 0;
};

}  // namespace battle
