#pragma once

#include <string>

#include "protocol/return_code.h"
#include "ui/popups/mui_pop.h"

/// The store's and the bag's standard messages.
namespace morvask::MUIPop {

/// Diamonds are short: offers the store. `beforeStore` runs just ahead of its opening.
void MUIToReCharge(Callback<> beforeStore = {});
/// A diamond price. While the guide runs only its buttons close it. Screens ask through `askPrice`.
Handle<MUIAlter> DiamondPopInfo(NodePtr layout, Callback<> confirm);

void UsePropFail(ReturnCode state);
void PropNumNotEnough();
void BuyAndUsePropSuccess(const std::string& name);
void BuyPropSuccess(const std::string& name);

}  // namespace morvask::MUIPop
