/*
 * Parses an XML clipboard text with libxml and fills a rectangular grid of cell texts from it. The
 * root's attributes size the grid first, then the listed cells are written into it, and the merged
 * regions are applied last because they clear texts already placed. Small helpers find elements by
 * namespace and name and turn attributes and cell references into numbers. A bad root or size
 * gives up the whole table, while an unusable cell or region is only skipped.
 */
#include "clipboard/gnumeric_table.h"

#include "clipboard/cell_numbers.h"
#include "clipboard/xml_tree.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>
#include <climits>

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

// A whole number attribute; nothing when it is missing or not one.
std::optional<long> Number(const xmlNode *node, const char *name) {
    const std::optional<std::string> text = Attribute(node, name);
    long value = 0;
    // The number must reach the end of the text: "12x" stops at the x and gives nothing.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ptr !=
                     text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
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

} // namespace

std::optional<TableCells> TableFromGnumeric(std::string_view xml, model::NumberFormat format) {
    if (xml.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    // Without the recover option, malformed XML yields no document. The nodes used below belong to
    // this document, so the table takes copies of their texts.
    const XmlDoc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode *range = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (range == nullptr || !IsElement(range, "ClipboardRange")) {
        return std::nullopt;
    }
    const long columns = Number(range, "Cols").value_or(0);
    const long rows = Number(range, "Rows").value_or(0);
    const long baseColumn = Number(range, "BaseCol").value_or(0);
    const long baseRow = Number(range, "BaseRow").value_or(0);
    // A missing count has become 0 and is turned down here, before the grid is allocated.
    if (columns < 1 || rows < 1 || static_cast<unsigned long>(columns) > kMostCells ||
        static_cast<unsigned long>(columns) * static_cast<unsigned long>(rows) > kMostCells) {
        return std::nullopt;
    }
    TableCells table;
    table.fromSpreadsheet = true;
    // Every row gets the same width, which the indexing below relies on.
    table.rows.assign(static_cast<std::size_t>(rows),
                      std::vector<std::string>(static_cast<std::size_t>(columns)));
    // Takes positions already relative to the range: with BaseCol 2 and Cols 2, Col 3 is column 1
    // and inside, Col 4 is not.
    const auto inside = [&](long column, long row) {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    };
    if (const xmlNode *cells = Child(range, "Cells")) {
        for (const xmlNode *cell = cells->children; cell != nullptr; cell = cell->next) {
            if (!IsElement(cell, "Cell")) {
                continue;
            }
            const std::optional<long> row = Number(cell, "Row");
            const std::optional<long> column = Number(cell, "Col");
            if (!row || !column || !inside(*column - baseColumn, *row - baseRow)) {
                continue;
            }
            std::string text = Content(cell);
            if (Attribute(cell, "ValueType") == kNumber) {
                const std::optional<std::string> value = Attribute(cell, "Value");
                // When the value cannot be read, the element's text stays.
                if (std::optional<std::string> number = ValueText(value ? *value : text, format)) {
                    text = std::move(*number);
                }
            }
            table.rows[static_cast<std::size_t>(*row - baseRow)]
                      [static_cast<std::size_t>(*column - baseColumn)] = std::move(text);
        }
    }
    if (const xmlNode *merges = Child(range, "MergedRegions")) {
        for (const xmlNode *merge = merges->children; merge != nullptr; merge = merge->next) {
            if (!IsElement(merge, "Merge")) {
                continue;
            }
            const std::string region = Content(merge);
            const std::size_t colon = region.find(':');
            const auto first = CellReference(std::string_view(region).substr(0, colon));
            // A lone reference such as "A3" is a region of one cell, which clears nothing.
            const auto last = colon == std::string::npos
                                  ? first
                                  : CellReference(std::string_view(region).substr(colon + 1));
            if (!first || !last) {
                continue;
            }
            table.mergedCells = true;
            // "A3:B3" covers row 2, columns 0 to 1, and clears only column 1. The ends are cut to
            // the grid, and references are never negative, so the indexes stay within it.
            for (long row = first->second; row <= std::min(last->second, rows - 1); ++row) {
                for (long column = first->first; column <= std::min(last->first, columns - 1);
                     ++column) {
                    if (row != first->second || column != first->first) {
                        table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                            .clear();
                    }
                }
            }
        }
    }
    return table;
}

} // namespace clipboard
