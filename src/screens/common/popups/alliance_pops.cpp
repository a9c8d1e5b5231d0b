/*
 * Fills the shared pop-up helpers with the alliances' translated texts: one question around a
 * given layout, and two plain messages for a full list.
 */
#include "screens/common/popups/alliance_pops.h"

#include "screens/common/texts/alliance_texts.h"
#include "services/language.h"

namespace morvask::MUIPop {

void AllianceSocialPopInfo(NodePtr layout, Callback<> confirm) {
    askWithOneButton(std::move(layout), Language::get(texts::alliance::kSetRelation), std::move(confirm));
}

void FriendHasReachMax() {
    message(Language::get(texts::alliance::kFriendlyListFull));
}

void EnemyHasReachMax() {
    message(Language::get(texts::alliance::kHostileListFull));
}

}  // namespace morvask::MUIPop
