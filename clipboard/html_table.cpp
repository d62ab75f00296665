#include "clipboard/html_table.h"

#include "clipboard/cell_numbers.h"
#include "clipboard/markup_limits.h"
#include "clipboard/xml_tree.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <new>

namespace clipboard {

namespace {

std::string_view Name(const xmlNode *node) {
    return node->type == XML_ELEMENT_NODE ? reinterpret_cast<const char *>(node->name) : "";
}

bool IsElement(const xmlNode *node, std::string_view name) { return Name(node) == name; }

// Visits the nodes under `root` in document order, without recursion: the parser nests as deep
// as its input does. enter(node) says whether to go into the node's children; leave(node) follows
// them, for every node entered.
template <typename Enter, typename Leave> void Walk(xmlNode *root, Enter enter, Leave leave) {
    xmlNode *node = root->children;
    while (node != nullptr) {
        if (enter(node) && node->children != nullptr) {
            node = node->children;
            continue;
        }
        leave(node);
        while (node->next == nullptr) {
            node = node->parent;
            if (node == root || node == nullptr) {
                return;
            }
            leave(node);
        }
        node = node->next;
    }
}

// An element hidden from the reader of the page: display:none in its style.
bool IsHidden(const xmlNode *node) {
    const std::optional<std::string> style = Attribute(node, "style");
    if (!style) {
        return false;
    }
    std::string squeezed;
    for (const char c : *style) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return squeezed.find("display:none") != std::string::npos;
}

// Elements whose text is never shown.
bool ShowsNoText(const xmlNode *node) {
    const std::string_view name = Name(node);
    return name == "script" || name == "style" || name == "template" || name == "head" ||
           name == "title" || IsHidden(node);
}

// Elements that stand on lines of their own: their start and end break the cell's text.
bool IsBlock(const xmlNode *node) {
    static constexpr std::string_view kBlocks[] = {
        "address", "article", "aside", "blockquote", "caption",  "center",     "dd",     "details",
        "dialog",  "div",     "dl",    "dt",         "fieldset", "figcaption", "figure", "footer",
        "form",    "h1",      "h2",    "h3",         "h4",       "h5",         "h6",     "header",
        "hr",      "li",      "main",  "nav",        "ol",       "p",          "pre",    "section",
        "table",   "td",      "th",    "tr",         "ul"};
    const std::string_view name = Name(node);
    return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// A cell's text as a browser shows it: blanks collapsed, line breaks where the markup puts them.
class ShownText {
  public:
    void Text(std::string_view text) {
        for (const char c : text) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                blank_ = true;
            } else {
                Flush();
                text_ += c;
            }
        }
    }

    void LineBreak() {
        ++breaks_;
        blank_ = false;
    }

    void BlockEdge() {
        breaks_ = std::max(breaks_, 1);
        blank_ = false;
    }

    // The text, no line break or blank at its ends; no-break spaces alone are an empty cell.
    std::string Take() {
        constexpr std::string_view kNoBreakSpace = "\u00A0";
        std::string_view rest = text_;
        while (rest.starts_with(kNoBreakSpace)) {
            rest.remove_prefix(kNoBreakSpace.size());
        }
        return rest.empty() ? std::string() : std::move(text_);
    }

  private:
    // What was pending before the next character: nothing at the start of the text.
    void Flush() {
        if (!text_.empty()) {
            text_.append(static_cast<std::size_t>(breaks_), '\n');
            if (breaks_ == 0 && blank_) {
                text_ += ' ';
            }
        }
        breaks_ = 0;
        blank_ = false;
    }

    std::string text_;
    int breaks_ = 0;
    bool blank_ = false;
};

std::string CellText(xmlNode *cell) {
    ShownText shown;
    Walk(
        cell,
        [&shown](xmlNode *node) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content != nullptr) {
                    shown.Text(reinterpret_cast<const char *>(node->content));
                }
                return false;
            }
            if (node->type != XML_ELEMENT_NODE || ShowsNoText(node)) {
                return false;
            }
            if (IsElement(node, "br")) {
                shown.LineBreak();
            } else if (IsBlock(node)) {
                shown.BlockEdge();
            }
            return true;
        },
        [&shown](xmlNode *node) {
            if (node->type == XML_ELEMENT_NODE && IsBlock(node) && !ShowsNoText(node)) {
                shown.BlockEdge();
            }
        });
    return shown.Take();
}

// A span attribute's count: at least 1, at most `most`; 1 when it is no number.
int Span(const xmlNode *cell, const char *name, int most) {
    const std::optional<std::string> text = Attribute(cell, name);
    if (!text) {
        return 1;
    }
    std::string_view digits = *text;
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) {
        digits.remove_prefix(1);
    }
    int count = 1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error == std::errc::result_out_of_range) {
        return most;
    }
    return error != std::errc() || count < 1 ? 1 : std::min(count, most);
}

