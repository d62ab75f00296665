#include "clipboard/gnumeric_table.h"

#include "clipboard/cell_numbers.h"
#include "clipboard/markup_limits.h"
#include "clipboard/xml_tree.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <new>

namespace clipboard {

namespace {

constexpr std::string_view kNamespace = "http://www.gnumeric.org/v10.dtd";
constexpr std::string_view kNumber = "40"; // Gnumeric's VALUE_FLOAT

// Matches on the namespace's URI, so the prefix the XML uses does not matter. The node type is
// tested first because libxml's other node kinds need not have these fields.
bool IsElement(const xmlNode *node, std::string_view name) {
    return node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           reinterpret_cast<const char *>(node->ns->href) == kNamespace &&
           reinterpret_cast<const char *>(node->name) == name;
}

// The first child element so named, or nullptr.
xmlNode *Child(const xmlNode *node, std::string_view name) {
    for (xmlNode *child = node->children; child != nullptr; child = child->next) {
        if (IsElement(child, name)) {
            return child;
        }
    }
    return nullptr;
}

std::string Content(const xmlNode *node) {
    // libxml hands over an allocated string, gathered from all text below the node; it is copied
    // before being freed.
    xmlChar *content = xmlNodeGetContent(node);
    std::string text(content != nullptr ? reinterpret_cast<const char *>(content) : "");
    xmlFree(content);
    return text;
}

// A whole number attribute; nothing when it is missing or no number of 64 bits.
std::optional<long long> Number(const xmlNode *node, const char *name) {
    const std::optional<std::string> text = Attribute(node, name);
    if (!text) {
        return std::nullopt;
    }
    long long value = 0;
    const char *end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

// The place of `value` in the `count` places from `base`; nothing when it is outside them. The
// difference is taken without a sign, so no coordinate and no base can overflow it.
std::optional<std::size_t> Place(long long value, long long base, std::size_t count) {
    if (value < base) {
        return std::nullopt;
    }
    const unsigned long long place =
        static_cast<unsigned long long>(value) - static_cast<unsigned long long>(base);
    if (place >= count) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(place);
}

// A cell reference such as "B3" as a zero-based column and row; nothing when it is none.
std::optional<std::pair<long, long>> CellReference(std::string_view text) {
    long column = 0;
    std::size_t i = 0;
    // Letters count in base 26 with A as 1: "AA10" gives 1 * 26 + 1 = 27 and row 10, returned as
    // 26 and 9. The bound keeps the column from overflowing; a letter left over then fails as a
    // row number.
    for (; i < text.size() && text[i] >= 'A' && text[i] <= 'Z' && column < 1'000'000; ++i) {
        column = column * 26 + (text[i] - 'A' + 1);
    }
    long row = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), row);
    if (i == 0 || error != std::errc() || end != text.data() + text.size() || row < 1) {
        return std::nullopt;
    }
    return std::pair{column - 1, row - 1};
}

// Gnumeric writes no document type. One would declare entities, each expanded again at every
// read of the cells holding it: the parser stops at the document type before its declarations.
void StopAtDocumentType(void *context, const xmlChar * /*name*/, const xmlChar * /*externalId*/,
                        const xmlChar * /*systemId*/) {
    xmlStopParser(static_cast<xmlParserCtxt *>(context));
}

struct XmlParserFree {
    void operator()(xmlParserCtxt *parser) const { xmlFreeParserCtxt(parser); }
};

// No entity substitution, no DTD loaded, nothing from the network.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
static_assert((kParseOptions & (XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR |
                                XML_PARSE_XINCLUDE | XML_PARSE_HUGE)) == 0);

// Why a range's size is none: missing or no count, or more cells than kMostCells.
TableFault SizeFault(const std::optional<long long> &columns,
                     const std::optional<long long> &rows) {
    if (!columns || !rows || *columns < 1 || *rows < 1) {
        return TableFault::Unreadable;
    }
    return TableFault::TooManyCells;
}

} // namespace

