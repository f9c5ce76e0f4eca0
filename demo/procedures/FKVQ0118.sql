-- procedure: FKVQ0118(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @STYLE VARCHAR(30), @UNION CHAR(1), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @TEAM_CODE VARCHAR(4), @TG_CODE CHAR(2))
-- In/out history of a customer's orders placed in the period: one row per
-- fabric worksheet, 22 fields. Yarn belongs to the order, not to a fabric, so
-- the order's yarn quantities ride on one worksheet only, the first that the
-- fabric class ?9 keeps, and sums stay true. Receipts and shipments count
-- inside the period. ?5 '1' takes ?4 as a representative order number,
-- otherwise as part of the style number. Rows come ordered so equal customer,
-- person in charge, buyer and style are adjacent, as the order grid's
-- subtotals need. The customer code always filters, so an empty one finds
-- nothing.
WITH O AS (
    SELECT J.* FROM MK_JSTYLE J
     WHERE J.COM_CODE = ?3
       AND J.ORDER_DATE BETWEEN ?1 AND ?2
       AND (?4 = '' OR (?5 = '1' AND J.PO_NO = ?4) OR (?5 <> '1' AND instr(J.STYLE_NO, ?4) > 0))
       AND (?6 = '' OR J.BUY_CODE = ?6)
       AND (?7 = '' OR J.CUST_EMP = ?7)
       AND (?8 = '' OR J.BUY_CODE IN (SELECT D.BUY_CODE FROM MK_DIVISION D JOIN THU02 T ON T.EMP_CODE = D.EMP_CODE
                                       WHERE T.TEAM_CODE LIKE ?8 || '%'))
),
R AS (
    SELECT H.PO_NO, L.YARN_CODE, sum(CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END) AS IN_KG
      FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
     WHERE H.COM_CODE = ?3 AND H.IPHA_DATE BETWEEN ?1 AND ?2
     GROUP BY H.PO_NO, L.YARN_CODE
),
Y AS (
    SELECT S.PO_NO, sum(S.NEED_KG) AS NEED_KG, sum(coalesce(R.IN_KG, 0)) AS IN_KG
      FROM MK_SYARN S JOIN O ON O.PO_NO = S.PO_NO AND O.COM_CODE = S.COM_CODE
      LEFT JOIN R ON R.PO_NO = S.PO_NO AND R.YARN_CODE = S.YARN_CODE
     GROUP BY S.PO_NO
),
YW AS (
    SELECT W.PO_NO, min(W.WS_SERL) AS WS_SERL
      FROM MK_WORKSHEET W JOIN O ON O.PO_NO = W.PO_NO AND O.COM_CODE = W.COM_CODE
     WHERE ?9 = '' OR W.TG_CODE = ?9
     GROUP BY W.PO_NO
),
K AS (
    SELECT A.PO_NO, A.WS_SERL, sum(A.ALLOC_KG) AS ORDER_KG
      FROM MK_WS_STYLE_SUB A JOIN O ON O.PO_NO = A.PO_NO AND O.COM_CODE = A.COM_CODE
     GROUP BY A.PO_NO, A.WS_SERL
),
C AS (
    SELECT L.PO_NO, L.WS_SERL, sum(L.TOT_ROLLS) AS ROLLS, sum(L.TOT_KG) AS OUT_KG
      FROM MK_CHULHA_LOT L JOIN O ON O.PO_NO = L.PO_NO AND O.COM_CODE = L.COM_CODE
     WHERE L.CHULHA_DATE BETWEEN ?1 AND ?2
     GROUP BY L.PO_NO, L.WS_SERL
)
SELECT O.COM_CODE, O.PO_NO, W.WS_SERL, W.TFS_CODE AS WS_PART,
       T.SNAME, O.CUST_EMP, B.BUY_NAME, O.STYLE_NO,
       G.TG_NAME, F.TFS_NAME, W.WS_NAME, W.NEEDLE, W.WIDTH, W.WEIGHT,
       coalesce(K.ORDER_KG, 0),
       CASE WHEN W.WS_SERL = YW.WS_SERL THEN coalesce(Y.NEED_KG, 0) ELSE 0 END,
       CASE WHEN W.WS_SERL = YW.WS_SERL THEN coalesce(Y.IN_KG, 0) ELSE 0 END,
       CASE WHEN W.WS_SERL = YW.WS_SERL THEN coalesce(Y.IN_KG, 0) - coalesce(Y.NEED_KG, 0) ELSE 0 END,
       coalesce(C.ROLLS, 0),
       coalesce(C.OUT_KG, 0),
       coalesce(K.ORDER_KG, 0) - coalesce(C.OUT_KG, 0),
       O.BUY_CODE
  FROM O
  JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE
  LEFT JOIN Y ON Y.PO_NO = O.PO_NO
  LEFT JOIN YW ON YW.PO_NO = O.PO_NO
  LEFT JOIN K ON K.PO_NO = W.PO_NO AND K.WS_SERL = W.WS_SERL
  LEFT JOIN C ON C.PO_NO = W.PO_NO AND C.WS_SERL = W.WS_SERL
  LEFT JOIN TSL15 T ON T.CODE = O.COM_CODE
  LEFT JOIN MK_BUYER B ON B.BUY_CODE = O.BUY_CODE
  LEFT JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE
  LEFT JOIN MK_TEXTILE_FORMATION F ON F.TFS_CODE = W.TFS_CODE
 WHERE (?9 = '' OR W.TG_CODE = ?9)
 ORDER BY O.COM_CODE, T.SNAME, O.CUST_EMP, B.BUY_NAME, O.STYLE_NO, O.PO_NO, W.WS_SERL;

