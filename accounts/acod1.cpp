/*
 * Runs the account screen: the constructor ties control events to private methods, and the load
 * step opens the store and fills the list. Browsing and editing are two modes; lockFields switches
 * what is enabled and showEditorButtons what is visible, so a change of mode calls both. Adding or
 * editing opens the editor, then save checks the boxes, writes to the store and only afterwards
 * changes the list, so a refused write leaves the list as it was. The selected row, editMode_ and
 * newUserId_ carry the state from one click to the next.
 */
#include "acod1.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "password.h"
#include "failure.h"
#include "registry.h"
#include "sqlite_user_store.h"

namespace ykt {

namespace {

// A list row's sub-items, counted from 0 here: sub-item 1 is the hidden
// password column (always empty), 2 the user type, 3 the id's decimal text.
constexpr std::size_t kTypeItem = 1;
constexpr std::size_t kIdItem = 2;

// The banner text of the main menu when "KesTRA" reaches it through the top OK button.
constexpr const char* kKestraBanner = "مرحبا بكم";

constexpr const char* kBlankTitle = "حقول فارغة";
constexpr const char* kNameTakenTitle = "اسم موجود";
constexpr const char* kDeleteRefusedTitle = "حذف ممنوع";

// The id of a listed account, when its text is a whole number.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12" gives 12, while "12a" stops at the letter and
    // gives nothing. Empty text, a leading space and a value beyond 64 bits give nothing too.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

class Acod1 : public Screen {
public:
    Acod1(Registry& r, std::unique_ptr<UserStore> store) : Screen(r, "acod1"), store_(std::move(store)) {
        // A database that cannot be opened or read throws out of the load
        // step: the core reports it and ends the program before the window shows.
        onScreen(Event::Load, [this] {
            // The connection comes first, because loadUsers reads through it and the store throws
            // while it is not open.
            store_->ConnectToDB();
            lockFields(true);
            loadUsers();
            ctl("cmdSave").setVisible(false);
            ctl("cmdCancel").setVisible(false);
        });
        on("Picture2", Event::Click, [this] { ctl("Picture2").setVisible(false); });
        on("ARButton1", Event::ButtonClick, [this] { nameBox().setText("ORVEK"); });
        on("ARButton3", Event::ButtonClick, [this] { nameBox().setText("KesTRA"); });
        on("ARButton4", Event::ButtonClick, [this] { nameBox().setText("BoYKT"); });
        on("lvUsers", Event::ItemClick, Handler([this](EventArgs& a) { rowClick(a.item); }));

        on("lvUsers", Event::MouseMove, [this] { listSwap(); });
        // This handler and the next swap two buttons by name: with "KesTRA" in the box, hovering
        // Command1 puts Command3 forward, and with another name hovering Command3 brings Command1
        // back.
        on("Command1", Event::ButtonHover, [this] {
            if (name() != "KesTRA") return;
            ctl("Command3").setVisible(true);
            ctl("Command1").setVisible(false);
        });
        on("Command3", Event::ButtonHover, [this] {
            if (name() == "KesTRA") return;
            ctl("Command3").setVisible(false);
            ctl("Command1").setVisible(true);
        });
        on("Command1", Event::ButtonClick, [this] { openMenuWithName(); });
        on("Command3", Event::ButtonClick, [this] { show("aidisraa"); });
        on("Command4", Event::ButtonClick, [this] { show("BOYKT"); });
        on("ARButton2", Event::ButtonClick, [this] {
            show("aindex");
            ctl("aindex", "Image2").setPicture(ctl("aindex", "Image6").picture());
        });

        on("cmdAdd", Event::ButtonClick, [this] { add(); });
        on("cmdEdit", Event::ButtonClick, [this] { edit(); });
        on("cmdDelete", Event::ButtonClick, [this] { remove(); });
        on("cmdSave", Event::ButtonClick, [this] { save(); });
        on("cmdCancel", Event::ButtonClick, [this] { cancel(); });

        on("cmdEdit", Event::ButtonHover, [this] {
            if (name() != "BoYKT") return;
            ctl("cmdEdit").setVisible(false);
            ctl("cmdDelete").setVisible(false);
        });
        on("cmdDelete", Event::ButtonHover, [this] {
            if (name() == "KesTRA") ctl("cmdDelete").setVisible(false);
        });
        // These mouse handlers look at the name and not at the mode. During editing they can make
        // a browsing button visible again, but lockFields has disabled it.
        on("fmeUser", Event::MouseMove, [this] { ctl("cmdEdit").setVisible(name() != "ORVEK"); });
        onScreen(Event::MouseMove, [this] {
            ctl("cmdEdit").setVisible(name() != "ORVEK");
            ctl("cmdDelete").setVisible(true);
        });
        // The match is exact, so it fires when the text is those five characters and no longer.
        // Within this class only showEditorButtons(false) makes the button visible again.
        on("txtUsername", Event::Change, [this] {
            if (name() == "KesTR") ctl("cmdSave").setVisible(false);
        });
    }

private:
    Control& nameBox() { return ctl("txtUsername"); }
    // The reference follows the live text of the box; save and openMenuWithName copy it because
    // they need the value as it was at the click.
    const std::string& name() { return nameBox().text(); }
    Control& list() { return ctl("lvUsers"); }

