/*
 * Creates the shop window and the good information window as trees of scene objects under one
 * canvas, then hands each window pointers to the widgets it works with. The shop's sections hang
 * from the top of one scrolled content object at fixed heights in canvas units: daily goods, gold
 * for emeralds, the video button, then the store's emerald packs. While the parts are made, a
 * Widgets struct gathers their pointers, and SetWidgets receives it once it is filled. A last pass
 * over the content gives the sections their places in a wide window.
 */
#include "meta_screens/shop/ShopWindowsBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta_screens/shop/GoodInfoWindow.h"
#include "meta_screens/shop/GoodView.h"
#include "meta_screens/shop/ShopWindow.h"
#include "services/ads/InAppButtton.h"
#include "services/ads/ListProduct.h"
#include "ui/UiBuild.h"
#include "ui/WideLayout.h"

namespace meta_screens {
namespace {

using battle::UiBuild;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// Colour parts run from 0 to 1, alpha last. Backdrop is opaque and hides what lies behind the
// shop, while Dim and SoldOut let the picture below show through.
constexpr Color Backdrop{0.07f, 0.11f, 0.08f, 1.0f};
constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.78f};
constexpr Color Panel{0.14f, 0.21f, 0.15f, 1.0f};
constexpr Color TileColor{0.20f, 0.29f, 0.21f, 1.0f};
constexpr Color SoldOut{0.05f, 0.05f, 0.05f, 0.72f};
constexpr Color Badge{0.86f, 0.20f, 0.16f, 1.0f};
constexpr Color GoldColor{0.93f, 0.72f, 0.20f, 1.0f};
constexpr Color Emerald{0.08f, 0.46f, 0.30f, 1.0f};
constexpr Color ButtonColor{0.18f, 0.48f, 0.24f, 1.0f};

// Canvas units. The lobby's top panel and bottom menu stay over the shop; the sections between
// them scroll.
constexpr float TopPanelHeight = 250.0f;
// Content() takes both bars off the viewport's height, so a change to either bar moves the
// scrolled area by itself.
constexpr float BottomMenuHeight = 220.0f;
// Must reach below the lowest emerald pack. The packs' second row is centred at -1830 and is 230
// tall, so it ends at -1945, inside these 2000 units.
constexpr float ContentHeight = 2000.0f;
// The gold offers' section starts below this; in a wide window it rises by WideLift.
constexpr float GoldSectionTop = -900.0f;
// Brings the gold heading level with the daily one: -920 + 860 = -60, the height of
// DailyGoodsLabel.
constexpr float WideLift = 860.0f;
// Three tiles in the first row, two in the second, from the top of the scrolled content.
constexpr Vector2 TileSize{310, 360};
// The order is the tile index: tile i shows good i. Columns 340 apart leave 30 units between tiles
// 310 wide, rows 380 apart leave 20 between tiles 360 tall, and the second row is shifted by half
// a column to stay centred.
constexpr std::array<Vector2, ShopWindowsBuilder::TileCount> TilePositions = {
    Vector2{-340, -300}, Vector2{0, -300}, Vector2{340, -300}, Vector2{-170, -680},
    Vector2{170, -680}};

// Shorthand for centred text. With an empty term the label gets no text here and is filled later
// by the window or view that holds its pointer.
engine::Text& Label(Scene& scene, const char* name, Transform& parent, Vector2 anchor,
                    Vector2 position, Vector2 size, int fontSize, const char* term = "") {
    return UiBuild::Label(scene, name, parent, anchor, position, size, fontSize,
                          TextAnchor::MiddleCenter, term);
}

// Builds one daily tile and returns its view. The pointers are collected in w and passed on only
// after the last badge exists, since the view works through them and not by searching the tree.
GoodView& Tile(Scene& scene, Transform& parent, Vector2 position) {
    GameObject& tile =
        UiBuild::Element(scene, "GoodView", parent, UiBuild::Top, position, TileSize);
    GoodView::Widgets w;
    w.button = &UiBuild::AddButton(scene, tile, "UI/GoodTile", TileColor, "", 0);
    // The parts are stacked around the tile's centre, 180 units either way: name 98 to 178,
    // picture 10 to 100, description -100 to 10, price -168 to -112. Making one taller means
    // moving its neighbours.
    Transform& t = tile.GetTransform();
    // Name (two lines), picture with its amount, then a description of up to four lines at
    // 26 units: 13 px at 540 x 960, the smallest that reads.
    w.name = &Label(scene, "Name", t, UiBuild::Center, {0, 138}, {290, 80}, 30);
    w.image = &UiBuild::Picture(scene, "Image", t, UiBuild::Center, {0, 55}, {90, 90});
    // Right-aligned in a box from 40 to 150, so a longer amount grows leftwards over the picture
    // and not past the tile's edge at 155.
    w.amount = &UiBuild::Label(scene, "Amount", t, UiBuild::Center, {95, 40}, {110, 50}, 38,
                               TextAnchor::MiddleRight);
    w.description = &UiBuild::Label(scene, "Description", t, UiBuild::Center, {0, -45}, {296, 110},
                                    26, TextAnchor::MiddleCenter);
    w.currencyImage =
        &UiBuild::Picture(scene, "CurrencyImage", t, UiBuild::Center, {-70, -140}, {50, 50});
    // Left-aligned from -50, next to the currency picture that ends at -45, so the number stays
    // beside its icon whatever its length.
    w.price = &UiBuild::Label(scene, "Price", t, UiBuild::Center, {30, -140}, {160, 56}, 40,
                              TextAnchor::MiddleLeft);
    // Covers the whole tile with a dark layer and the sold-out text as its child, so switching
    // this one object shows or hides both.
    GameObject& blocked = UiBuild::Stretch(scene, "Blocked", t);
    UiBuild::AddImage(blocked, "", SoldOut);
    Label(scene, "SoldOut", blocked.GetTransform(), UiBuild::Center, {0, 0}, {290, 80}, 44,
          "Shop/SoldOut");
    blocked.SetActive(false);
    w.blocked = &blocked;
    // One badge is made per possible discount, all in the same corner and all off, so no more than
    // one should be switched on at a time. For a discount of 50 the object is "_discount_50" and
    // its text "-50%".
    for (std::size_t i = 0; i < GoodView::BadgeDiscounts.size(); ++i) {
        const std::string name = "_discount_" + std::to_string(GoodView::BadgeDiscounts[i]);
        GameObject& badge =
            UiBuild::Element(scene, name.c_str(), t, UiBuild::TopRight, {-50, -85}, {100, 56});
        UiBuild::AddImage(badge, "UI/DiscountBadge", Badge);
        UiBuild::AddText(UiBuild::Stretch(scene, "Text", badge.GetTransform()), 32,
                         TextAnchor::MiddleCenter)
            .SetText("-" + std::to_string(GoodView::BadgeDiscounts[i]) + "%");
        badge.SetActive(false);
        // Slot i must hold the badge for BadgeDiscounts[i]; the two arrays are matched by index
        // alone.
        w.discounts[i] = &badge;
    }
    auto& view = tile.AddComponent<GoodView>();
    view.SetWidgets(w);
    return view;
}

// One gold offer: the gold it pays (set by the window), the hours and the emerald price.
engine::Button& GoldOffer(Scene& scene, Transform& parent, float x, const char* name,
                          const char* hoursTerm, int emeralds, engine::Text*& goldText) {
    // Every offer shares this height, which lies below GoldSectionTop, so ArrangeWide moves it
    // with the right-hand column.
    GameObject& offer = UiBuild::Element(scene, name, parent, UiBuild::Top, {x, -1095}, {310, 230});
    engine::Button& button = UiBuild::AddButton(scene, offer, "UI/OfferTile", TileColor, "", 0);
    Transform& t = offer.GetTransform();
    UiBuild::AddImage(UiBuild::Element(scene, "GoldIcon", t, UiBuild::Center, {-95, 55}, {64, 64}),
                      "Icon/Gold", GoldColor);
    // Written through the reference into the caller's Widgets field, because the return value is
    // already used for the button.
    goldText = &UiBuild::Label(scene, "GoldPatrol", t, UiBuild::Center, {35, 55}, {190, 64}, 44,
                               TextAnchor::MiddleLeft);
    Label(scene, "Hours", t, UiBuild::Center, {0, -5}, {290, 44}, 28, hoursTerm);
    GameObject& price = UiBuild::Element(scene, "Price", t, UiBuild::Bottom, {0, 40}, {250, 60});
    UiBuild::AddImage(price, "UI/Button", Emerald);
    UiBuild::AddImage(UiBuild::Element(scene, "EmeraldIcon", price.GetTransform(), UiBuild::Center,
                                       {-60, 0}, {44, 44}),
                      "Icon/Emerald", Color::White());
    // The emerald price is only drawn here. A tap on the button reports just the hours, so the
    // amount charged is decided elsewhere and has to agree with this number.
    UiBuild::Label(scene, "PriceText", price.GetTransform(), UiBuild::Center, {20, 0}, {120, 56},
                   38, TextAnchor::MiddleLeft)
        .SetText(std::to_string(emeralds));
    return button;
}

// The scrolled area between the top panel and the bottom menu; its content is ContentHeight
// units tall, laid out from its top edge.
Transform& Content(Scene& scene, Transform& window) {
    // Stretched over the window, then cut down to the space between the bars by the next two
    // settings.
    GameObject& viewport = UiBuild::Stretch(scene, "Viewport", window);
    auto* rect = viewport.GetComponent<engine::RectTransform>();
    // On a stretched rect the size delta is added to the parent's size: -(250 + 220) makes the
    // viewport 470 units shorter, 235 at each end.
    rect->SetSizeDelta({0, -(TopPanelHeight + BottomMenuHeight)});
    // The bars differ in height, so the centre shifts by (220 - 250) / 2 = -15. That turns the
    // even 235 into 250 at the top and 220 at the bottom.
    rect->SetAnchoredPosition({0, (BottomMenuHeight - TopPanelHeight) / 2});
    viewport.AddComponent<engine::RectMask>();
    GameObject& content = UiBuild::Element(scene, "Content", viewport.GetTransform(), UiBuild::Top,
                                           {0, 0}, {1080, ContentHeight});
    auto* contentRect = content.GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, position 0 puts the content's top at the viewport's top, and
    // a change of height extends it downwards only. Section heights count from that edge.
    contentRect->SetPivot({0.5f, 1.0f});
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return content.GetTransform();
}

// In a wide window the daily goods stand on the left and the gold and emerald offers beside
// them on the right, moved up to the top: the content is two columns wide and scrolls less.
void ArrangeWide(Transform& content) {
    // Looks at direct children only; what is inside a tile or offer travels with it. Each child
    // needs a RectTransform, as its position is read without a check.
    for (Transform* child : content.Children()) {
        GameObject& object = child->GetGameObject();
        // Heights are negative downwards, so "above" means greater: the second tile row at -680
        // counts as daily, the gold heading at -920 does not. A new section is sorted by its
        // height alone.
        const bool daily =
            object.GetComponent<engine::RectTransform>()->AnchoredPosition().y > GoldSectionTop;
        // Each column is 1080 wide, so its centre lies 540 from the middle of the doubled content.
        // The lift applies to the right column only.
        battle::WideLayout::Move(object, daily ? Vector2{-540, 0} : Vector2{540, WideLift});
    }
    // Twice the 1080 width for the two columns, and 2000 - 860 = 1140 units tall, since the lowest
    // section has risen by the lift.
    battle::WideLayout::Move(content.GetGameObject(), {0, 0}, {2160, ContentHeight - WideLift});
}

// The emeralds a product pays: the number its name ends with.
std::string EmeraldsOf(services::ListProduct product) {
    // A name ending in "_80" gives "80". Without an underscore rfind returns npos, npos + 1 wraps
    // to 0, and the whole name is shown.
    const std::string_view name = services::ToString(product);
    return std::string(name.substr(name.rfind('_') + 1));
}

// One store product: the emeralds it pays and the store's price, bought on a tap.
void EmeraldPack(Scene& scene, Transform& parent, Vector2 position, services::ListProduct product) {
    GameObject& pack =
        UiBuild::Element(scene, "EmeraldPack", parent, UiBuild::Top, position, {310, 230});
    engine::Button& button = UiBuild::AddButton(scene, pack, "UI/PackTile", TileColor, "", 0);
    Transform& t = pack.GetTransform();
    UiBuild::AddImage(
        UiBuild::Element(scene, "EmeraldIcon", t, UiBuild::Center, {-90, 50}, {80, 80}),
        "Icon/Emerald", Emerald);
    UiBuild::Label(scene, "Amount", t, UiBuild::Center, {40, 50}, {190, 70}, 48,
                   TextAnchor::MiddleLeft)
        .SetText(EmeraldsOf(product));
    GameObject& price = UiBuild::Element(scene, "Price", t, UiBuild::Bottom, {0, 45}, {250, 64});
    UiBuild::AddImage(price, "UI/Button", ButtonColor);
    // Until the store answers with its price the pack says so, rather than an empty button.
    engine::Text& priceText =
        UiBuild::AddText(UiBuild::Stretch(scene, "PriceText", price.GetTransform()), 38,
                         TextAnchor::MiddleCenter, "Shop/StoreOffline");
    // The component gets the product, the text to hold the price and the button to listen to, so
    // packs need no entry in ShopWindow::Widgets.
    pack.AddComponent<services::InAppButtton>().Setup(product, &priceText, nullptr, &button);
}

}  // namespace

