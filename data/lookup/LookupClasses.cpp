/*
 * Returns a static table, built once, that pairs each lookup class's ProgId and class id with its
 * constructor.
 */
#include "data/lookup/LookupClasses.h"

#include "data/lookup/clsDataDic.h"
#include "data/lookup/clsDataDic1.h"

namespace data::lookup {

com::ComponentTable lookupClasses()
{
    static const com::ComponentInfo classes[] = {
        {clsDataDic::kProgId, clsDataDic::kClassId, &com::construct<clsDataDic>},
        {clsDataDic1::kProgId, clsDataDic1::kClassId, &com::construct<clsDataDic1>},
    };
    return classes;
}

} // namespace data::lookup
