/*
 * The list's 27 columns in grid order, where kColumns[col - 1] describes grid column col.
 * layoutSampleGrid, figureColumns and fitRowHeight read header, width, visibility and cell kind
 * from here.
 */
#include "app/screens/fkvq0112/SampleColumns.h"

namespace fkvq0112 {

// Rows marked not shown are code columns kept hidden in the grid. Header 접수번호 appears twice:
// column 2 is hidden and column 10 is shown.
const std::array<ColumnDef, 27> kColumns = {{
    {u"접수일자", 0, true, CellKind::Text},
    {u"접수번호", 11, false, CellKind::MultiLine},
    {u"RECEIPT_METHOD", 0, false, CellKind::Text},
    {u"COM_CODE", 6.5, false, CellKind::Text},
    {u"거래처", 0, true, CellKind::Text},
    {u"BUY_CODE", 0, false, CellKind::Text},
    {u"DIV_CODE", 0, false, CellKind::Text},
    {u"BUYER", 0, true, CellKind::MultiLine},
    {u"FILE_NO", 12.83, true, CellKind::Text},
    {u"접수번호", 8.5, true, CellKind::MultiLine},
    {u"담당자", 8.08, true, CellKind::MultiLine},
    {u"TG_CODE", 0, false, CellKind::Text},
    {u"품목", 6.5, true, CellKind::Text},
    {u"BODY_GUBUN", 0, false, CellKind::Text},
    {u"구분", 4.5, true, CellKind::Text},
    {u"사종", 9.33, true, CellKind::MultiLine},
    {u"TF_CODE", 0, false, CellKind::Text},
    {u"TFS_CODE", 0, false, CellKind::Text},
    {u"원단명", 10.33, true, CellKind::MultiLine},
    {u"중량", 6.87, true, CellKind::Centred},
    {u"도수", 3.75, true, CellKind::Whole},
    {u"콤보", 3.87, true, CellKind::Whole},
    {u"편직량", 7, true, CellKind::OneDecimal},
    {u"차수", 2.75, true, CellKind::Centred},
    {u"TALK_MAN", 0, false, CellKind::Text},
    {u"상담자", 6.62, true, CellKind::Text},
    {u"SERL", 0, false, CellKind::Text},
}};

} // namespace fkvq0112
