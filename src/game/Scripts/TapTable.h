#pragma once

#include <functional>
#include <string>
#include <vector>

/// What a scene does about named things: tapped objects, or the tap events of its dialogue. Of the rows that bear a
/// name, the first whose condition holds is carried out.
class TapTable {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    struct Row {
        std::string name;
        Condition when;
        Action action;
    };

    TapTable() = default;
    TapTable(std::initializer_list<Row> rows) : rows(rows) {}

    void Dispatch(const std::string& name) const {
        for (const Row& row : rows)
            if (row.name == name && row.when())
                return row.action();
    }

private:
    std::vector<Row> rows;
};

inline bool Always() {
    return true;
}

/// The same, where earlier rows bear the name.
inline bool Otherwise() {
    return true;
}

/// `flag` is read each time the condition is asked.
inline TapTable::Condition Is(const int& flag, int value) {
    return [&flag, value] { return flag == value; };
}

inline TapTable::Condition Both(TapTable::Condition first, TapTable::Condition second) {
    return [first = std::move(first), second = std::move(second)] { return first() && second(); };
}
