#pragma once

#include <string>

#include "protocol/return_code.h"
#include "ui/popups/mui_alter.h"

/// The standard messages and questions, so that every screen words a situation the same way. A `confirm` runs only when
/// its pop-up was left by the confirm button; a layout stays readable through its `shared_ptr` after that.
namespace morvask::MUIPop {

// The forms. Texts are markup.

/// A titled pop-up with one button.
void message(const std::string& text);
/// One line that stays for a second.
void toast(const std::string& text);
/// A yes-or-no question.
Handle<MUIAlter> MUIImmediate(const std::string& info, Callback<> confirm);
/// A layout under a title, with a close button and no other.
Handle<MUIAlter> panel(const std::string& title, NodePtr layout);
/// A layout on a plain back, which a tap anywhere but on the layout's controls closes.
Handle<MUIAlter_noTitle> sheet(NodePtr layout);
/// For a pop-up's options: runs `confirm` on FLAG_OK.
Callback<AlterFlag> whenConfirmed(Callback<> confirm);

// Questions

/// Diamonds are short: offers the store. `beforeStore` runs just ahead of its opening.
void MUIToReCharge(Callback<> beforeStore = {});
/// While the guide runs only its buttons close it. Screens ask through `askPrice`.
Handle<MUIAlter> DiamondPopInfo(NodePtr layout, Callback<> confirm);
void HighFly(NodePtr layout, Callback<> confirm);
void AllianceSocialPopInfo(NodePtr layout, Callback<> confirm);
void AttackAlliance(Callback<> confirm);

// Buildings, production and items

void SpeedUpGradeFail(ReturnCode state);
/// The upgrade that was to be sped up has ended.
void UpGradeSuccessNotClick();
void buildQueueFull();
void ResourceNotEnough();
void lastLevelNotFull();
void UsePropFail(ReturnCode state);
void PropNumNotEnough();
void BuyAndUsePropSuccess(const std::string& name);
void BuyPropSuccess(const std::string& name);
void CannotSubmitDailyTask();

// Marches and repair

void PlayerIsProtect();
void NotSendArmyAgain();
/// The city cannot move while marches are out.
void selfIsArmyTast();
void NotNeedScout();
/// Too little gold to scout.
void MoneyIsNotEnough2();
/// The target of a revenge has moved.
void TargetNotAuto();
void DiamondIsNotEnough();
void MoneyIsNotEnough();
void NotReapairAircraft();

// Chat and alliances

void InputEmptyChat();
void SendNextChatTime(int seconds);
void InputUserName();
void NotSendSelf();
void FriendHasReachMax();
void EnemyHasReachMax();

}  // namespace morvask::MUIPop
