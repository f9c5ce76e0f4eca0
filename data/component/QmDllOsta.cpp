// QMDLL_OSTA.DLL: the data access component's registration and class entry points.
#include "data/Component.h"
#include "data/lookup/LookupClasses.h"

#include <vector>

namespace {

com::ComponentTable allClasses()
{
    static const std::vector<com::ComponentInfo> classes = [] {
        std::vector<com::ComponentInfo> all;
        for (const com::ComponentTable part : {data::componentClasses(), data::lookup::lookupClasses()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return classes;
}

} // namespace

QM_COM_COMPONENT(allClasses())
