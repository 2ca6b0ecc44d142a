/*
 * Looks documents up by comparing keys in table order, so the first of two equal keys wins.
 */
#include "documents/document_table.h"

namespace zv {

const Document* find_document(const DocumentTable& table, std::string_view key) {
    for (const Document& document : table.documents) {
        if (document.key == key) return &document;
    }
    return nullptr;
}

}  // namespace zv
