#pragma once

#include <set>
#include <string>
#include <vector>

#include "trace.h"

namespace ykt {
class Registry;
}

namespace ykt::fuzz {

class FuzzAppFolder;

// The rules of the user database under the start-up screen, checked after
// every event: the file passes SQLite's integrity check; while the screen is
// loaded its user list shows exactly the table's rows, in order; the editor's
// refusals hold (a row named "ORVEK" is never deleted, the row "Orvek" never
// changed); no password typed into the editor lies in the file as typed.
class AccountChecks {
public:
    AccountChecks(Registry& registry, const FuzzAppFolder& folder, Trace& trace);

    void afterEvent();

private:
    struct Row {
        std::string id, name, type;
        bool operator==(const Row&) const = default;
    };

    void noteBoxTexts();
    std::vector<Row> checkedTable();
    void checkRefusals(const std::vector<Row>& now);
    void checkList();
    void checkPasswords();

    Registry& registry_;
    const FuzzAppFolder& folder_;
    Trace& trace_;
    std::string bytes_;
    std::vector<Row> rows_;
    std::set<std::string> typedPasswords_;
    std::set<std::string> names_;  // every text the name box held: stored as typed
    bool passwordsChecked_ = true;
};

}  // namespace ykt::fuzz
