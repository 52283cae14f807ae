/*
 * Works out from source text alone which control names reach ctl(), by patterns and bracket
 * counting instead of parsing. Reader first blanks the comments of every source and lists its
 * functions, then settles which screens each source speaks for; read() then walks the ctl() calls.
 * resolve() follows an argument back through ?: branches, loops, tables and callers until it
 * arrives at quoted texts. Places are offsets into the blanked text, so that text must not change
 * once its functions are listed. A call that cannot be followed to the end is reported as unknown.
 */
#include "control_uses.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>

namespace ykt::test {

namespace {

struct Source {
    std::string file;
    std::string text;     // comments blanked out, line breaks kept
    // Empty when the file passes several different kinds or none can be found; a one-argument
    // ctl() is then unknown.
    std::vector<std::string> ownKinds;  // the screens its one-argument ctl() calls name
};

// A definition with a body. params keeps an entry for a parameter whose name was not recognised,
// so that an index here is also the index of the argument in a call.
struct Function {
    std::string name;
    std::vector<std::string> params;  // the parameter names
    // The first letter of the name, the opening brace and its closing brace. A place is in the
    // body when it lies strictly between the two braces.
    std::size_t nameAt = 0, bodyBegin = 0, bodyEnd = 0;
};

// A piece of text and the offset of its first character. The resolving methods need that offset to
// count from the start of the source, because they compare it with function bodies and search for
// loops before it.
struct Arg {
    std::string text;
    std::size_t at;
};

// Comments become blanks so that nothing in them counts; texts stay.
std::string blankComments(const std::string& s) {
    // Characters are overwritten and never removed, so an offset or a line number found in the
    // copy holds for the input too.
    std::string out = s;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Quoted texts are stepped over first, so that "a//b" is not cut. A backslash skips the
        // character after it, which keeps an escaped quote from ending the text.
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            // Without a closing mark find() gives npos, min() makes it size - 2, and everything to
            // the end is blanked. The size is at least 2 here because the opening mark matched.
            const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // i is already past the comment; the loop's own ++i brings it back there, so a quote
            // right after the comment is still seen.
            --i;
        }
    }
    return out;
}

// The place of the bracket that closes the one at `open`, texts skipped.
std::optional<std::size_t> closing(const std::string& t, std::size_t open) {
    // Only the bracket kind found at open is counted. In (a, (b)) the depth goes 1, 2, 1, 0 and
    // the last bracket is the answer.
    const char o = t[open], c = o == '(' ? ')' : o == '{' ? '}' : ']';
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i] == '"' || t[i] == '\'') {
            const char quote = t[i];
            for (++i; i < t.size() && t[i] != quote; ++i)
                if (t[i] == '\\') ++i;
        } else if (t[i] == o) {
            ++depth;
        } else if (t[i] == c && --depth == 0) {
            return i;
        }
    }
    return std::nullopt;
}