    // Meant to run once per screen: it adds columns and rows without clearing the list, so a
    // second call would double them. The user name column takes the full width and the others have
    // width 0, which keeps their data in the row but out of sight.
    void loadUsers() {
        Control& users = list();
        users.addColumn("Nom", users.rect().width);
        users.addColumn("Password", 0);
        users.addColumn("User Type", 0);
        users.addColumn("User ID", 0);
        // The list has the report view only: one line per row with its columns.
        const std::vector<UserRecord> records = store_->ReadUserRecords();
        if (records.empty()) registry().boxes().show("Il n'existe aucain utilisateur", BoxStyle::OkOnly, "");
        for (const UserRecord& record : records) {
            const int row = users.addRow(record.username);
            users.setRow(row, {record.username, {"", record.userType, record.userId}});
        }
        // Selecting a row in code raises no click event, so the editor is filled by a direct call.
        if (!users.rows().empty()) {
            users.setSelectedRow(0);
            rowClick(0);
        }
    }

    // Fills the editor from a row; the password boxes get the placeholder,
    // never a stored value.
    void rowClick(int row) {
        // The row lookup is range-checked and throws for -1, so cancel tests for a selection
        // before it calls this.
        const ListRow account = list().row(row);
        nameBox().setText(account.text);
        ctl("txtPassword").setText(std::string(kPasswordPlaceholder));
        ctl("txtConfirmPW").setText(std::string(kPasswordPlaceholder));
        // A type other than exactly "Orvek", an empty one included, selects optUser. Turning one
        // option on makes the control clear the others.
        ctl(account.subItems[kTypeItem] == "Orvek" ? "optORVEK" : "optUser").setValue(true);
    }

    // "BoYKT" leaves Command4 as the one visible button of the three; another name shows Command1
    // and Command3 together, and their hover handlers then choose between them.
    void listSwap() {
        if (name() == "BoYKT") {
            ctl("Command4").setVisible(true);
            ctl("Command3").setVisible(false);
            ctl("Command1").setVisible(false);
            ctl("cmdEdit").setVisible(false);
        } else {
            ctl("Command4").setVisible(false);
            ctl("Command3").setVisible(true);
            ctl("Command1").setVisible(true);
        }
    }

    void openMenuWithName() {
        // Copied before the other screen opens, so nothing that runs during show can alter the
        // choice. "ORVEK" becomes the caption of Image2x and hides Image2; "KesTRA" sets the
        // banner and leaves Image2 alone.
        const std::string chosen = name();
        show("aindex");
        if (chosen != "KesTRA") {
            ctl("aindex", "Image2x").setCaption(chosen);
            ctl("aindex", "Image2").setVisible(false);
        } else {
            ctl("aindex", "Image2x").setCaption(kKestraBanner);
        }
    }