ShopWindowsBuilder::Result ShopWindowsBuilder::Build(Scene& scene, Transform& canvas) {
    // Braced initialisers run left to right, so the shop is created first and the information
    // window, which has to cover it, second.
    return {&BuildShopWindow(scene, canvas), &BuildGoodInfoWindow(scene, canvas)};
}

ShopWindow& ShopWindowsBuilder::BuildShopWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<ShopWindow>(scene, "ShopWindow", canvas);
    // As a raycast target the backdrop takes the taps that miss a button, so they don't reach what
    // lies behind the shop.
    UiBuild::AddImage(window.GetGameObject(), "", Backdrop).SetRaycastTarget(true);
    Transform& root = Content(scene, window.GetTransform());
    ShopWindow::Widgets w;

    Label(scene, "DailyGoodsLabel", root, UiBuild::Top, {0, -60}, {900, 70}, 52, "Shop/DailyGoods");
    for (const Vector2& position : TilePositions) w.goods.push_back(&Tile(scene, root, position));

    Label(scene, "GoldLabel", root, UiBuild::Top, {0, -920}, {900, 64}, 46, "Shop/GoldForEmeralds");
    // The field, the hours term and the price must describe the same offer: ShopWindow maps the
    // 2h, 6h and 24h buttons to GoldHours. Per hour the prices are 30 / 2 = 15, 90 / 6 = 15 and
    // 288 / 24 = 12 emeralds.
    w.buttonBuyGoldFromPatrol_2h =
        &GoldOffer(scene, root, -340, "GoldFromPatrol_2h", "Shop/Hours2", 30, w.goldPatrol_2h);
    w.buttonBuyGoldFromPatrol_6h =
        &GoldOffer(scene, root, 0, "GoldFromPatrol_6h", "Shop/Hours6", 90, w.goldPatrol_6h);
    w.buttonBuyGoldFromPatrol_24h =
        &GoldOffer(scene, root, 340, "GoldFromPatrol_24h", "Shop/Hours24", 288, w.goldPatrol_24h);

    GameObject& video =
        UiBuild::Element(scene, "BuyEmeraldsButton", root, UiBuild::Top, {0, -1275}, {640, 130});
    w.buttonBuyEmeralds = &UiBuild::AddButton(scene, video, "UI/Button", Emerald, "", 0);
    Transform& v = video.GetTransform();
    UiBuild::AddImage(UiBuild::Element(scene, "VideoIcon", v, UiBuild::Center, {-250, 0}, {70, 70}),
                      "Icon/Video", Color::White());
    UiBuild::Label(scene, "Label", v, UiBuild::Center, {-20, 0}, {360, 70}, 40,
                   TextAnchor::MiddleCenter, "Shop/FreeEmeralds");
    // Left without text here; ShopWindow::UpdateWatchedAd writes the count as "x3".
    w.countWatchedAd = &UiBuild::Label(scene, "CountWatchedAd", v, UiBuild::Center, {240, 0},
                                       {120, 70}, 44, TextAnchor::MiddleCenter);

    Label(scene, "EmeraldPacksLabel", root, UiBuild::Top, {0, -1420}, {900, 64}, 46,
          "Shop/EmeraldPacks");
    // Three packs to a row: i = 4 gives column 1 and row 1, so x = 0 and y = -1830. The cast
    // relies on ListProduct values counting up from 0 in the order of ListProductNames.
    for (std::size_t i = 0; i < services::ListProductNames.size(); ++i) {
        const float x = -340.0f + 340.0f * static_cast<float>(i % 3);
        const float y = -1580.0f - 250.0f * static_cast<float>(i / 3);
        EmeraldPack(scene, root, {x, y}, static_cast<services::ListProduct>(i));
    }
    // Positions only the children that exist by now, so a new section belongs above this call.
    ArrangeWide(root);
    window.SetWidgets(w);
    return window;
}

