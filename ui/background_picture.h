// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The picture behind the main window and the six tense windows: an 820 x 616 JPEG embedded in the
// program, with a copy at twice the resolution for high-DPI screens.
#pragma once

#include <QImage>
#include <QPixmap>
#include <future>
#include <optional>

namespace ui {

inline constexpr QSize kBackgroundPictureSize {820, 616};

// Decodes the embedded picture for screens of the given device pixel ratio: 820 x 616 device-
// independent pixels either way, sharp on a screen that scales.
QPixmap loadBackgroundPicture(qreal devicePixelRatio);

// The one decoded picture that every window shares. Decoding starts on a worker thread as soon as
// the picture is made, so the window that needs it is built meanwhile; the first paint waits.
class BackgroundPicture
{
public:
    explicit BackgroundPicture(qreal devicePixelRatio);
    BackgroundPicture(const BackgroundPicture&) = delete;
    BackgroundPicture& operator=(const BackgroundPicture&) = delete;

    const QPixmap& pixmap();

private:
    std::future<QImage> m_decoding;
    std::optional<QPixmap> m_pixmap;
};

} // namespace ui