    // True means browsing: the list and its buttons are enabled and the editor is disabled; false
    // is the exact reverse. Disabling the list during editing keeps the selected row fixed until
    // save uses it.
    void lockFields(bool locked) {
        for (const char* browsing : {"lvUsers", "cmdAdd", "cmdEdit", "cmdDelete"}) ctl(browsing).setEnabled(locked);
        for (const char* editing :
             {"txtUsername", "txtPassword", "txtConfirmPW", "optUser", "optORVEK", "cmdSave", "cmdCancel"})
            ctl(editing).setEnabled(!locked);
    }

    // Writes the type alone, from the option buttons; the name and the id are left to the caller.
    void fillListItem(int row) {
        ListRow account = list().row(row);
        account.subItems[kTypeItem] = userType();
        list().setRow(row, account);
    }

    std::string userType() { return ctl("optORVEK").value() ? "Orvek" : "User"; }

    void showEditorButtons(bool browsing) {
        ctl("cmdAdd").setVisible(browsing);
        ctl("cmdEdit").setVisible(browsing);
        ctl("cmdDelete").setVisible(browsing);
        ctl("cmdSave").setVisible(!browsing);
        ctl("cmdCancel").setVisible(!browsing);
    }

    // The id of the selected row, when it has one that is a whole number.
    std::optional<std::int64_t> selectedId() {
        // The test for no selection must come before the row lookup, which throws on a negative
        // index.
        const int row = list().selectedRow();
        return row < 0 ? std::nullopt : wholeNumber(list().row(row).subItems[kIdItem]);
    }

    // A row without an id (Null in the table) is listed but cannot be changed.
    void noIdMessage(const std::string& doing, const char* title) {
        registry().boxes().show("Ce compte n'a pas d'identifiant: on ne peut pas le " + doing + ".", BoxStyle::Warning,
                                title);
    }

    // Runs a call of the user store. When the database refuses it the visitor
    // is told, and the caller leaves the list and the mode as they were.
    bool done(const std::function<void()>& call) {
        // Only database errors are caught here; another exception passes through to the caller. A
        // call hands back its result through a captured variable, as add does with next.
        try {
            call();
            return true;
        } catch (const UserDatabaseError& error) {
            registry().boxes().show(failureText(error), BoxStyle::Error, "");
            return false;
        }
    }

    void add() {
        std::int64_t next = 0;
        // The id is fetched before the screen changes, so a failure leaves the user in browsing
        // mode. Nothing is written until save, and cancel simply drops the id.
        if (!done([&] { next = store_->NextUserId(); })) return;
        lockFields(false);
        nameBox().setText("");
        ctl("txtPassword").setText("");
        ctl("txtConfirmPW").setText("");
        ctl("optUser").setValue(true);
        editMode_ = "ADD";
        newUserId_ = std::to_string(next);
        showEditorButtons(false);
    }

    void edit() {
        // The selection is tested first because the checks after it read the row. The mode changes
        // only when all of them have passed.
        if (list().selectedRow() < 0) {
            registry().boxes().show("Aucun utilisateur à modifier.", BoxStyle::Warning, "Edit");
            return;
        }
        if (list().row(list().selectedRow()).text == "Orvek") {
            registry().boxes().show("On ne peut pas modifier: Orvek.", BoxStyle::Error, "Operation Restricted");
            return;
        }
        if (!selectedId()) {
            noIdMessage("modifier", "Edit");
            return;
        }
        showEditorButtons(false);
        lockFields(false);
        // save compares with "ADD" alone, so this value leads to the update branch.
        editMode_ = "EDIT";
    }

    void remove() {
        const int row = list().selectedRow();
        const std::string listed = row >= 0 ? list().row(row).text : std::string();
        if (row >= 0 && listed == "ORVEK") {
            registry().boxes().show("On ne peut pas supprimer: Orvek.", BoxStyle::Error, kDeleteRefusedTitle);
            ctl("cmdEdit").setVisible(false);
            return;
        }
        // A row with an empty name is treated like no selection and is not deleted.
        if (row < 0 || listed.empty()) {
            registry().boxes().show("Aucun utilisateur à supprimer.", BoxStyle::Warning, "Delete");
            return;
        }
        const std::optional<std::int64_t> id = selectedId();
        if (!id) {
            noIdMessage("supprimer", "Delete");
            return;
        }
        if (registry().boxes().show("Are you sure that you want to delete User '" + listed + "'?",
                                    BoxStyle::YesNoQuestion, "Confirm Delete") != BoxAnswer::Yes)
            return;
        if (!done([&] { store_->DeleteUserRecord(*id); })) return;
        // The list follows the database, not the other way round. Removing the selected row also
        // clears the selection, so the name and password boxes are emptied with it.
        list().removeRow(row);
        nameBox().setText("");
        ctl("txtPassword").setText("");
    }

