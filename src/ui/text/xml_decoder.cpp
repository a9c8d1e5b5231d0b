#include "ui/text/xml_decoder.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/string_utils.h"
#include "ui/text/markup_words.h"

namespace morvask {
namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kSpaces = " \t\n\r\v\f";
constexpr std::string_view kQuotes = "'\"|";
/// These bound the stack and the time that a hostile text can claim.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxTagLength = 1024;
constexpr size_t kMaxTagsInsideATag = 16;

void skip(std::string_view& text, size_t count) {
    text.remove_prefix(std::min(count, text.size()));
}

std::string unquote(std::string_view written) {
    std::string value = trim(written);
    if (!value.empty() && kQuotes.find(value.front()) != kNowhere) value.erase(0, 1);
    if (!value.empty() && kQuotes.find(value.back()) != kNowhere) value.pop_back();
    return value;
}

/// Takes the value that `head` begins with, and the character that ends it.
std::string takeValue(std::string_view& head) {
    const bool quoted = head.front() == '\'' || head.front() == '"';
    const size_t end = std::min(quoted ? head.find(head.front(), 1) : head.find_first_of(kSpaces), head.size());
    const std::string value = unquote(head.substr(0, end + 1));
    skip(head, end + 1);
    return value;
}

MarkupElement parseHead(std::string_view head) {
    MarkupElement element;
    element.name = head.substr(0, head.find_first_of(kSpaces));
    skip(head, element.name.size());
    for (size_t equals = head.find('='); equals != kNowhere; equals = head.find('=')) {
        const std::string key = trim(head.substr(0, equals));
        skip(head, head.find_first_not_of(kSpaces, equals + 1));
        if (!head.empty()) element.attributes[key] = takeValue(head);
    }
    return element;
}

/// The elements from the root to the innermost open one. Only the last gains children, so the pointers stay valid.
using OpenElements = std::vector<MarkupElement*>;

void addText(OpenElements& open, std::string_view text) {
    if (!text.empty()) open.back()->children.emplace_back(std::string{text});
}

void addTag(OpenElements& open, std::string_view tag) {
    if (tag.size() > kMaxTagLength) return;
    auto& siblings = open.back()->children;
    if (tag.ends_with('/')) {
        siblings.emplace_back(parseHead(tag.substr(0, tag.size() - 1)));
    } else if (tag.starts_with('/')) {
        if (open.size() > 1 && tag.substr(1) == open.back()->name) open.pop_back();
    } else if (open.size() < kMaxDepth) {
        open.push_back(&std::get<MarkupElement>(siblings.emplace_back(parseHead(tag))));
    }
}

void appendWords(std::string& words, const MarkupElement& element) {
    if (element.name == "br") words += '\n';
    if (element.name == "br" || element.name == "img" || element.name == "mov") return;
    for (const MarkupChild& child : element.children) {
        if (const auto* text = std::get_if<std::string>(&child)) {
            words += XMLDecoder::unescape(*text);
        } else {
            appendWords(words, std::get<MarkupElement>(child));
        }
    }
}

}  // namespace

const std::string* MarkupElement::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : &found->second;
}

MarkupElement XMLDecoder::decode(std::string_view text) {
    MarkupElement root;
    OpenElements open{&root};
    size_t scanned = 0;
    size_t inside = 0;
    for (size_t start = text.find('<'); start != kNowhere; start = text.find('<', start + 1)) {
        // A "<" inside a tag starts a second tag that ends at the same ">"; past a few, the others are left as part
        // of the tag, since each would parse the rest of it again.
        if (start >= scanned) {
            const size_t end = text.find('>', start);
            if (end == kNowhere) break;
            addText(open, text.substr(scanned, start - scanned));
            scanned = end + 1;
            inside = 0;
        } else if (++inside > kMaxTagsInsideATag) {
            continue;
        }
        addTag(open, text.substr(start + 1, scanned - start - 2));
    }
    addText(open, text.substr(scanned));
    return root;
}

std::string XMLDecoder::wordsOf(std::string_view text) {
    std::string words;
    appendWords(words, decode(text));
    return words;
}

}  // namespace morvask
