/*
 * Watches the user database and the account screen while events are fed in, and reports a broken
 * rule through the trace. The constructor takes the starting bytes and rows; afterEvent() is then
 * to be called after each event, so that the kept rows are the state just before it. It compares
 * the old table with the new one, the shown list with the table, and the file's bytes with the
 * passwords typed so far.
 */
#include "account_checks.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "fuzz_app_folder.h"
#include "password.h"
#include "registry.h"

namespace ykt::fuzz {

namespace {

// Shorter typed texts turn up by chance among the file's other bytes.
constexpr std::size_t kShortestSearchedPassword = 6;

// The checks that read boxes or the list are skipped while this screen is not loaded.
constexpr const char* kScreen = "acod1";

// A file that cannot be opened reads as an empty string and raises no error here.
std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// NULL becomes an empty string. The length is taken from SQLite, so text with a zero byte inside
// is not cut short.
std::string field(sqlite3_stmt* s, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

bool contains(const std::string& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

}  // namespace

// checkedTable() uses folder_ and trace_, so those members have to be initialised before rows_.
AccountChecks::AccountChecks(Registry& registry, const FuzzAppFolder& folder, Trace& trace)
    : registry_(registry), folder_(folder), trace_(trace), bytes_(bytesOf(folder.database())), rows_(checkedTable()) {}

void AccountChecks::afterEvent() {
    // Comes first, so that a password typed and stored within the same event is already known when
    // the bytes are searched.
    noteBoxTexts();
    std::string bytes = bytesOf(folder_.database());
    // Opening the database and checking its integrity is done only when the file has really
    // changed.
    if (bytes != bytes_) {
        bytes_ = std::move(bytes);
        std::vector<Row> now = checkedTable();
        checkRefusals(now);
        rows_ = std::move(now);
        // New bytes may hold any text typed earlier, so the whole set has to be searched again.
        passwordsChecked_ = false;
    }
    if (!passwordsChecked_) checkPasswords();
    checkList();
}

void AccountChecks::noteBoxTexts() {
    Form* form = registry_.loadedForm(kScreen);
    if (!form) return;
    names_.insert(form->find("txtUsername")->text());
    for (const char* box : {"txtPassword", "txtConfirmPW"}) {
        const std::string& text = form->find(box)->text();
        // insert() reports true only for a text not seen before, so a box left unchanged does not
        // cause another search.
        if (text.size() >= kShortestSearchedPassword && text != kPasswordPlaceholder &&
            typedPasswords_.insert(text).second)
            passwordsChecked_ = false;
    }
}

std::vector<AccountChecks::Row> AccountChecks::checkedTable() {
    // Opened for reading only, so the check cannot alter the file it watches.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(folder_.database().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually hands out a handle even when opening fails. The pointer closes it either way,
    // and the error text is read while it still exists.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) trace_.broken("the user database cannot be opened: " + std::string(sqlite3_errmsg(raw)));
    auto query = [&](const char* sql, auto&& eachRow) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql, -1, &s, nullptr) != SQLITE_OK)
            trace_.broken(std::string(sql) + ": " + sqlite3_errmsg(db.get()));
        int step;
        while ((step = sqlite3_step(s)) == SQLITE_ROW) eachRow(s);
        sqlite3_finalize(s);
        // A loop that ends with anything but SQLITE_DONE broke off midway, and its rows would
        // otherwise pass for a shorter table.
        if (step != SQLITE_DONE) trace_.broken(std::string(sql) + ": " + sqlite3_errmsg(db.get()));
    };
    query("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        // A sound database answers with the single row "ok"; other rows describe damage.
        if (field(s, 0) != "ok") trace_.broken("the user database fails its integrity check: " + field(s, 0));
    });
    // The same query as the start-up screen's, so the same order.
    std::vector<Row> rows;
    query("SELECT UserID, Username, UserType FROM (SELECT * FROM tblUsers)",
          [&](sqlite3_stmt* s) { rows.push_back({field(s, 0), field(s, 1), field(s, 2)}); });
    return rows;
}

// Rows are matched by id, so a rename does not look like a deletion. The two spellings have
// different rules: ORVEK may be changed but not deleted, Orvek may be deleted but not changed.
// Names are taken from the old rows, before the event.
void AccountChecks::checkRefusals(const std::vector<Row>& now) {
    auto withId = [&](const std::string& id) {
        return std::find_if(now.begin(), now.end(), [&](const Row& r) { return r.id == id; });
    };
    for (const Row& before : rows_) {
        const auto after = withId(before.id);
        if (before.name == "ORVEK" && after == now.end())
            trace_.broken("the account ORVEK (id " + before.id + ") was deleted");
        if (before.name == "Orvek" && after != now.end() && !(*after == before))
            trace_.broken("the account Orvek (id " + before.id + ") was changed to " + after->name + ", " +
                          after->type);
    }
}

void AccountChecks::checkList() {
    Form* form = registry_.loadedForm(kScreen);
    if (!form) return;
    const auto& listed = form->find("lvUsers")->rows();
    // With both end iterators given, lists of different length compare as unequal. The order must
    // agree as well, not only the set of rows.
    const bool same = std::equal(listed.begin(), listed.end(), rows_.begin(), rows_.end(), [](auto& l, const Row& r) {
        return l.text == r.name && l.subItems[1] == r.type && l.subItems[2] == r.id;
    });
    if (!same) {
        std::string report = "the user list does not show the table: listed";
        for (const auto& l : listed) report += " [" + l.subItems[2] + " " + l.text + " " + l.subItems[1] + "]";
        report += ", stored";
        for (const Row& r : rows_) report += " [" + r.id + " " + r.name + " " + r.type + "]";
        trace_.broken(report);
    }
}

void AccountChecks::checkPasswords() {
    // Set before the search, so the work is not repeated until a new text or new file bytes clear
    // it.
    passwordsChecked_ = true;
    for (const std::string& typed : typedPasswords_) {
        // A text also typed as a name, or already in the seeded file, is there for its own reasons.
        const bool elsewhere = contains(folder_.seedBytes(), typed) ||
                               std::any_of(names_.begin(), names_.end(), [&](auto& n) { return contains(n, typed); });
        if (!elsewhere && contains(bytes_, typed)) trace_.broken("a typed password lies in the user database as typed");
    }
}

}  // namespace ykt::fuzz
