-- The largest gas reading of every well, and where it was read.
SELECT w.WellKey, w.WellName, g.MaxGas, MIN(c.Depth) AS AtDepth
FROM (SELECT WellId, MAX(MaxSample) AS MaxGas FROM CurveSamples WHERE Curve = 'GAS' GROUP BY WellId) g
JOIN Wells w ON w.WellId = g.WellId
JOIN CurveSamples c ON c.WellId = g.WellId AND c.Curve = 'GAS' AND c.MaxSample = g.MaxGas
GROUP BY w.WellKey, w.WellName, g.MaxGas
ORDER BY w.WellKey;
