/*
 * Keeps a registry of the rule tables and fills each from its JSON text when it is first used. A
 * table registers itself when constructed and leaves when destroyed. Each new reader raises a
 * number, and a table whose own number differs loads again at its next use.
 */
#include "rules/table.h"

#include <fmt/format.h>

namespace morvask {
namespace {

struct Tables {
    ResourceReader reader;
    int readerNumber = 0;
    std::vector<const TableBase*> all;
};

Tables& tables() {
    // Built at the first call, so global tables in other source files can register during start-up
    // in whatever order they are initialised.
    static Tables state;
    return state;
}

}  // namespace

void setTableReader(ResourceReader reader) {
    tables().reader = std::move(reader);
    ++tables().readerNumber;
}

void loadAllTables() {
    for (const TableBase* table : tables().all) table->ensureLoaded();
}

TableBase::TableBase(std::string_view name) : name_{name} {
    tables().all.push_back(this);
}

TableBase::~TableBase() {
    std::erase(tables().all, this);
}

void TableBase::ensureLoaded() const {
    // A table starts at -1 and the count at 0, so a use before any reader is set gets past this
    // line and throws below.
    if (loadedFromReader_ == tables().readerNumber) return;
    const std::string path = fmt::format("res/data/{}.json", name_);
    if (!tables().reader) throw std::logic_error{path + " is needed before the rule tables are set up"};

    clear();
    int rowNumber = 0;
    try {
        const Json rows = Json::parse(tables().reader(path));
        for (const Json& row : rows.items()) {
            ++rowNumber;
            addRow(row);
        }
    } catch (const JsonError& error) {
        // Row 0 means that the failure came before the first row, so only the file is named.
        const std::string where = rowNumber == 0 ? path : fmt::format("{}, row {}", path, rowNumber);
        throw JsonError{fmt::format("{}: {}", where, error.what())};
    }
    // Set only once every row is in: after a failed load the next use clears the partial rows and
    // tries again.
    loadedFromReader_ = tables().readerNumber;
}

void TableBase::throwMissingRow(int key) const {
    throw std::out_of_range{fmt::format("{} has no row {}", name_, key)};
}

}  // namespace morvask
