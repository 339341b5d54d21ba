// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/background_picture.h"

#include "ui/platform/platform.h"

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

} // namespace

QPixmap loadBackgroundPicture(qreal devicePixelRatio)
{
    return QPixmap::fromImage(decode(pictureRatio(devicePixelRatio)));
}

// Decoded while the first window is built (where there are no threads, when it is
// first drawn).
BackgroundPicture::BackgroundPicture(qreal devicePixelRatio)
    : m_decoding(
        std::async(platform::Application::meanwhile(), decode, pictureRatio(devicePixelRatio)))
{ }

const QPixmap& BackgroundPicture::pixmap()
{
    if (!m_pixmap)
        m_pixmap = QPixmap::fromImage(m_decoding.get());
    return *m_pixmap;
}

} // namespace ui
