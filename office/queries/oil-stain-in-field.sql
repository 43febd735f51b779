-- Every step with oil stain, in all wells of a field.
SET @field = 'Pembina';
SELECT w.WellKey, w.WellName, s.Depth, o.OS_Desc AS OilStain, l.Lith_Desc AS Lithology
FROM Steps s
JOIN Wells w ON w.WellId = s.WellId
JOIN OilStain o ON o.OS_ID = s.OS_ID
LEFT JOIN Lithology l ON l.Lith_ID = s.LithLower_ID
WHERE w.Field = @field AND s.OS_ID > 1
ORDER BY w.WellKey, s.Depth;
