/*
 * Assembles UI objects in code from a few small steps. Element and Stretch create an object with a
 * RectTransform, the Add methods put graphics and controls on an object that already exists, and
 * Picture, Label and Button chain the two. Objects are created in the scene under the given
 * parent, and the references returned let the caller adjust the result further.
 */
#include "ui/UiBuild.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace battle {

engine::GameObject& UiBuild::Element(engine::Scene& scene, const char* name,
                                     engine::Transform& parent, engine::Vector2 anchor,
                                     engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Equal minimum and maximum anchors pin the element to one point of its parent, which makes
    // the size delta below its actual size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// Widens an element to its parent's full width and leaves its vertical placement alone: one 960 by
// 150 at height 420 stays 150 high at 420. The object must already have a RectTransform, as
// Element and Stretch provide.
void UiBuild::SpanAcross(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, rect->AnchorMin().y}, {1.0f, rect->AnchorMax().y});
    rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
    rect->SetSizeDelta({0.0f, rect->SizeDelta().y});
}

engine::GameObject& UiBuild::Stretch(engine::Scene& scene, const char* name,
                                     engine::Transform& parent) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners the size delta is a difference from the parent's
    // size, so zero means an exact fit that follows later resizing.
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Image& UiBuild::Picture(engine::Scene& scene, const char* name, engine::Transform& parent,
                                engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size, std::string sprite, engine::Color color) {
    engine::Image& image =
        AddImage(Element(scene, name, parent, anchor, position, size), std::move(sprite), color);
    image.SetPreserveAspect(true);
    return image;
}

engine::Image& UiBuild::AddImage(engine::GameObject& object, std::string sprite,
                                 engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSpriteName(std::move(sprite));
    image.SetColor(color);
    // Images let the pointer through unless a caller turns this on again, so a decorative picture
    // does not block the controls beneath it.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& UiBuild::AddText(engine::GameObject& object, int fontSize,
                               engine::TextAnchor alignment, std::string term) {
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    // An empty term leaves the label without one, for texts that are set directly later.
    if (!term.empty()) text.SetTerm(std::move(term));
    return text;
}

engine::Slider& UiBuild::AddBar(engine::Scene& scene, engine::GameObject& object,
                                engine::Color background, engine::Color fill) {
    // The background goes on the object itself and the fill on a stretched child, because the
    // slider resizes the fill's rect separately from the bar.
    AddImage(object, "", background);
    engine::GameObject& fillObject = Stretch(scene, "Fill", object.GetTransform());
    AddImage(fillObject, "", fill);
    auto& slider = object.AddComponent<engine::Slider>();
    // Display only: the player cannot drag a HUD bar.
    slider.SetInteractable(false);
    slider.SetFillRect(fillObject.GetComponent<engine::RectTransform>());
    return slider;
}

engine::Button& UiBuild::AddButton(engine::Scene& scene, engine::GameObject& object,
                                   std::string sprite, engine::Color color, std::string term,
                                   int fontSize) {
    // The button needs a graphic that takes the pointer, so this undoes the default that AddImage
    // sets.
    AddImage(object, std::move(sprite), color).SetRaycastTarget(true);
    // Without a term no label child is made, which suits a button that shows only its sprite;
    // fontSize is then unused.
    if (!term.empty()) {
        engine::GameObject& label = Stretch(scene, "Label", object.GetTransform());
        AddText(label, fontSize, engine::TextAnchor::MiddleCenter, std::move(term));
    }
    return object.AddComponent<engine::Button>();
}

engine::Text& UiBuild::Label(engine::Scene& scene, const char* name, engine::Transform& parent,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                             int fontSize, engine::TextAnchor alignment, std::string term) {
    return AddText(Element(scene, name, parent, anchor, position, size), fontSize, alignment,
                   std::move(term));
}

engine::Button& UiBuild::Button(engine::Scene& scene, const char* name, engine::Transform& parent,
                                engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size, std::string sprite, engine::Color color,
                                std::string term, int fontSize) {
    return AddButton(scene, Element(scene, name, parent, anchor, position, size), std::move(sprite),
                     color, std::move(term), fontSize);
}

// CanvasGroupWindow::SetVisible looks up this CanvasGroup on the window's own object and does
// nothing without it, so the parts belong on that object, not on a child.
void UiBuild::AddWindowParts(engine::GameObject& object) {
    object.AddComponent<engine::Animator>();
    object.AddComponent<engine::CanvasGroup>();
}

}  // namespace battle
