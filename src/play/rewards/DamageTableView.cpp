/*
 * Writes damage rows into widgets that were built beforehand. SetWidgets must come first, since
 * SetRows creates no widgets and fills just the rows it was given; it can then be called again
 * with new data, because each call sets the visibility of the rows anew.
 */
#include "play/rewards/DamageTableView.h"

#include <cmath>

#include "core/FormatNumsHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battle {

void DamageTableView::SetWidgets(engine::Text* empty, const std::vector<Row>& rows) {
    _empty = empty;
    _rows.clear();
    // The raw pointers become handles, so later code checks each widget before touching it.
    for (const Row& row : rows)
        _rows.push_back({row.root, row.icon, row.name, row.amount, row.share});
}

void DamageTableView::SetRows(const std::vector<DamageShareRow>& rows) {
    // Counts the rows really put on screen: ten data rows over six built ones give 6, and a row
    // whose root is gone is not counted.
    _shown = 0;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Handles& widgets = _rows[i];
        engine::GameObject* root = widgets.root.Get();
        if (!root) continue;
        const bool shown = i < rows.size();
        root->SetActive(shown);
        if (!shown) continue;
        const DamageShareRow& row = rows[i];
        if (engine::Image* icon = widgets.icon.Get()) icon->SetSpriteName(row.icon);
        if (engine::Text* name = widgets.name.Get()) {
            // A reused row may still hold the previous skill's name, so that text is emptied
            // before the new term is set.
            name->SetText({});
            name->SetTerm(row.nameTerm);
        }
        if (engine::Text* amount = widgets.amount.Get())
            // Whole hit points: below 9999 the short format shows every digit it is given.
            amount->SetText(core::FormatNumsHelper::FormatNums(std::round(row.damage)));
        if (engine::Text* share = widgets.share.Get())
            share->SetText(DamageShares::Percent(row.share));
        ++_shown;
    }
    // The heading follows the count in both directions, so it disappears again when a later call
    // brings rows.
    if (engine::Text* empty = _empty.Get()) empty->GetGameObject().SetActive(_shown == 0);
}

// Gives null for a negative index or one past the built rows; the accessors below pass that null
// on, and also return null when the widget itself is gone.
const DamageTableView::Handles* DamageTableView::At(int index) const {
    if (index < 0 || index >= static_cast<int>(_rows.size())) return nullptr;
    return &_rows[static_cast<std::size_t>(index)];
}

engine::Text* DamageTableView::NameText(int index) const {
    const Handles* row = At(index);
    return row ? row->name.Get() : nullptr;
}

engine::Text* DamageTableView::AmountText(int index) const {
    const Handles* row = At(index);
    return row ? row->amount.Get() : nullptr;
}

engine::Text* DamageTableView::ShareText(int index) const {
    const Handles* row = At(index);
    return row ? row->share.Get() : nullptr;
}

engine::Image* DamageTableView::Icon(int index) const {
    const Handles* row = At(index);
    return row ? row->icon.Get() : nullptr;
}

}  // namespace battle
