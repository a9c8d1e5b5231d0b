#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace morvask {

/// Gives the text of a resource such as "res/data/Aircraft_temp.json"; throws when there is none.
using ResourceReader = std::function<std::string(const std::string& path)>;

/// Where rule tables come from. Setting it makes every table read its file again at its next use.
void setTableReader(ResourceReader reader);

/// Reads every table now, so that a malformed one shows at once. Throws an error that names file and row.
void loadAllTables();

/// What all tables share: finding the file, and saying where it is wrong.
class TableBase {
public:
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

protected:
    explicit TableBase(std::string_view name);
    virtual ~TableBase();

    void ensureLoaded() const;
    [[noreturn]] void throwMissingRow(int key) const;

private:
    friend void loadAllTables();

    virtual void clear() const = 0;
    virtual void addRow(const Json& row) const = 0;

    std::string name_;
    mutable int loadedFromReader_ = -1;
};

/// A read-only rule table, from content/tables/<name>.json:
///
///     inline const Table<AircraftRow> Aircraft_temp{"Aircraft_temp", &AircraftRow::sid};
///
/// Row has `static Row fromJson(const Json&)`. Without a key member, rows are keyed by their place, from 1.
template <class Row, class Key = int>
class Table final : public TableBase {
public:
    explicit Table(std::string_view name, Key Row::*key = nullptr) : TableBase{name}, key_{key} {}

    /// In the file's order.
    const std::vector<Row>& rows() const {
        ensureLoaded();
        return rows_;
    }

    const Row* find(Key key) const {
        ensureLoaded();
        const auto found = places_.find(static_cast<int>(key));
        return found == places_.end() ? nullptr : &rows_[found->second];
    }

    /// Throws when there is no such row.
    const Row& at(Key key) const {
        const Row* row = find(key);
        if (!row) throwMissingRow(static_cast<int>(key));
        return *row;
    }

    int size() const { return static_cast<int>(rows().size()); }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }

private:
    void clear() const override {
        rows_.clear();
        places_.clear();
    }

    void addRow(const Json& json) const override {
        const Row& row = rows_.emplace_back(Row::fromJson(json));
        const int key = key_ ? static_cast<int>(row.*key_) : static_cast<int>(rows_.size());
        if (!places_.emplace(key, rows_.size() - 1).second) throw JsonError{"its key is taken by an earlier row"};
    }

    Key Row::*key_;
    mutable std::vector<Row> rows_;
    mutable std::map<int, std::size_t> places_;
};

}  // namespace morvask
