// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/background_picture.h"

#include <QImageReader>

namespace ui {

namespace {

qreal pictureRatio(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2.0 : 1.0;
}

QImage decode(qreal ratio)
{
    QImageReader reader(ratio > 1.0 ? QStringLiteral(":/resources/background@2x.jpg")
                                    : QStringLiteral(":/resources/background.jpg"));
    QImage image = reader.read();
    image.setDevicePixelRatio(ratio);
    return image;
}

// Decoded on another thread while the first window is built; where there are no threads (the
// browser), when it is first drawn.
constexpr std::launch kDecoding =
#if QT_CONFIG(thread)
    std::launch::async;
#else
    std::launch::deferred;
#endif

} // namespace

QPixmap loadBackgroundPicture(qreal devicePixelRatio)
{
    return QPixmap::fromImage(decode(pictureRatio(devicePixelRatio)));
}

BackgroundPicture::BackgroundPicture(qreal devicePixelRatio)
    : m_decoding(std::async(kDecoding, decode, pictureRatio(devicePixelRatio)))
{ }

const QPixmap& BackgroundPicture::pixmap()
{
    if (!m_pixmap)
        m_pixmap = QPixmap::fromImage(m_decoding.get());
    return *m_pixmap;
}

} // namespace ui
