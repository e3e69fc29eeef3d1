/*
 * Fits the shared loadout code to scanners: an item supplies its index, model and price, and
 * passes its selection to the panel, which does the rest in `LoadoutPanel`.
 */
#pragma once

#include "game/ui/loadout.h"

namespace game {

class ScannerSelectionPanel;

class UIScannerItem : public LoadoutItem {
 public:
  int scannerIndex = 0;
  Ref<ScannerSelectionPanel> scannerSelectionPanel;
  /// 0 is free.
  int Price = 0;
  Ref<Object> ScannerModel;

  UIScannerItem();

  int Index() const override { return scannerIndex; }
  Ref<Object> Model() const override { return ScannerModel; }

 private:
  bool IsFree() const override { return Price == 0; }
  void SelectOnPanel() override;
};

class ScannerSelectionPanel : public LoadoutPanel {
 public:
  // The cast fits because items enter only through `OnScannerItemSelected`.
  Ref<UIScannerItem> CurrentScannerItem() const { return CurrentItem().As<UIScannerItem>(); }

  // The item must not be empty, as it is dereferenced here.
  void OnScannerItemSelected(Ref<UIScannerItem> scannerItem) { Select(*scannerItem); }
  // Needs a current item, whose kind and index name the ad.
  void OnScannerItemBuy() { OfferAdForCurrentItem(); }

 private:
  void ShowModel(Object& model) override { model.SetActive(true); }
  void OnItemUnlocked(LoadoutItem& item) override { item.SelectionStatusImage->SetNativeSize(); }
};

}  // namespace game
