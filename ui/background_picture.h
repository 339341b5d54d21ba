// The picture behind the main window and the six tense windows: one 820 x 616 JPEG, embedded in
// the program.
#pragma once

#include <QPixmap>

namespace ui {

inline constexpr QSize kBackgroundPictureSize {820, 616};

// Decodes the embedded JPEG. Callers decode it once and share the pixmap.
QPixmap loadBackgroundPicture();

} // namespace ui
