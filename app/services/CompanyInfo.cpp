/*
 * Loads the company header globals from TCF03. The seven texts are cleared first, then one query
 * copies the seven selected fields of each row into them in order, so the last row's values
 * remain. When the statement fails or brings no row, the texts stay empty.
 */
#include "app/services/CompanyInfo.h"

#include "app/frame/Globals.h"
#include "app/frame/Step.h"
#include "app/frame/SharedConnection.h"
#include "data/clsDataModule.h"
#include "platform/ui/Services.h"
#include "platform/vb/Strings.h"

namespace services {

void sbCompanyInfo()
{
    using namespace frame;
    // The order must match the select list: field i of each row goes into texts[i].
    QString *const texts[] = {&gSaupNo, &gSaupName, &gSName, &gSEName, &gTelNo, &gFaxNo, &gMail};
    for (QString *text : texts)
        text->clear();
    step([&] {
        QString statement = QStringLiteral(
            "SELECT ISNULL(SAUP_NO, '') AS SAUP_NO                          \r\n"
            "       , ISNULL(SAUP_NAME, '') AS SAUP_NAME                    \r\n"
            "       , ISNULL(KSNAME, '큐엠섬유') AS SNAME                     \r\n"
            "       , ISNULL(SAUP_NAME, 'QEMMAR TEXTILES, S.A.') AS SENAME  \r\n"
            "       , ISNULL(TEL_NO, '') AS TEL_NO                          \r\n"
            "       , ISNULL(FAX_NO, '') AS FAX_NO                          \r\n"
            "       , ISNULL(MAIL, '') AS MAIL                              \r\n"
            "  FROM TCF03");
        auto query = newBoundQuery();
        if (!query->OpenResult(statement, ado::adOpenKeyset, ado::adLockOptimistic))
            return;
        if (!query->Eof()) {
            const int rows = query->RowCount();
            for (int row = 1; row <= rows; ++row) {
                // Each row overwrites all seven texts, trimmed.
                for (int field = 0; field < 7; ++field)
                    *texts[field] = vb::Trim(query->GData(int16_t(field)));
                query->MoveNext();
            }
        }
        query->MClose();
    });
}

} // namespace services
