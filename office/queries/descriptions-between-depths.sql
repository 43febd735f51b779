-- The lithology descriptions of one well between two depths.
SET @well = '100/04-12-048-03W5/00', @from = 1500, @to = 1700;
SELECT s.Depth, t.Ltext_Desc
FROM Steps s
JOIN Wells w ON w.WellId = s.WellId
JOIN LithoText t ON t.WellId = s.WellId AND t.Ltext_ID = s.Ltext_ID
WHERE w.WellKey = @well AND s.Depth BETWEEN @from AND @to AND t.InUse = -1
ORDER BY s.Depth;
