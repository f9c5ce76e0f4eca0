/*
 * Walks an open query result record by record. forEachRecord drives the cursor and keeps long-work
 * feedback going. recordFields builds, once per walk, where each field lands in a list record and
 * whether it is read as a number. It then feeds each record to the list fill's sink. The query is
 * captured by reference, so it must outlive the returned walk.
 */
#include "app/services/RecordWalk.h"

#include "platform/ui/LongWork.h"

#include <cmath>

namespace services {

int32_t forEachRecord(data::clsDataModule &query, const std::function<void(data::clsDataModule &)> &visit)
{
    int32_t count = 0;
    // An empty result returns 0 without moving the cursor or starting long-work feedback.
    if (query.Eof())
        return count;
    const ui::LongWork work;
    query.MoveFirst();
    // The count increases only after visit returns, so it equals the number of records visited.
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

gridkit::RecordWalk recordFields(data::clsDataModule &query, int count, gridkit::FieldPlacement placement)
{
    // Without an explicit field map, the record has one slot per field read.
    if (placement.fieldAt.empty())
        placement.size = count;
    return [&query, count, placement = std::move(placement)](const gridkit::RecordSink &add,
                                                             const std::vector<bool> &numbers) {
        // Where each field goes, and whether it may come as its number.
        struct Place {
            int16_t field;
            size_t at;
            bool number;
        };
        std::vector<Place> places;
        bool anyNumber = false;
        for (int f = 0; f < count; ++f)
            if (const int at = placement.placeOf(f); at >= 0 && at < placement.size) {
                const bool number = size_t(at) < numbers.size() && numbers[size_t(at)];
                places.push_back({int16_t(f), size_t(at), number});
                anyNumber = anyNumber || number;
            }
        forEachRecord(query, [&](data::clsDataModule &record) {
            gridkit::ListRecord fields;
            fields.texts.resize(size_t(placement.size));
            // Number slots start as NaN and exist only when some field may be numeric, so indexing
            // numbers below happens only when it was sized.
            if (anyNumber)
                fields.numbers.assign(size_t(placement.size), std::nan(""));
            for (const Place &p : places)
                if (!p.number || !record.fieldNumber(p.field, fields.numbers[p.at]))
                    fields.texts[p.at] = record.GData(p.field);
            add(std::move(fields));
        });
    };
}

} // namespace services
