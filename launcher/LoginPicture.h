#pragma once
// The picture of the login and start windows, drawn rather than shipped.
#include <QPixmap>
#include <QSize>

namespace launcher {

QPixmap loginPicture(const QSize &size);

} // namespace launcher
