#include "app/services/RecordWalk.h"

namespace services {

int32_t forEachRecord(data::clsDataModule &query, const std::function<void(data::clsDataModule &)> &visit)
{
    int32_t count = 0;
    if (query.Eof())
        return count;
    query.MoveFirst();
    for (; !query.Eof(); query.MoveNext(), ++count)
        visit(query);
    return count;
}

} // namespace services