    void save() {
        const std::string username = name();
        const std::string password = ctl("txtPassword").text();
        const std::string confirmation = ctl("txtConfirmPW").text();
        // Each failed check returns with the editor still open, so the user can correct the input
        // and save again.
        if (password.empty() || username.empty()) {
            registry().boxes().show("Username and Password field should not be blank.", BoxStyle::OkOnly, kBlankTitle);
            return;
        }
        if (username == "Orvek") {
            registry().boxes().show("Ce nom existe déja.", BoxStyle::OkOnly, kNameTakenTitle);
            return;
        }
        // An untouched edit passes, since both boxes hold the same placeholder. Changing just one
        // of them fails here.
        if (password != confirmation) {
            registry().boxes().show("Confirmed password doesnot match with the password you have entered.",
                                    BoxStyle::OkOnly, "Password mis-match");
            ctl("txtPassword").setText("");
            ctl("txtConfirmPW").setText("");
            ctl("txtPassword").setFocus();
            return;
        }
        const std::string type = userType();
        if (editMode_ == "ADD") {
            // Dereferenced without a test because add sets newUserId_ from a number together with
            // the "ADD" mode.
            const std::int64_t id = *wholeNumber(newUserId_);
            if (!done([&] { store_->AddUserRecord(id, username, password, type); })) return;
            const int row = list().addRow(username);
            fillListItem(row);
            // Read again after fillListItem; a copy taken earlier would overwrite the type just
            // stored.
            ListRow account = list().row(row);
            account.subItems[kIdItem] = newUserId_;
            list().setRow(row, account);
            list().ensureVisible(row);
            list().setSelectedRow(row);
            lockFields(true);
        } else {
            // Edit opened editing only on a row with an id, and the list is locked since.
            const int row = list().selectedRow();
            const std::optional<std::int64_t> id = selectedId();
            if (!id) return;
            // With both boxes still on the placeholder, passwordForUpdate gives no value and the
            // store keeps the old hash; otherwise the typed text is hashed anew.
            if (!done(
                    [&] { store_->UpdateUserRecord(*id, username, passwordForUpdate(password, confirmation), type); }))
                return;
            // The name goes back into the row before fillListItem reads it again to set the type.
            // The id item stays, as the update keeps the same id.
            ListRow account = list().row(row);
            account.text = username;
            list().setRow(row, account);
            fillListItem(row);
            lockFields(true);
        }
        // Reached only after the store has accepted the write, for both branches.
        showEditorButtons(true);
    }

    void cancel() {
        lockFields(true);
        editMode_.clear();
        // Puts the listed values back over what was typed. Adding does not move the selection, so
        // cancelling an add returns to the account selected before it.
        if (list().selectedRow() >= 0) rowClick(list().selectedRow());
        showEditorButtons(true);
    }

    std::unique_ptr<UserStore> store_;
    // "ADD" or "EDIT" once an editor has been opened; empty before that and after cancel.
    std::string editMode_;
    // Decimal text of the id for the account being added; meaningful in "ADD" mode.
    std::string newUserId_;
};

}  // namespace

std::unique_ptr<Screen> newAcod1Over(Registry& registry, std::unique_ptr<UserStore> store) {
    return std::make_unique<Acod1>(registry, std::move(store));
}

std::unique_ptr<Screen> newAcod1(Registry& registry) {
    // Building the store only works out the path; the file is opened later, in the load step.
    return newAcod1Over(registry, std::make_unique<SqliteUserStore>(registry.appFolder()));
}

}  // namespace ykt
