/*
 * Fills a good's shown data from its configuration and clears its availability before the purchase
 * event, whose handler stores that state.
 */
#include "economy/shop/ItemGood.h"

namespace economy {

void ItemGood::SetGoodData(bool isAvalible) {
    if (const ItemConfig* config = Goods())
        SetShownData(config->ItemIcon(), config->ItemName(), config->ItemDescription());
    _isAvalible = isAvalible;
}

void ItemGood::Buy() {
    _isAvalible = false;
    OnItemBuyPressed.Invoke(*this);
}

}  // namespace economy