// The language a table declares for its texts: the lang of the table or of its nearest
// enclosing element that has one, the body the last looked at.
std::optional<NumberLanguage> TableLanguage(const xmlNode *table) {
    for (const xmlNode *node = table; node != nullptr && node->type == XML_ELEMENT_NODE;
         node = node->parent) {
        if (IsElement(node, "html")) {
            break;
        }
        if (const std::optional<std::string> lang = Attribute(node, "lang")) {
            return LanguageOfTag(*lang);
        }
        if (IsElement(node, "body")) {
            break;
        }
    }
    return std::nullopt;
}

struct Cell {
    std::string text;
    bool spreadsheet = false; // it carries a spreadsheet's value attributes
};

// The cell's text with its number written in `format`.
Cell ReadCell(xmlNode *node, const std::optional<NumberLanguage> &tableLanguage,
              model::NumberFormat format) {
    Cell cell{CellText(node)};
    const std::optional<std::string> sdval = Attribute(node, "sdval");
    const std::optional<std::string> sdnum = Attribute(node, "sdnum");
    const std::optional<std::string> xNum = Attribute(node, "x:num");
    cell.spreadsheet =
        sdval || sdnum || xNum || Attribute(node, "x:str") || Attribute(node, "x:fmla");
    std::optional<std::string> value;
    if (sdval && !sdval->empty()) {
        value = ValueText(*sdval, format);
    } else if (xNum) {
        value = ValueText(xNum->empty() ? cell.text : *xNum, format);
    }
    if (value) {
        cell.text = std::move(*value);
        return cell;
    }
    std::optional<NumberLanguage> language = tableLanguage;
    if (sdnum) {
        // The id is the number before the first ";"; one that is no number names no language.
        long id = 0;
        const std::from_chars_result read =
            std::from_chars(sdnum->data(), sdnum->data() + sdnum->size(), id);
        const std::optional<NumberLanguage> ofId =
            read.ec == std::errc() ? LanguageOfId(id) : std::nullopt;
        if (ofId) {
            language = ofId;
        }
    }
    if (language) {
        cell.text = TextInLanguage(cell.text, *language, format);
    }
    return cell;
}

// The rows of a table, its cells in each, as the markup gives them.
std::vector<std::vector<xmlNode *>> MarkupRows(xmlNode *table) {
    std::vector<std::vector<xmlNode *>> rows;
    Walk(
        table,
        [&rows](xmlNode *node) {
            if (node->type != XML_ELEMENT_NODE || IsElement(node, "table") || IsHidden(node)) {
                return false;
            }
            if (!IsElement(node, "tr")) {
                return true;
            }
            std::vector<xmlNode *> &cells = rows.emplace_back();
            for (xmlNode *cell = node->children; cell != nullptr; cell = cell->next) {
                if ((IsElement(cell, "td") || IsElement(cell, "th")) && !IsHidden(cell)) {
                    cells.push_back(cell);
                }
            }
            return false;
        },
        [](xmlNode *) {});
    return rows;
}

// Lays the table's cells out as a browser does, spans spread over the cells they cover, and
// adds its rows to `into`; false when the tables so far, `count` cells, would pass kMostCells.
bool LayOut(xmlNode *table, model::NumberFormat format, TableCells &into, std::size_t &count) {
    const std::vector<std::vector<xmlNode *>> markup = MarkupRows(table);
    const std::optional<NumberLanguage> language = TableLanguage(table);

    struct Slot {
        bool taken = false;
        std::string text;
    };

    std::vector<std::vector<Slot>> slots(markup.size());
    for (std::size_t row = 0; row < markup.size(); ++row) {
        std::size_t column = 0;
        for (xmlNode *node : markup[row]) {
            while (column < slots[row].size() && slots[row][column].taken) {
                ++column;
            }
            // The most HTML allows: 1000 columns, 65534 rows, and no further than the last row.
            const auto columns = static_cast<std::size_t>(Span(node, "colspan", 1000));
            const std::size_t rows = std::min(
                static_cast<std::size_t>(Span(node, "rowspan", 65534)), markup.size() - row);
            into.mergedCells = into.mergedCells || columns > 1 || rows > 1;
            Cell cell = ReadCell(node, language, format);
            into.fromSpreadsheet = into.fromSpreadsheet || cell.spreadsheet;
            for (std::size_t i = row; i < row + rows; ++i) {
                if (slots[i].size() < column + columns) {
                    count += column + columns - slots[i].size();
                    if (count > kMostCells) {
                        return false;
                    }
                    slots[i].resize(column + columns);
                }
                for (std::size_t j = column; j < column + columns; ++j) {
                    slots[i][j].taken = true;
                }
            }
            slots[row][column].text = std::move(cell.text);
            column += columns;
        }
    }
    for (std::vector<Slot> &row : slots) {
        std::vector<std::string> &texts = into.rows.emplace_back();
        for (Slot &slot : row) {
            texts.push_back(std::move(slot.text));
        }
    }
    return true;
}