TableReading ReadGnumericTable(std::string_view xml, model::NumberFormat format) {
    if (xml.size() > kMostFlavourBytes) {
        return {std::nullopt, TableFault::TooManyBytes};
    }
    // Gnumeric escapes every "<" of its cells' texts, so no "<!DOCTYPE" it writes stands in the
    // text. One that does is refused before the parser, which would read on past an ill-formed
    // one, reads anything.
    if (xml.find("<!DOCTYPE") != std::string_view::npos) {
        return {std::nullopt, TableFault::DocumentType};
    }
    if (MostAttributes(xml, Markup::Xml) > kMostAttributes) {
        return {std::nullopt, TableFault::ManyAttributes};
    }
    const std::unique_ptr<xmlParserCtxt, XmlParserFree> parser(xmlNewParserCtxt());
    if (!parser || parser->sax == nullptr) {
        throw std::bad_alloc();
    }
    parser->sax->internalSubset = StopAtDocumentType;
    const XmlDoc doc(xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()),
                                       nullptr, nullptr, kParseOptions));
    if (parser->errNo == XML_ERR_USER_STOP) {
        return {std::nullopt, TableFault::DocumentType};
    }
    // The parser gives no document when the text is no whole XML document: cut, nested deeper
    // than libxml2's 256 elements, or not XML at all.
    xmlNode *range = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (range == nullptr || !IsElement(range, "ClipboardRange")) {
        return {std::nullopt, TableFault::Unreadable};
    }
    const std::optional<long long> columnCount = Number(range, "Cols");
    const std::optional<long long> rowCount = Number(range, "Rows");
    if (!columnCount || !rowCount || *columnCount < 1 || *rowCount < 1 ||
        static_cast<unsigned long long>(*columnCount) > kMostCells ||
        static_cast<unsigned long long>(*rowCount) >
            kMostCells / static_cast<unsigned long long>(*columnCount)) {
        return {std::nullopt, SizeFault(columnCount, rowCount)};
    }
    const auto columns = static_cast<std::size_t>(*columnCount);
    const auto rows = static_cast<std::size_t>(*rowCount);
    // A base Gnumeric leaves out is 0; one that is there is a place on a sheet.
    const std::optional<long long> baseColumn =
        Attribute(range, "BaseCol") ? Number(range, "BaseCol") : 0LL;
    const std::optional<long long> baseRow =
        Attribute(range, "BaseRow") ? Number(range, "BaseRow") : 0LL;
    if (!baseColumn || !baseRow || *baseColumn < 0 || *baseRow < 0) {
        return {std::nullopt, TableFault::Unreadable};
    }
    TableCells table;
    table.fromSpreadsheet = true;
    table.rows.assign(rows, std::vector<std::string>(columns));
    if (const xmlNode *cells = Child(range, "Cells")) {
        for (const xmlNode *cell = cells->children; cell != nullptr; cell = cell->next) {
            if (!IsElement(cell, "Cell")) {
                continue;
            }
            const std::optional<long long> row = Number(cell, "Row");
            const std::optional<long long> column = Number(cell, "Col");
            const std::optional<std::size_t> i = row ? Place(*row, *baseRow, rows) : std::nullopt;
            const std::optional<std::size_t> j =
                column ? Place(*column, *baseColumn, columns) : std::nullopt;
            if (!i || !j) {
                continue;
            }
            std::string text = Content(cell);
            if (Attribute(cell, "ValueType") == kNumber) {
                const std::optional<std::string> value = Attribute(cell, "Value");
                if (std::optional<std::string> number = ValueText(value ? *value : text, format)) {
                    text = std::move(*number);
                }
            }
            table.rows[*i][*j] = std::move(text);
        }
    }
    if (const xmlNode *merges = Child(range, "MergedRegions")) {
        // Gnumeric's regions never overlap, so together they cover the range's cells at most;
        // regions that cover more overlap, and would cost the range's cells each.
        std::size_t covered = 0;
        for (const xmlNode *merge = merges->children; merge != nullptr; merge = merge->next) {
            if (!IsElement(merge, "Merge")) {
                continue;
            }
            const std::string region = Content(merge);
            const std::size_t colon = region.find(':');
            const auto first = CellReference(std::string_view(region).substr(0, colon));
            const auto last = colon == std::string::npos
                                  ? first
                                  : CellReference(std::string_view(region).substr(colon + 1));
            if (!first || !last) {
                continue;
            }
            table.mergedCells = true;
            const auto top = static_cast<std::size_t>(first->second);
            const auto left = static_cast<std::size_t>(first->first);
            const std::size_t bottom = std::min(static_cast<std::size_t>(last->second), rows - 1);
            const std::size_t right = std::min(static_cast<std::size_t>(last->first), columns - 1);
            if (top > bottom || left > right) {
                continue;
            }
            covered += (bottom - top + 1) * (right - left + 1);
            if (covered > rows * columns) {
                return {std::nullopt, TableFault::Unreadable};
            }
            for (std::size_t row = top; row <= bottom; ++row) {
                for (std::size_t column = left; column <= right; ++column) {
                    if (row != top || column != left) {
                        table.rows[row][column].clear();
                    }
                }
            }
        }
    }
    return {std::move(table)};
}

std::optional<TableCells> TableFromGnumeric(std::string_view xml, model::NumberFormat format) {
    return ReadGnumericTable(xml, format).table;
}

} // namespace clipboard