// Cuts out [begin, end) without the blanks at either side and moves the place along: "a,  b " with
// 2 and 6 gives b at 4.
Arg trimmed(const std::string& t, std::size_t begin, std::size_t end) {
    while (begin < end && std::isspace(static_cast<unsigned char>(t[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(t[end - 1]))) --end;
    return {t.substr(begin, end - begin), begin};
}

// A piece of an argument, placed in the source.
Arg part(const Arg& arg, std::size_t begin, std::size_t end) {
    // begin and end count from the start of arg.text, so the place that comes back does too until
    // arg.at is added.
    Arg p = trimmed(arg.text, begin, end);
    p.at += arg.at;
    return p;
}

// The arguments between the brackets at `open` and `close`, split at the
// commas that lie outside inner brackets and texts.
std::vector<Arg> argsBetween(const std::string& t, std::size_t open, std::size_t close) {
    std::vector<Arg> out;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (t[i] == '(' || t[i] == '{' || t[i] == '[') {
            // Jumps over an inner call or list, so (a, {b, c}) has two arguments. An inner bracket
            // that never closes ends the scan.
            i = closing(t, i).value_or(close);
        } else if (t[i] == '"' || t[i] == '\'') {
            const char quote = t[i];
            for (++i; i < close && t[i] != quote; ++i)
                if (t[i] == '\\') ++i;
        } else if (t[i] == ',') {
            out.push_back(trimmed(t, start, i));
            start = i + 1;
        }
    }
    // No comma follows the last argument, so it is added here. Empty brackets give no argument at
    // all, while (a,) gives a and an empty one.
    Arg last = trimmed(t, start, close);
    if (!last.text.empty() || !out.empty()) out.push_back(last);
    return out;
}

// The content of an argument that is one quoted text and nothing else. A text with a backslash in
// it, or two texts side by side, give nullopt.
std::optional<std::string> literal(const std::string& arg) {
    static const std::regex text(R"re(^"([^"\\]*)"$)re");
    std::smatch m;
    if (!std::regex_match(arg, m, text)) return std::nullopt;
    return m[1].str();
}

// Also decides which texts of a table count as control names: Timer1 does, a text with a space or
// a dot does not.
bool isIdentifier(const std::string& s) {
    static const std::regex identifier(R"(^[A-Za-z_]\w*$)");
    return std::regex_match(s, identifier);
}

// Takes the last word for the name: const char* name gives name. A parameter that ends in another
// character gives an empty string, which matches no identifier.
std::string lastIdentifier(const std::string& param) {
    static const std::regex name(R"((\w+)\s*$)");
    std::smatch m;
    return std::regex_search(param, m, name) ? m[1].str() : std::string();
}

std::size_t skipSpace(const std::string& t, std::size_t i) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    return i;
}

// Function definitions: a name, its parameters and a body in braces.
std::vector<Function> functionsOf(const std::string& t) {
    // These words can also be followed by brackets and a brace, and would pass for definitions.
    static const std::set<std::string> kKeywords = {"if", "for", "while", "switch", "catch", "return"};
    static const std::regex call(R"(\b([A-Za-z_]\w*)\s*\()");
    std::vector<Function> out;
    for (auto m = std::sregex_iterator(t.begin(), t.end(), call); m != std::sregex_iterator(); ++m) {
        if (kKeywords.count((*m)[1].str())) continue;
        const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0) - 1);
        const auto close = closing(t, open);
        if (!close) continue;
        std::size_t next = skipSpace(t, *close + 1);
        for (const char* word : {"const", "override"})
            if (t.compare(next, std::string(word).size(), word) == 0) next = skipSpace(t, next + std::string(word).size());
        // Only const and override, in this order, may stand before the brace. A plain call has no
        // brace after it and is dropped here.
        if (next >= t.size() || t[next] != '{') continue;
        const auto bodyEnd = closing(t, next);
        if (!bodyEnd) continue;
        Function f{(*m)[1].str(), {}, static_cast<std::size_t>(m->position(1)), next, *bodyEnd};
        for (const Arg& p : argsBetween(t, open, *close)) f.params.push_back(lastIdentifier(p.text));
        out.push_back(std::move(f));
    }
    return out;
}