// The HTML after the header Windows puts before it: from the offset StartHTML gives, or from
// the first tag when that offset is none. On Windows, Qt's windows platform has stripped the
// header before the program sees the HTML (tests/windows/windows_clipboard_test), and this finds
// none. The reader strips it still because it takes bytes from anywhere, not only from Qt's
// windows platform: on X11 and Wayland Qt passes text/html on as the other program wrote it,
// header and all if it wrote one, and the recordings and the fuzzer give it the flavour whole.
std::string_view WithoutWindowsHeader(std::string_view html) {
    if (!html.starts_with("Version:")) {
        return html;
    }
    constexpr std::string_view kStart = "StartHTML:";
    if (const std::size_t at = html.find(kStart); at != std::string_view::npos) {
        const char *digits = html.data() + at + kStart.size();
        std::size_t offset = 0;
        const auto [end, error] = std::from_chars(digits, html.data() + html.size(), offset);
        if (error == std::errc() && offset > at && offset < html.size()) {
            return html.substr(offset);
        }
    }
    const std::size_t tag = html.find('<');
    return tag == std::string_view::npos ? std::string_view() : html.substr(tag);
}

// The length of the well-formed UTF-8 sequence at the start of `text` (Unicode's table of
// well-formed byte sequences: no overlong form, no surrogate, nothing past U+10FFFF); 0 when
// none starts there. NUL is none: the parser would take it for the end of the text.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&](std::size_t i, unsigned char low, unsigned char high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead == 0x00) {
        return 0;
    }
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range after each lead; the later ones are 80..BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!continues(1, low, high)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!continues(i, 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

// The text with each byte that starts no well-formed sequence made U+FFFD, as Qt reads such
// bytes: the parser would stop at the first of them, and the rest of the cell would be lost.
std::string AsUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            valid.append("\uFFFD");
            text.remove_prefix(1);
        } else {
            valid.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return valid;
}

struct HtmlParserFree {
    void operator()(htmlParserCtxt *parser) const { htmlFreeParserCtxt(parser); }
};

} // namespace

TableReading ReadHtmlTable(std::string_view html, model::NumberFormat format) {
    if (html.size() > kMostFlavourBytes) {
        return {std::nullopt, TableFault::TooManyBytes};
    }
    const std::string text = AsUtf8(WithoutWindowsHeader(html));
    if (text.empty()) {
        return {};
    }
    if (MostAttributes(text, Markup::Html) > kMostAttributes) {
        return {std::nullopt, TableFault::ManyAttributes};
    }
    // The text is UTF-8 whatever its meta element says: the clipboard's bytes were decoded
    // before it came here. HTML has no entities but its own, and loads nothing.
    const std::unique_ptr<htmlParserCtxt, HtmlParserFree> parser(htmlNewParserCtxt());
    if (!parser) {
        throw std::bad_alloc();
    }
    const XmlDoc doc(htmlCtxtReadMemory(
        parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
            HTML_PARSE_IGNORE_ENC));
    // A parser that stopped before the end (nested too deep, a text too long) leaves the rest
    // of the document unread: what it read is no whole table.
    if (parser->disableSAX != 0) {
        return {std::nullopt, TableFault::Cut};
    }
    xmlNode *root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) {
        return {};
    }
    std::vector<xmlNode *> tables;
    if (IsElement(root, "table")) {
        tables.push_back(root);
    }
    Walk(
        root,
        [&tables](xmlNode *node) {
            if (IsElement(node, "table")) {
                tables.push_back(node);
                return false;
            }
            return node->type == XML_ELEMENT_NODE;
        },
        [](xmlNode *) {});
    TableCells table;
    std::size_t count = 0;
    for (xmlNode *node : tables) {
        if (!LayOut(node, format, table, count)) {
            return {std::nullopt, TableFault::TooManyCells};
        }
    }
    if (table.rows.empty()) {
        return {};
    }
    return {std::move(table)};
}

std::optional<TableCells> TableFromHtml(std::string_view html, model::NumberFormat format) {
    return ReadHtmlTable(html, format).table;
}

} // namespace clipboard
