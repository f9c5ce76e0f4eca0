#pragma once
// Components: shared libraries whose classes a program creates by ProgID.
// A component lists its classes in one table and exports the four entry
// points with QM_COM_COMPONENT(table); registration writes
//   HKEY_CLASSES_ROOT\<ProgID>\CLSID                      = class id
//   HKEY_CLASSES_ROOT\CLSID\<class id>\ProgID             = ProgID
//   HKEY_CLASSES_ROOT\CLSID\<class id>\InprocServer32     = library path
// and createObject() follows the same road back.
#include "platform/com/Dispatch.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>

namespace com {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);

struct ComponentInfo {
    const char *progId;  // "QMdown.VelDownload"
    const char *classId; // "{CF3A49FD-F0E3-4CEA-8F25-3AC89D5F01E1}"
    ObjectRef (*create)();
};

template <class T>
ObjectRef construct()
{
    return std::make_shared<T>();
}

using ComponentTable = std::span<const ComponentInfo>;

// What the exported entry points do; `self` is any address inside the
// component, from which its library path is found.
HRESULT registerServer(ComponentTable classes, const void *self);
HRESULT unregisterServer(ComponentTable classes);
HRESULT getClassObject(ComponentTable classes, const char *classId, const ComponentInfo **info);

// Classes of a component that the program links directly: createObject finds
// them here first, so the same code is never loaded a second time.
void registerInProcess(ComponentTable classes);

// Creates an object by ProgID (any case); error 429 when the class is not
// registered or its library cannot be loaded or does not make it.
ObjectRef createObject(const QString &progId);

} // namespace com

// The component's exported entry points. DllGetClassObject hands out the
// class's table row, whose factory stays valid while the library is loaded;
// libraries are never unloaded, because their objects may live on anywhere.
#define QM_COM_COMPONENT(table)                                                                       \
    extern "C" __attribute__((visibility("default"))) com::HRESULT DllRegisterServer()                \
    {                                                                                                 \
        return com::registerServer(table, reinterpret_cast<const void *>(&DllRegisterServer));        \
    }                                                                                                 \
    extern "C" __attribute__((visibility("default"))) com::HRESULT DllUnregisterServer()              \
    {                                                                                                 \
        return com::unregisterServer(table);                                                          \
    }                                                                                                 \
    extern "C" __attribute__((visibility("default"))) com::HRESULT DllGetClassObject(                 \
        const char *classId, const com::ComponentInfo **info)                                         \
    {                                                                                                 \
        return com::getClassObject(table, classId, info);                                             \
    }                                                                                                 \
    extern "C" __attribute__((visibility("default"))) com::HRESULT DllCanUnloadNow()                  \
    {                                                                                                 \
        return com::S_FALSE;                                                                          \
    }