-- procedure: FKVQ0118_1(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @STYLE VARCHAR(30), @UNION CHAR(1), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @TEAM_CODE VARCHAR(4), @TG_CODE CHAR(2), @PO_NO VARCHAR(12))
-- Yarns of the chosen orders (the same selection as FKVQ0118, narrowed by
-- order number), one row per order and yarn, 10 fields; receipts net of
-- returns inside the period. The balance is received minus needed, the way
-- the yarn grid totals it.
WITH O AS (
    SELECT J.* FROM MK_JSTYLE J
     WHERE J.COM_CODE = ?3
       AND J.ORDER_DATE BETWEEN ?1 AND ?2
       AND (?4 = '' OR (?5 = '1' AND J.PO_NO = ?4) OR (?5 <> '1' AND instr(J.STYLE_NO, ?4) > 0))
       AND (?6 = '' OR J.BUY_CODE = ?6)
       AND (?7 = '' OR J.CUST_EMP = ?7)
       AND (?8 = '' OR J.BUY_CODE IN (SELECT D.BUY_CODE FROM MK_DIVISION D JOIN THU02 T ON T.EMP_CODE = D.EMP_CODE
                                       WHERE T.TEAM_CODE LIKE ?8 || '%'))
       AND (?9 = '' OR EXISTS (SELECT 1 FROM MK_WORKSHEET W WHERE W.PO_NO = J.PO_NO AND W.COM_CODE = J.COM_CODE AND W.TG_CODE = ?9))
       AND (?10 = '' OR J.PO_NO = ?10)
)
SELECT S.COM_CODE, S.PO_NO, S.YARN_CODE, S.YARN_GUBUN, YC.YARN_NAME,
       S.ORDER_KG, S.LOSS_RATE, S.NEED_KG,
       R.IN_KG, R.IN_KG - S.NEED_KG
  FROM MK_SYARN S
  JOIN O ON O.PO_NO = S.PO_NO AND O.COM_CODE = S.COM_CODE
  LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = S.YARN_CODE
  JOIN (SELECT S2.PO_NO, S2.YARN_CODE,
               (SELECT coalesce(sum(CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END), 0)
                  FROM MK_YARN_IPHA_MAIN H JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
                 WHERE H.COM_CODE = S2.COM_CODE AND H.PO_NO = S2.PO_NO AND L.YARN_CODE = S2.YARN_CODE
                   AND H.IPHA_DATE BETWEEN ?1 AND ?2) AS IN_KG
          FROM MK_SYARN S2 WHERE S2.COM_CODE = ?3) R ON R.PO_NO = S.PO_NO AND R.YARN_CODE = S.YARN_CODE
 ORDER BY S.PO_NO, S.YARN_CODE;