// Builds one reusable panel; title, picture, count and price stay empty until the window is given
// a good to show.
GoodInfoWindow& ShopWindowsBuilder::BuildGoodInfoWindow(Scene& scene, Transform& canvas) {
    auto& window = UiBuild::Window<GoodInfoWindow>(scene, "GoodInfoWindow", canvas);
    // Dims and blocks the shop below, so a tap never reaches its tiles.
    UiBuild::AddImage(window.GetGameObject(), "", Dim).SetRaycastTarget(true);
    GameObject& panel = UiBuild::Element(scene, "Panel", window.GetTransform(), UiBuild::Center,
                                         {0, 0}, {820, 860});
    UiBuild::AddImage(panel, "UI/Panel", Panel);
    Transform& p = panel.GetTransform();
    GoodInfoWindow::Widgets w;
    w.title = &Label(scene, "Title", p, UiBuild::Center, {0, 330}, {700, 90}, 58);
    w.icon = &UiBuild::Picture(scene, "Icon", p, UiBuild::Center, {0, 110}, {280, 280});
    w.count = &Label(scene, "Count", p, UiBuild::Center, {0, -80}, {400, 80}, 56);
    GameObject& buy =
        UiBuild::Element(scene, "BuyButton", p, UiBuild::Center, {0, -250}, {440, 140});
    // The button has no caption of its own: the currency picture and the price are its children
    // and act as the caption.
    w.buyButton = &UiBuild::AddButton(scene, buy, "UI/Button", ButtonColor, "", 0);
    w.currencyIcon = &UiBuild::Picture(scene, "CurrencyIcon", buy.GetTransform(), UiBuild::Center,
                                       {-110, 0}, {70, 70});
    w.price = &UiBuild::Label(scene, "Price", buy.GetTransform(), UiBuild::Center, {40, 0},
                              {220, 80}, 52, TextAnchor::MiddleLeft);
    w.closeButton = &UiBuild::Button(scene, "CloseButton", p, UiBuild::TopRight, {-60, -60},
                                     {90, 90}, "Icon/Close", Badge, "", 0);
    window.SetWidgets(w);
    return window;
}

}  // namespace meta_screens
