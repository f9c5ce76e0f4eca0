#include "app/services/RecordWalk.h"

#include "platform/ui/LongWork.h"

namespace services {

int32_t forEachRecord(data::clsDataModule &query, const std::function<void(data::clsDataModule &)> &visit)
{
    int32_t count = 0;
    if (query.Eof())
        return count;
    const ui::LongWork work;
    query.MoveFirst();
    for (; !query.Eof(); query.MoveNext(), ++count) {
        visit(query);
        ui::LongWork::turn();
    }
    return count;
}

std::vector<QString> fieldTexts(const data::clsDataModule &query, int count)
{
    std::vector<QString> texts;
    texts.reserve(size_t(count));
    for (int f = 0; f < count; ++f)
        texts.push_back(query.GData(int16_t(f)));
    return texts;
}

RecordTextWalk recordTexts(data::clsDataModule &query, int count, RecordShape shape)
{
    return [&query, count, shape = std::move(shape)](const std::function<void(std::vector<QString> &&)> &add) {
        forEachRecord(query, [&](data::clsDataModule &record) {
            std::vector<QString> texts = fieldTexts(record, count);
            if (shape)
                shape(texts);
            add(std::move(texts));
        });
    };
}

} // namespace services
