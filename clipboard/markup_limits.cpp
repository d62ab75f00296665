#include "clipboard/markup_limits.h"

#include <algorithm>
#include <cctype>

namespace clipboard {

namespace {

// libxml2's blanks; a form feed is none.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool StartsTag(char c, Markup markup) {
    return IsAsciiLetter(c) ||
           (markup == Markup::Xml && (c == '_' || c == ':' || IsBeyondAscii(c)));
}

// The first character of an attribute's name, as each parser reads one.
bool StartsName(char c, Markup markup) {
    return IsAsciiLetter(c) || c == '_' || c == ':' ||
           (markup == Markup::Html ? c == '.' : IsBeyondAscii(c));
}

bool IsNameCharacter(char c, Markup markup) {
    return StartsName(c, markup) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Where `end` is found from `from` on, just after it; the text's end when it is not.
std::size_t After(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// Where the text of an HTML script or style that starts at `from` ends: at its end tag.
std::size_t AfterRawText(std::string_view text, std::size_t from, std::string_view name) {
    std::size_t at = from;
    while ((at = text.find("</", at)) != std::string_view::npos) {
        if (StartsWithNoCase(text.substr(at + 2), name)) {
            return at;
        }
        at += 2;
    }
    return text.size();
}

void SkipBlanks(std::string_view text, std::size_t &i) {
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
}

// A quoted literal at `i`, passed over to just after its closing quote (the text's end when none
// closes it); false when no quote stands there.
bool SkipLiteral(std::string_view text, std::size_t &i) {
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) {
        return false;
    }
    const std::size_t close = text.find(text[i], i + 1);
    i = close == std::string_view::npos ? text.size() : close + 1;
    return true;
}

// Where an HTML document type that starts at `at` ends, as libxml2's HTML parser reads one:
// "<!DOCTYPE", its name, a SYSTEM literal or a PUBLIC literal and a system literal, then
// anything to the next ">". Its literals may hold ">" and "<".
std::size_t AfterHtmlDocumentType(std::string_view text, std::size_t at) {
    std::size_t i = at + 9;
    SkipBlanks(text, i);
    if (i < text.size() && StartsName(text[i], Markup::Xml)) {
        while (i < text.size() && IsNameCharacter(text[i], Markup::Xml)) {
            ++i;
        }
    }
    SkipBlanks(text, i);
    const std::string_view rest = text.substr(i);
    if (StartsWithNoCase(rest, "SYSTEM")) {
        i += 6;
        SkipBlanks(text, i);
        SkipLiteral(text, i);
    } else if (StartsWithNoCase(rest, "PUBLIC")) {
        i += 6;
        SkipBlanks(text, i);
        SkipLiteral(text, i);
        SkipBlanks(text, i);
        SkipLiteral(text, i);
    }
    return After(text, i, ">");
}

struct Tag {
    std::size_t end;        // just after it
    std::size_t attributes; // what stands after its name
    std::string_view name;
};

// The start tag whose "<" is at `at`.
Tag ReadTag(std::string_view text, std::size_t at, Markup markup) {
    std::size_t i = at + 1;
    while (i < text.size() && IsNameCharacter(text[i], markup)) {
        ++i;
    }
    Tag tag{text.size(), 0, text.substr(at + 1, i - at - 1)};
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        if (text[i] == '>') {
            tag.end = i + 1;
            break;
        }
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
            tag.end = i + 2;
            break;
        }
        ++tag.attributes;
        if (!StartsName(text[i], markup)) {
            // No name: the parser passes over it to the next blank or the tag's end.
            while (i < text.size() && !IsBlank(text[i]) && text[i] != '>' &&
                   !(text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
                ++i;
            }
            continue;
        }
        while (i < text.size() && IsNameCharacter(text[i], markup)) {
            ++i;
        }
        std::size_t j = i;
        while (j < text.size() && IsBlank(text[j])) {
            ++j;
        }
        if (j == text.size() || text[j] != '=') {
            continue;
        }
        i = j + 1;
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
            // No XML value holds a "<": at one the XML parser gives up the tag and reads on
            // from there, so the scan does too.
            const char ends[] = {text[i], markup == Markup::Xml ? '<' : text[i], '\0'};
            const std::size_t close = text.find_first_of(ends, i + 1);
            if (close == std::string_view::npos) {
                i = text.size();
            } else if (text[close] == '<') {
                tag.end = close;
                break;
            } else {
                i = close + 1;
            }
        } else {
            while (i < text.size() && !IsBlank(text[i]) && text[i] != '>') {
                ++i;
            }
        }
    }
    return tag;
}

} // namespace

std::size_t MostAttributes(std::string_view text, Markup markup) {
    std::size_t most = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        const bool html = markup == Markup::Html;
        if (rest.starts_with("<!--")) {
            i = After(text, i + 4, "-->");
        } else if (html && rest.size() > 2 && rest[1] == '!' &&
                   StartsWithNoCase(rest.substr(2), "DOCTYPE")) {
            i = AfterHtmlDocumentType(text, i);
        } else if (html && rest.size() > 2 && rest[1] == '/' && StartsName(rest[2], markup)) {
            // An HTML end tag: libxml2 passes over anything in it to its ">", quotes and all.
            i = After(text, i + 2, ">");
        } else if (!html && rest.starts_with("<![CDATA[")) {
            i = After(text, i + 9, "]]>");
        } else if (!html && rest.size() > 2 && rest[1] == '?' && StartsName(rest[2], markup)) {
            // An XML processing instruction; "<?" with no target is read on as text.
            i = After(text, i + 2, "?>");
        } else if (rest.size() > 1 && StartsTag(rest[1], markup)) {
            const Tag tag = ReadTag(text, i, markup);
            most = std::max(most, tag.attributes);
            i = tag.end;
            if (html) {
                for (const std::string_view raw : {"script", "style"}) {
                    if (tag.name.size() == raw.size() && StartsWithNoCase(tag.name, raw)) {
                        i = AfterRawText(text, i, raw);
                    }
                }
            }
        } else {
            ++i;
        }
    }
    return most;
}

} // namespace clipboard
