#pragma once
// The strip along the top that tells the player, over every screen, that progress cannot reach
// the device store right now, with the store's reason on a line below. It takes no press, so
// the windows under it keep working.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace battle {

class SaveBannerView final : public engine::Component {
  public:
    void SetReasonText(engine::Text* reason);
    void SetReason(std::string reason);
    const std::string& Reason() const;

    bool IsShown() const;
    void SetShown(bool shown);

  private:
    engine::Handle<engine::Text> _reason;
};

}  // namespace battle