// The kind a screen class passes to its base (`: Screen(r, "aindex")`).
std::set<std::string> baseKindsOf(const std::string& t) {
    // The kind must be a quoted text. A shared class that passes its parameter on, as in :
    // Screen(r, kind), leaves the set empty, and the constructor of Reader then turns to
    // sharedKinds().
    static const std::regex base(R"re([:,]\s*[A-Z]\w*\(\s*\w+\s*,\s*"([^"]+)"\s*\)\s*[,{])re");
    std::set<std::string> kinds;
    for (auto m = std::sregex_iterator(t.begin(), t.end(), base); m != std::sregex_iterator(); ++m) kinds.insert((*m)[1]);
    return kinds;
}

// A class that several screen kinds share, defined out of its class body
// (`Shared::Shared(Registry& r, std::string kind)`), is made with a kind
// elsewhere (`std::make_unique<Shared>(r, "one")`, `: Shared(r, "one")`).
std::vector<std::string> sharedKinds(const std::string& t, const std::vector<Source>& all) {
    static const std::regex constructor(R"(\b(\w+)::\1\s*\()");
    std::set<std::string> kinds;
    for (auto c = std::sregex_iterator(t.begin(), t.end(), constructor); c != std::sregex_iterator(); ++c) {
        // The quoted second argument keeps the constructor's own definition from matching; the
        // optional > lets make_unique<Shared>(r, "one") match.
        const std::regex made("\\b" + (*c)[1].str() + "\\s*>?\\s*\\(\\s*\\w+\\s*,\\s*\"([^\"]+)\"\\s*\\)");
        for (const Source& other : all)
            for (auto m = std::sregex_iterator(other.text.begin(), other.text.end(), made); m != std::sregex_iterator(); ++m)
                kinds.insert((*m)[1]);
    }
    return {kinds.begin(), kinds.end()};
}

struct Name {
    std::string text;
    std::string where;
};

// What the callers of a function hand over for one of its parameters.
enum class Given { Name, List, Table };

// Holds the prepared sources and traces names through them. The constructor does all the
// preparation and the methods after it change neither list.
class Reader {
public:
    explicit Reader(const std::map<std::string, std::string>& sources) {
        for (const auto& [file, text] : sources) {
            Source s{file, blankComments(text), {}};
            functions_.push_back(functionsOf(s.text));
            sources_.push_back(std::move(s));
        }
        // A second pass, because sharedKinds() looks through all sources, including those that
        // come later in the map.
        for (Source& s : sources_) {
            const std::set<std::string> own = baseKindsOf(s.text);
            if (own.size() == 1) s.ownKinds = {*own.begin()};
            if (own.empty()) s.ownKinds = sharedKinds(s.text, sources_);
        }
    }

    ControlUses read() {
        static const std::regex call(R"(\bctl\s*\()");
        ControlUses out;
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            const std::string& t = sources_[i].text;
            for (auto m = std::sregex_iterator(t.begin(), t.end(), call); m != std::sregex_iterator(); ++m) {
                const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0) - 1);
                const auto close = closing(t, open);
                const std::vector<Arg> args = close ? argsBetween(t, open, *close) : std::vector<Arg>{};
                std::vector<Name> names;
                std::vector<std::string> screens = sources_[i].ownKinds;
                // With two arguments the first is the screen and must be a quoted text; otherwise
                // screens becomes empty and the call is unknown.
                if (args.size() == 2) {
                    const auto screen = literal(args[0].text);
                    screens = screen ? std::vector{*screen} : std::vector<std::string>{};
                }
                // A name that the file also binds a handler to is checked with the bindings.
                if (args.size() == 1 && boundInFile(args[0].text, t)) continue;
                // The count is tested before args.back(), which needs an argument to be there.
                // Names gathered before resolve() gave up are dropped with the call.
                if (screens.empty() || args.empty() || args.size() > 2 || !resolve(args.back(), i, 0, names)) {
                    out.unknown.push_back(where(i, open) + ": " +
                                          t.substr(static_cast<std::size_t>(m->position(0)),
                                                   (close ? *close + 1 : open + 1) - static_cast<std::size_t>(m->position(0))));
                    continue;
                }
                // Two kinds and a ?: with two texts give four uses. n.where is the line of the
                // text itself, which can be in a caller's file.
                for (const std::string& screen : screens)
                    for (const Name& n : names) out.uses.push_back({n.where, screen, n.text});
            }
        }
        return out;
    }

