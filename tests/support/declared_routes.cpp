#include "support/declared_routes.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/folders.h"

namespace morvask::test {
namespace {

/// The header without its comments, string and character literals and preprocessor lines, as words and single
/// punctuation marks ("::" kept whole).
std::vector<std::string> tokens(std::string_view text) {
    std::vector<std::string> out;
    bool isLineStart = true;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto next = [&](std::size_t ahead) { return at + ahead < text.size() ? text[at + ahead] : '\0'; };
        if (c == '\n') {
            isLineStart = true;
            ++at;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == '#' && isLineStart) {
            // A directive runs to the end of its line, and on past each line that ends in a backslash.
            while (at < text.size() && !(text[at] == '\n' && text[at - 1] != '\\')) ++at;
        } else if (c == '/' && next(1) == '/') {
            while (at < text.size() && text[at] != '\n') ++at;
        } else if (c == '/' && next(1) == '*') {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '"' || c == '\'') {
            for (++at; at < text.size() && text[at] != c; ++at)
                if (text[at] == '\\') ++at;
            ++at;
            isLineStart = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = at;
            while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
            out.emplace_back(text.substr(start, at - start));
            isLineStart = false;
        } else if (c == ':' && next(1) == ':') {
            out.emplace_back("::");
            at += 2;
            isLineStart = false;
        } else {
            out.emplace_back(1, c);
            ++at;
            isLineStart = false;
        }
    }
    return out;
}

bool isWord(const std::string& token) {
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

/// What an opening brace opens.
struct Scope {
    enum Kind { Namespace, Type, Other } kind;
    /// A namespace named `routes`: what is declared right in it is a route.
    bool isRoutes = false;
};

}  // namespace

std::set<std::string> routesDeclaredIn(std::string_view header) {
    const std::vector<std::string> words = tokens(header);
    std::set<std::string> names;
    std::vector<Scope> scopes;
    // What the next opening brace opens, when the words before it said.
    std::optional<Scope> pending;
    const auto atRoutesScope = [&] {
        return !scopes.empty() && scopes.back().kind == Scope::Namespace && scopes.back().isRoutes;
    };
    const auto skipBalanced = [&](std::size_t at, const char* open, const char* close) {
        int depth = 0;
        for (; at < words.size(); ++at) {
            if (words[at] == open) ++depth;
            if (words[at] == close && --depth == 0) return at + 1;
        }
        return at;
    };
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (word == "namespace") {
            // `namespace a::b {`, `namespace {` or an alias `namespace a = b;`.
            std::string last;
            std::size_t end = at + 1;
            for (; end < words.size() && (isWord(words[end]) || words[end] == "::"); ++end)
                if (words[end] != "::" && words[end] != "inline") last = words[end];
            if (end < words.size() && words[end] == "{") pending = Scope{Scope::Namespace, last == "routes"};
            at = end - 1;
        } else if (word == "{") {
            scopes.push_back(pending.value_or(Scope{Scope::Other}));
            pending.reset();
        } else if (word == "}") {
            if (!scopes.empty()) scopes.pop_back();
        } else if (word == ";") {
            pending.reset();
        } else if ((word == "struct" || word == "class" || word == "union") &&
                   !(at > 0 && (words[at - 1] == "enum" || words[at - 1] == "friend"))) {
            std::size_t after = at + 1;
            // Attributes and alignment may come before the name, and an export macro's word.
            std::vector<std::string> named;
            while (after < words.size()) {
                if (after + 1 < words.size() && words[after] == "[" && words[after + 1] == "[") {
                    after = skipBalanced(after, "[", "]");
                } else if (words[after] == "alignas") {
                    after = skipBalanced(after + 1, "(", ")");
                } else if (isWord(words[after])) {
                    named.push_back(words[after++]);
                } else {
                    break;
                }
            }
            if (!named.empty() && named.back() == "final" && named.size() > 1) named.pop_back();
            if (named.empty() || after >= words.size()) continue;
            const std::string& then = words[after];
            const bool isDefinition = then == "{" || then == ":";
            // Else a type named in passing: a template's parameter, a variable's type.
            if (!isDefinition && !(then == ";" && named.size() == 1)) continue;
            if (atRoutesScope()) names.insert(named.back());
            if (isDefinition) pending = Scope{Scope::Type};
            at = after - 1;
        } else if (word == "using" && at + 2 < words.size() && isWord(words[at + 1]) && words[at + 2] == "=") {
            if (atRoutesScope()) names.insert(words[at + 1]);
        } else if (word == "typedef") {
            // `typedef Other Name;`; a typedef that defines a type in braces is read as that type's definition.
            std::size_t end = at + 1;
            while (end < words.size() && words[end] != ";" && words[end] != "{") ++end;
            if (end < words.size() && words[end] == ";" && isWord(words[end - 1]) && atRoutesScope())
                names.insert(words[end - 1]);
        }
    }
    return names;
}

std::set<std::string> routesInHeaders() {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "src/screens/common/routes")) {
        names.merge(routesDeclaredIn(readWholeFile(file.path())));
    }
    return names;
}

}  // namespace morvask::test
