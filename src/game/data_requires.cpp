#include "game/data_requires.h"

#include "game/sdk/aggregator_delegate.h"
#include "net/s2c_data_update.h"
#include "rules/table.h"
#include "services/words_filters.h"

namespace morvask {
namespace {

void registerPushes([[maybe_unused]] S2CDataUpdate& pushes) {}

}  // namespace

void DataRequires::load() {
    if (isLoaded()) return;
    loadAllTables();
    if (storeDemandsWordFilter()) WordsFilters::get().loadSensitiveWords();
    makeModels();
}

void DataRequires::makeModels() {
    registerPushes(models_.make<S2CDataUpdate>());
}

}  // namespace morvask
