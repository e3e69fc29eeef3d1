/*
 * Builds the HUD's offers to get a locked tool by watching an ad, and gives them to a manager
 * placed under the scene's root. The offers lie on the same spot in one breathing holder and start
 * switched off. Showing one starts its time bar, and a click goes to its own component.
 */
#include "content/screens/panels.h"
#include "game/gameplay/tools/ad_equip_button.h"
#include "game/gameplay/tools/try_buttons_manager.h"

namespace content {
namespace {

constexpr Vec2 kOfferSize{640, 250};

game::AdEquipButton& AddOffer(Object& parent, const CatalogueItem& item) {
  Button& button = AddButton(parent, "OfferButton", At(kMiddle, {}, kOfferSize), kReward);
  Object& object = button.Host();
  object.SetActive(false);
  Object& dish = AddPanel(object, "Dish", At(kMiddleLeft, {134, 7}, {220, 192}), kPaper, 44).Host();
  AddImage(dish, "Icon", Stretched({12, 14}), item.sprite);
  AddLabel(object, "Name", At(kMiddle, {116, 72}, {340, 60}), item.name, 52);
  AddImage(object, "Film", At(kMiddle, {-4, 2}, {84, 84}), "film");
  AddLabel(object, "Caption", At(kMiddle, {166, 2}, {240, 80}), "GET IT!", 74);

  auto& offer = object.Add<game::AdEquipButton>();
  // The bar comes empty from AddProgressBar, so it is filled here to start with the full time.
  offer.fillImage = AddProgressBar(object, "TimeLeft", At(kMiddle, {116, -70}, {340, 42}), kWhite);
  offer.fillImage->fillAmount = 1;
  button.onClick.Add(offer, &game::AdEquipButton::OnProgressionAdClick);
  WhenShown(object, [offer = Ref(&offer)] {
    // The hands wait for the fill, even if the loadout has unlocked the item since it was drawn.
    offer->StartFill();
    if (!offer->IsItemLocked()) offer->Host().SetActive(false);
  });
  return offer;
}

}  // namespace

void AddOffers(const Screens& screens, Object& hud) {
  // Clear of the menu's Play button, so that a double click does not start an ad.
  Object& holder = AddRect(hud, "Offers", At(kBottom, {0, kBannerHeight + 410}, {}));
  Breathe(holder);
  auto& manager = screens.scene.root->AddChild("TryButtonsManager").Add<game::TryButtonsManager>();
  for (const bool isWeapon : {true, false}) {
    const std::vector<CatalogueItem>& items =
        isWeapon ? screens.catalogue.weapons : screens.catalogue.scanners;
    for (int index = 0; index < std::ssize(items); ++index) {
      // Free tools get no offer, so an offer's index is its place in the catalogue, not in
      // TryButtons. With weapon prices 0, 300 and 500, the first two offers carry the indices 1
      // and 2.
      if (items[index].price == 0) continue;
      game::AdEquipButton& offer = AddOffer(holder, items[index]);
      offer.isWeapon = isWeapon;
      offer.index = index;
      manager.TryButtons.push_back(offer);
    }
  }
}

}  // namespace content
