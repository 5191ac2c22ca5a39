#pragma once
// Builds the battle HUD and the attention banner under the UI canvas, and the floating damage
// number template under the asset root, for the entry point to publish.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class AttentionMessageWindow;
class BattleHUD;
class DamageTextView;
class SaveBannerView;

class BattleHudBuilder {
  public:
    struct Result {
        BattleHUD* battleHud = nullptr;
        AttentionMessageWindow* attentionWindow = nullptr;
        DamageTextView* damageTextTemplate = nullptr;
    };

    static Result Build(engine::Scene& scene, engine::Transform& canvas);

    static BattleHUD& BuildHud(engine::Scene& scene, engine::Transform& canvas);
    static AttentionMessageWindow& BuildAttention(engine::Scene& scene, engine::Transform& canvas);
    // Over every other window, below the top bars of the lobby and the battle; it starts hidden.
    static SaveBannerView& BuildSaveBanner(engine::Scene& scene, engine::Transform& canvas);
    static DamageTextView& BuildDamageText(engine::Scene& scene);
};

}  // namespace battle