-- procedure: FKVQ0118_2(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @STYLE VARCHAR(30), @UNION CHAR(1), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @TEAM_CODE VARCHAR(4), @TG_CODE CHAR(2), @PO_NO VARCHAR(12), @YARN_CODE CHAR(5), @IN_FROM VARCHAR(10), @IN_TO VARCHAR(10))
-- Receipt lines of one yarn of the chosen orders between ?12 and ?13, 5
-- fields; a return counts negative so the lines add up to the yarn grid.
WITH O AS (
    SELECT J.* FROM MK_JSTYLE J
     WHERE J.COM_CODE = ?3
       AND J.ORDER_DATE BETWEEN ?1 AND ?2
       AND (?4 = '' OR (?5 = '1' AND J.PO_NO = ?4) OR (?5 <> '1' AND instr(J.STYLE_NO, ?4) > 0))
       AND (?6 = '' OR J.BUY_CODE = ?6)
       AND (?7 = '' OR J.CUST_EMP = ?7)
       AND (?8 = '' OR J.BUY_CODE IN (SELECT D.BUY_CODE FROM MK_DIVISION D JOIN THU02 T ON T.EMP_CODE = D.EMP_CODE
                                       WHERE T.TEAM_CODE LIKE ?8 || '%'))
       AND (?9 = '' OR EXISTS (SELECT 1 FROM MK_WORKSHEET W WHERE W.PO_NO = J.PO_NO AND W.COM_CODE = J.COM_CODE AND W.TG_CODE = ?9))
       AND (?10 = '' OR J.PO_NO = ?10)
)
SELECT YC.YARN_NAME, L.IPHA_DATE, L.LOT_NO, L.BRAND,
       CASE WHEN L.IO_GUBUN = '1' OR typeof(L.KG_QTY) = 'text' THEN L.KG_QTY ELSE -L.KG_QTY END
  FROM MK_YARN_IPHA_MAIN H
  JOIN O ON O.PO_NO = H.PO_NO AND O.COM_CODE = H.COM_CODE
  JOIN MK_YARN_IPHA L ON L.IPHA_DATE = H.IPHA_DATE AND L.IPHA_NO = H.IPHA_NO
  LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = L.YARN_CODE
 WHERE H.COM_CODE = ?3
   AND L.YARN_CODE = ?11
   AND H.IPHA_DATE BETWEEN ?12 AND ?13
 ORDER BY L.IPHA_DATE, L.IPHA_NO, L.IPHA_SEQ;

-- procedure: FKVQ0118_3(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @STYLE VARCHAR(30), @UNION CHAR(1), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @TEAM_CODE VARCHAR(4), @TG_CODE CHAR(2), @PO_NO VARCHAR(12), @WS_SERL VARCHAR(4))
-- Fabric combos of the chosen orders (narrowed by worksheet ?11), one row per
-- combo, 10 fields; shipments inside the period.
WITH O AS (
    SELECT J.* FROM MK_JSTYLE J
     WHERE J.COM_CODE = ?3
       AND J.ORDER_DATE BETWEEN ?1 AND ?2
       AND (?4 = '' OR (?5 = '1' AND J.PO_NO = ?4) OR (?5 <> '1' AND instr(J.STYLE_NO, ?4) > 0))
       AND (?6 = '' OR J.BUY_CODE = ?6)
       AND (?7 = '' OR J.CUST_EMP = ?7)
       AND (?8 = '' OR J.BUY_CODE IN (SELECT D.BUY_CODE FROM MK_DIVISION D JOIN THU02 T ON T.EMP_CODE = D.EMP_CODE
                                       WHERE T.TEAM_CODE LIKE ?8 || '%'))
       AND (?10 = '' OR J.PO_NO = ?10)
)
SELECT P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, W.WS_NAME, P.GUBUN_NAME,
       coalesce(A.ALLOC_KG, 0),
       (SELECT coalesce(sum(L.TOT_ROLLS), 0) FROM MK_CHULHA_LOT L
         WHERE L.COM_CODE = P.COM_CODE AND L.PO_NO = P.PO_NO AND L.WS_SERL = P.WS_SERL AND L.NAME_NO = P.NAME_NO
           AND L.CHULHA_DATE BETWEEN ?1 AND ?2),
       (SELECT coalesce(sum(L.TOT_KG), 0) FROM MK_CHULHA_LOT L
         WHERE L.COM_CODE = P.COM_CODE AND L.PO_NO = P.PO_NO AND L.WS_SERL = P.WS_SERL AND L.NAME_NO = P.NAME_NO
           AND L.CHULHA_DATE BETWEEN ?1 AND ?2),
       coalesce(A.ALLOC_KG, 0)
           - (SELECT coalesce(sum(L.TOT_KG), 0) FROM MK_CHULHA_LOT L
               WHERE L.COM_CODE = P.COM_CODE AND L.PO_NO = P.PO_NO AND L.WS_SERL = P.WS_SERL AND L.NAME_NO = P.NAME_NO
                 AND L.CHULHA_DATE BETWEEN ?1 AND ?2)
  FROM MK_WS_PATTERN P
  JOIN O ON O.PO_NO = P.PO_NO AND O.COM_CODE = P.COM_CODE
  JOIN MK_WORKSHEET W ON W.PO_NO = P.PO_NO AND W.COM_CODE = P.COM_CODE AND W.WS_SERL = P.WS_SERL
  LEFT JOIN MK_WS_STYLE_SUB A ON A.COM_CODE = P.COM_CODE AND A.PO_NO = P.PO_NO AND A.WS_SERL = P.WS_SERL AND A.NAME_NO = P.NAME_NO
 WHERE (?9 = '' OR W.TG_CODE = ?9)
   AND (?11 = '' OR P.WS_SERL = CAST(?11 AS INTEGER))
 ORDER BY P.PO_NO, P.WS_SERL, P.NAME_NO;

