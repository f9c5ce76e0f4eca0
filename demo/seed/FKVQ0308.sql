-- Shipment lots whose texts hold an apostrophe and trailing blanks, one per
-- customer, copied from the customer's newest order lot: the shipment
-- screen's filters must take such values as data.
INSERT INTO MK_CHULHA_LOT
SELECT l.CHULHA_DATE, l.COM_CODE, l.PO_NO, l.WS_SERL, l.NAME_NO, l.SMP_NO, l.BODY_GUBUN, l.CHULHA_COM, l.TG_CODE,
       l.IPT_CODE, 'O''NEIL-' || l.COM_CODE, 'B''7  ', '12 ', 3, 61.25, 10, 0
FROM MK_CHULHA_LOT l
WHERE l.rowid IN (SELECT (SELECT m.rowid FROM MK_CHULHA_LOT m
                          JOIN MK_JSTYLE j ON j.PO_NO = m.PO_NO AND j.COM_CODE = m.COM_CODE
                          WHERE m.COM_CODE = c.COM_CODE AND j.STYLE_NO <> '샘플'
                          ORDER BY m.CHULHA_DATE DESC, m.rowid LIMIT 1)
                  FROM (SELECT DISTINCT COM_CODE FROM MK_JSTYLE) c);
