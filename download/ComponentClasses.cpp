/*
 * Lists the component's only class, mapping its ProgID and class ID to a constructor.
 */
#include "download/ComponentClasses.h"

#include "download/VelDownload.h"

namespace download {

com::ComponentTable componentClasses()
{
    static const com::ComponentInfo classes[] = {
        {kVelDownloadProgId, kVelDownloadClassId, &com::construct<VelDownload>},
    };
    return classes;
}

} // namespace download