-- procedure: FKVQ0118_4(@FROM_DATE VARCHAR(10), @TO_DATE VARCHAR(10), @COM_CODE CHAR(4), @STYLE VARCHAR(30), @UNION CHAR(1), @BUY_CODE CHAR(4), @CUST_EMP VARCHAR(20), @TEAM_CODE VARCHAR(4), @TG_CODE CHAR(2), @PO_NO VARCHAR(12), @WS_NAME VARCHAR(40), @COMBO VARCHAR(30), @OUT_FROM VARCHAR(10), @OUT_TO VARCHAR(10))
-- Shipment lots of one fabric and combo of the chosen orders between ?13
-- and ?14, 7 fields. The invoice number is book and paper, as the shipment
-- list shows it.
WITH O AS (
    SELECT J.* FROM MK_JSTYLE J
     WHERE J.COM_CODE = ?3
       AND J.ORDER_DATE BETWEEN ?1 AND ?2
       AND (?4 = '' OR (?5 = '1' AND J.PO_NO = ?4) OR (?5 <> '1' AND instr(J.STYLE_NO, ?4) > 0))
       AND (?6 = '' OR J.BUY_CODE = ?6)
       AND (?7 = '' OR J.CUST_EMP = ?7)
       AND (?8 = '' OR J.BUY_CODE IN (SELECT D.BUY_CODE FROM MK_DIVISION D JOIN THU02 T ON T.EMP_CODE = D.EMP_CODE
                                       WHERE T.TEAM_CODE LIKE ?8 || '%'))
       AND (?10 = '' OR J.PO_NO = ?10)
)
SELECT P.GUBUN_NAME, L.CHULHA_DATE, L.LOT_NO, isnull(rtrim(L.BOOK_NO) || '-' || rtrim(L.PAPER_NO), ''),
       L.TOT_ROLLS, L.TOT_KG, M.SNAME
  FROM MK_CHULHA_LOT L
  JOIN O ON O.PO_NO = L.PO_NO AND O.COM_CODE = L.COM_CODE
  JOIN MK_WORKSHEET W ON W.PO_NO = L.PO_NO AND W.COM_CODE = L.COM_CODE AND W.WS_SERL = L.WS_SERL
  JOIN MK_WS_PATTERN P ON P.PO_NO = L.PO_NO AND P.COM_CODE = L.COM_CODE AND P.WS_SERL = L.WS_SERL AND P.NAME_NO = L.NAME_NO
  LEFT JOIN TSL15 M ON M.CODE = L.CHULHA_COM
 WHERE L.COM_CODE = ?3
   AND (?9 = '' OR W.TG_CODE = ?9)
   AND W.WS_NAME = ?11
   AND P.GUBUN_NAME = ?12
   AND L.CHULHA_DATE BETWEEN ?13 AND ?14
 ORDER BY L.CHULHA_DATE, L.LOT_NO;
