/*
 * Decodes once as strict UTF-8 and keeps the result only when no error arose; otherwise the whole
 * text goes through ansi::toUtf8.
 */
#include "import/ui/DisplayText.h"

#include <QStringDecoder>

#include "wellstore/Ansi.h"

namespace zel::ui {

QString displayText(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return s;
    return QString::fromStdString(ansi::toUtf8(bytes));
}

} // namespace zel::ui
