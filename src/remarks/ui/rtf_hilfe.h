#pragma once
// Help documents in rich text on their way into the help view: the same
// conversion as the remarks editor's, so help looks as formatted as remarks.

#include <QTextDocument>
#include <memory>
#include <string_view>

namespace tavona::hilfe {

// The document of a rich-text help file, from the bytes of the file.
std::unique_ptr<QTextDocument> Rtf_als_Textdokument(std::string_view bytes);

} // namespace tavona::hilfe
