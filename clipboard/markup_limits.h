// What the clipboard readers check of a text before libxml2 parses it, so that no text makes the
// parser work longer than in proportion to its length: no element has more than kMostAttributes
// attributes (table_cells.h).
//
// The text is scanned as libxml2's parser reads it: a start tag is "<" and a letter (in XML also
// "_", ":" or a byte beyond ASCII), its attributes follow its name, separated by blanks (space,
// tab, line feed, carriage return) or each after a quoted value, and a value is quoted when a
// quote follows its "=" (blanks between), so that a ">" inside it does not end the tag (in XML a
// "<" does: no XML value holds one). Comments
// ("<!--" to "-->") hold no tags; nor do, in HTML, a script's or a style's text (to its end
// tag), an end tag (to its ">") and a document type (its name, its quoted SYSTEM or PUBLIC
// literals, then to its ">"), and in XML, CDATA sections and processing instructions (a target
// after "<?", to "?>"). Whatever is no name in a tag counts as an attribute too, so the count is
// never below the parser's own. Where the scan is in doubt it reads a tag, never a literal:
// a tag of too many attributes read where the parser reads none only refuses a text no program
// writes.
#pragma once

#include <cstddef>
#include <string_view>

namespace clipboard {

enum class Markup { Html, Xml };

// The most attributes (by the rule above) any element of the text has.
std::size_t MostAttributes(std::string_view text, Markup markup);

} // namespace clipboard
