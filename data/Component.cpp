/*
 * Lists the component's two creatable classes with their program id, class id and constructor.
 */
#include "data/Component.h"

#include "data/clsDataInit.h"
#include "data/clsDataModule.h"

namespace data {

com::ComponentTable componentClasses()
{
    // The array is static, so it outlives each call that returns it.
    static const com::ComponentInfo classes[] = {
        {clsDataInit::kProgId, clsDataInit::kClassId, &com::construct<clsDataInit>},
        {clsDataModule::kProgId, clsDataModule::kClassId, &com::construct<clsDataModule>},
    };
    return classes;
}

} // namespace data
