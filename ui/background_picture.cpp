#include "ui/background_picture.h"

#include <QImageReader>

namespace ui {

QPixmap loadBackgroundPicture(qreal devicePixelRatio)
{
    const bool highDpi = devicePixelRatio > 1.0;
    QImageReader reader(highDpi ? QStringLiteral(":/resources/background@2x.jpg")
                                : QStringLiteral(":/resources/background.jpg"));
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(highDpi ? 2.0 : 1.0);
    return picture;
}

} // namespace ui
