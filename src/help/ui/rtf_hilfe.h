#pragma once
// Help documents in rich text on their way into the help view.
//
// The remarks editor turns the rich text of the remarks into a formatted
// QTextDocument; help in rich text is to be shown through that same
// conversion, called from here and nowhere else. Until it is wired in, this
// shows the text of the document without its formatting.

#include <QTextDocument>
#include <memory>
#include <string_view>

namespace tavona::hilfe {

// The document of a rich-text help file, from the bytes of the file.
std::unique_ptr<QTextDocument> Rtf_als_Textdokument(std::string_view bytes);

} // namespace tavona::hilfe
