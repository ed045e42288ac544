#include "window/tr.h"

#include <QStringDecoder>

namespace zunvex {

QString to_qt(std::string_view utf8) {
    // QString::fromUtf8 would drop a leading U+FEFF, and a note's id must come back unchanged.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8));
}

QString path_to_qt(const Path& path) {
    return to_qt(platform::to_utf8(path));
}

QString tr(std::string_view key, const i18n::Params& params) {
    return to_qt(i18n::text(key, {}, params));
}

}  // namespace zunvex