private:
    static bool boundInFile(const std::string& name, const std::string& t) {
        // The argument is compared as it is spelled. Escaping makes the brackets and the dot of
        // kRing[n].timer plain characters of the pattern.
        const std::regex bound("\\bon\\s*\\(\\s*" + std::regex_replace(name, std::regex(R"([.\[\]()*+?^$|\\])"), R"(\$&)") + "\\s*,");
        return std::regex_search(t, bound);
    }

    std::string where(std::size_t source, std::size_t at) const {
        const std::string& t = sources_[source].text;
        // Lines count from 1, so two line breaks before the place give :3.
        return sources_[source].file + ":" + std::to_string(1 + std::count(t.begin(), t.begin() + at, '\n'));
    }

    // The texts an argument can stand for; false when it cannot be told.
    bool resolve(const Arg& arg, std::size_t source, int depth, std::vector<Name>& names) const {
        // A function that calls itself with its own parameter would lead back here without end.
        // Each step to a caller adds one to depth, and the ninth gives up.
        if (depth > 8) return false;
        // Comes before the search for ? so that a quoted text containing one is not split.
        if (auto text = literal(arg.text)) {
            names.push_back({*text, where(source, arg.at)});
            return true;
        }
        if (const std::size_t ask = arg.text.find('?'); ask != std::string::npos) {
            const std::string branches = arg.text.substr(ask + 1);
            std::size_t colon = 0;
            // Steps over ::, which belongs to a qualified name, to reach the colon between the
            // branches.
            while ((colon = branches.find(':', colon)) != std::string::npos && branches.compare(colon, 2, "::") == 0)
                colon += 2;
            if (colon == std::string::npos) return false;
            // For up ? "A" : "B", ask is 3 and colon is 5, so the pieces are [4, 9) and [10, 14).
            // Either branch can run, so both must be told. Another ?: in the second one is split
            // by the nested call.
            return resolve(part(arg, ask + 1, ask + 1 + colon), source, depth, names) &&
                   resolve(part(arg, ask + 2 + colon, arg.text.size()), source, depth, names);
        }
        if (!isIdentifier(arg.text)) return resolveFromTables(arg, source, depth, names);
        // Of the functions around this place that have such a parameter, the one whose body begins
        // last is the innermost, and its parameter hides the others.
        const Function* enclosing = nullptr;
        for (const Function& f : functions_[source])
            if (f.bodyBegin < arg.at && arg.at < f.bodyEnd && (!enclosing || f.bodyBegin > enclosing->bodyBegin))
                if (std::find(f.params.begin(), f.params.end(), arg.text) != f.params.end()) enclosing = &f;
        if (enclosing) return resolveParameter(*enclosing, source, arg.text, depth, names);
        return resolveLoopVariable(arg, source, depth, names) || resolveFromTables(arg, source, depth, names);
    }

    // A name read out of a table of names (`kRing[n].timer`, `step.next`):
    // every name-like text of the table, which must all be controls.
    bool resolveFromTables(const Arg& arg, std::size_t source, int depth, std::vector<Name>& names) const {
        // Only the first word is looked up, kRing for kRing[n].timer and step for step.next; index
        // and field play no part.
        static const std::regex root(R"(^([A-Za-z_]\w*))");
        std::smatch m;
        if (depth > 8 || !std::regex_search(arg.text, m, root)) return false;
        const std::string& t = sources_[source].text;
        const std::string name = m[1].str();
        std::set<std::string> seen;
        if (tableTexts(name, source, seen, names)) return true;
        // A loop over a table: `for (const Step& step : kSteps)`.
        const std::regex loop("for\\s*\\([^;:()]*\\b" + name + "\\s*:\\s*([A-Za-z_]\\w*)\\s*\\)");
        // Later matches replace earlier ones, which leaves the nearest loop before the name.
        std::optional<std::string> table;
        for (auto l = std::sregex_iterator(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(arg.at), loop);
             l != std::sregex_iterator(); ++l)
            table = (*l)[1].str();
        if (table) return tableTexts(*table, source, seen, names);
        // A parameter that callers give such a name.
        for (const Function& f : functions_[source])
            if (f.bodyBegin < arg.at && arg.at < f.bodyEnd &&
                std::find(f.params.begin(), f.params.end(), name) != f.params.end())
                return resolveParameter(f, source, name, depth, names, Given::Table);
        return false;
    }

    // The name-like texts of a constant table of the source, and of the
    // tables it is made of.
    bool tableTexts(const std::string& table, std::size_t source, std::set<std::string>& seen,
                    std::vector<Name>& names) const {
        // A table already visited adds nothing more. This also ends the walk when tables name each
        // other.
        if (!seen.insert(table).second) return true;
        const std::string& t = sources_[source].text;
        // A table is known by its initializer, kSteps = { or kSteps{, and the first one in the
        // source is taken.
        const std::regex start("\\b" + table + "\\s*=?\\s*\\{");
        std::smatch m;
        if (!std::regex_search(t, m, start)) return false;
        const std::size_t open = static_cast<std::size_t>(m.position(0) + m.length(0) - 1);
        const auto close = closing(t, open);
        if (!close) return false;
        static const std::regex piece(R"re("([^"\\]*)"|\b([A-Za-z_]\w*)\b)re");
        for (auto p = std::sregex_iterator(t.begin() + static_cast<std::ptrdiff_t>(open),
                                           t.begin() + static_cast<std::ptrdiff_t>(*close), piece);
             p != std::sregex_iterator(); ++p) {
            // The search began at open, so the position counts from there.
            const std::size_t at = static_cast<std::size_t>(p->position(0)) + open;
            if ((*p)[1].matched) {
                if (isIdentifier((*p)[1].str())) names.push_back({(*p)[1].str(), where(source, at)});
            } else if ((*p)[2].str() != table) {
                // The result is ignored because a word that is no table, such as a type or a
                // constant, is no failure.
                tableTexts((*p)[2].str(), source, seen, names);  // a table it is made of, if it is one
            }
        }
        return true;
    }

    // A `for (const char* v : LIST)` before the name.
    bool resolveLoopVariable(const Arg& arg, std::size_t source, int depth, std::vector<Name>& names) const {
        const std::string& t = sources_[source].text;
        const std::regex loop("for\\s*\\(\\s*const\\s+char\\s*\\*\\s*" + arg.text + "\\s*:\\s*(\\{|[A-Za-z_]\\w*)");
        std::optional<Arg> list;
        for (auto m = std::sregex_iterator(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(arg.at), loop);
             m != std::sregex_iterator(); ++m)
            list = Arg{(*m)[1].str(), static_cast<std::size_t>(m->position(1))};
        return list && resolveList(*list, source, depth, names);
    }

    // A list of names: `{"A", "B"}`, or a parameter that callers give such lists.
    bool resolveList(const Arg& list, std::size_t source, int depth, std::vector<Name>& names) const {
        const std::string& t = sources_[source].text;
        if (list.text.front() == '{') {
            // For a loop over a written-out list the text is just the brace, so the end is looked
            // up in the source.
            const auto end = closing(t, list.at);
            if (!end) return false;
            for (const Arg& item : argsBetween(t, list.at, *end))
                if (!resolve(item, source, depth + 1, names)) return false;
            return true;
        }
        for (const Function& f : functions_[source])
            if (f.bodyBegin < list.at && list.at < f.bodyEnd &&
                std::find(f.params.begin(), f.params.end(), list.text) != f.params.end())
                return resolveParameter(f, source, list.text, depth, names, Given::List);
        return false;
    }

    // Every call of the function, in every source, with the parameter's argument.
    bool resolveParameter(const Function& f, std::size_t source, const std::string& param, int depth,
                          std::vector<Name>& names, Given given = Given::Name) const {
        // For f(int n, const char* name) and the parameter name this is 1, the argument to take
        // from each call.
        const std::size_t index =
            static_cast<std::size_t>(std::find(f.params.begin(), f.params.end(), param) - f.params.begin());
        const std::regex call("\\b" + f.name + "\\s*\\(");
        bool called = false;
        for (std::size_t s = 0; s < sources_.size(); ++s) {
            const std::string& t = sources_[s].text;
            for (auto m = std::sregex_iterator(t.begin(), t.end(), call); m != std::sregex_iterator(); ++m) {
                const auto at = static_cast<std::size_t>(m->position(0));
                // The pattern finds definitions as well, and those hand nothing over.
                const bool definition = std::any_of(functions_[s].begin(), functions_[s].end(),
                                                    [&](const Function& d) { return d.nameAt == at; });
                if (definition || (s == source && at == f.nameAt)) continue;
                const std::size_t open = at + static_cast<std::size_t>(m->length(0)) - 1;
                const auto close = closing(t, open);
                if (!close) return false;
                const std::vector<Arg> args = argsBetween(t, open, *close);
                // One call that leaves the argument out, or whose argument cannot be told, makes
                // the whole answer false: a partial list would hide a name.
                if (index >= args.size()) return false;
                // The argument belongs to the caller, so it is resolved in source s, with the
                // functions and loops around it there.
                const bool found = given == Given::Name    ? resolve(args[index], s, depth + 1, names)
                                   : given == Given::List ? resolveList(args[index], s, depth + 1, names)
                                                          : resolveFromTables(args[index], s, depth + 1, names);
                if (!found) return false;
                called = true;
            }
        }
        // A function that is never called tells nothing about its parameter, even though no call
        // failed.
        return called;
    }

    // Both lists follow the order of the map, and the offsets in functions_ refer to the text at
    // the same index here.
    std::vector<Source> sources_;
    std::vector<std::vector<Function>> functions_;
};

}  // namespace

ControlUses findControlUses(const std::map<std::string, std::string>& sources) { return Reader(sources).read(); }

}  // namespace ykt::test
