#pragma once
// Where a test that shows the look writes its picture: $QM_BUILD_DIR/look/<name>,
// the folder made when missing.
#include <QString>

namespace qmtest {

QString lookPath(const QString &fileName);

} // namespace qmtest
