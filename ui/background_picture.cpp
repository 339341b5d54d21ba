#include "ui/background_picture.h"

#include <QImageReader>

namespace ui {

QPixmap loadBackgroundPicture()
{
    QImageReader reader(QStringLiteral(":/resources/background.jpg"));
    return QPixmap::fromImage(reader.read());
}

} // namespace ui
