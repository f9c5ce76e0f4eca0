#pragma once
// Loading component libraries: each is loaded once and stays loaded for the
// life of the process (its code backs objects that may outlive any caller).
#include "platform/com/Component.h"

#include <QString>

namespace com {

using RegisterEntry = HRESULT (*)();
using ClassObjectEntry = HRESULT (*)(const char *classId, const ComponentInfo **info);

// The library's handle, or nullptr with the reason in *error: the loader's,
// or that the file is another user's or others can write it.
void *loadLibrary(const QString &path, QString *error = nullptr);
// An exported symbol, or nullptr.
void *entryPoint(void *library, const char *name);

} // namespace com
