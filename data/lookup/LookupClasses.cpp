#include "LookupClasses.h"

#include "clsDataDic.h"
#include "clsDataDic1.h"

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
