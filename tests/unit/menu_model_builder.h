// Filling the global menu model in tests, without a description file.
#ifndef SKIPJACK_TESTS_UNIT_MENU_MODEL_BUILDER_H
#define SKIPJACK_TESTS_UNIT_MENU_MODEL_BUILDER_H

#include <string>

#include "menufile/menu_model.h"
#include "util/short_string.h"

namespace menu_model_builder {

template <uint16_t N>
void Set(ShortString<N>& text, const std::string& value) {
  Assign(text, TextView{value.data(), static_cast<uint16_t>(value.size())});
}

template <uint16_t N>
std::string Str(const ShortString<N>& text) {
  return std::string(text.chars, text.length);
}

// A model with a title, no items and no colours, and WidestText kept up to date by AddItem.
inline void ResetMenuModel(const std::string& title = "") {
  MenuModel = MenuModelRecord{};
  Set(MenuModel.Title, title);
  MenuModel.ForColor = NoColor;
  MenuModel.BkgColor = NoColor;
  MenuModel.WidestText = static_cast<int16_t>(title.size());
}

inline MenuItem& AddItem(const std::string& id, const std::string& desc,
                         const std::string& dvp = "APP.DVP") {
  MenuItem& item = MenuModel.Items[++MenuModel.ItemCount];
  item = MenuItem{};
  item.Id[0] = id[0];
  item.Id[1] = id[1];
  Set(item.Desc, desc);
  Set(item.Dvp, dvp);
  if (static_cast<int16_t>(desc.size()) > MenuModel.WidestText)
    MenuModel.WidestText = static_cast<int16_t>(desc.size());
  return item;
}

inline void SetColors(uint8_t forColor, uint8_t bkgColor) {
  MenuModel.ForColor = forColor;
  MenuModel.BkgColor = bkgColor;
  MenuModel.ColorsGiven = true;
}

}  // namespace menu_model_builder

#endif
