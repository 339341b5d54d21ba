// The picture behind the main window and the six tense windows: an 820 x 616 JPEG embedded in the
// program, with a copy at twice the resolution for high-DPI screens.
#pragma once

#include <QPixmap>

namespace ui {

inline constexpr QSize kBackgroundPictureSize {820, 616};

// Decodes the embedded picture for screens of the given device pixel ratio: 820 x 616 device-
// independent pixels either way, sharp on a screen that scales. Callers decode it once and share
// it.
QPixmap loadBackgroundPicture(qreal devicePixelRatio);

} // namespace ui
