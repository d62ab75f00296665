// What the clipboard readers check of a text before libxml2 parses it, so that no text makes the
// parser work longer than in proportion to its length: no element has more than kMostAttributes
// attributes (table_cells.h).
//
// The text is scanned as libxml2's parser reads it: a start tag is "<" and a letter (in XML also
// "_", ":" or a byte beyond ASCII), its attributes follow its name, separated by blanks (space,
// tab, line feed, carriage return) or each after a quoted value, and a value is quoted when a
// quote follows its "=" (blanks between), so that a ">" inside it does not end the tag. Comments
// ("<!--" to "-->") hold no tags; nor do an HTML script's or style's text (to its end tag) and
// XML's CDATA sections and processing instructions. Whatever is no name in a tag counts as an
// attribute too, so the count is never below the parser's own.
#pragma once

#include <cstddef>
#include <string_view>

namespace clipboard {

enum class Markup { Html, Xml };

// The most attributes (by the rule above) any element of the text has.
std::size_t MostAttributes(std::string_view text, Markup markup);

} // namespace clipboard
