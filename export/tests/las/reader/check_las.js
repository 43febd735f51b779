// Parses the LAS files of the fixture well with independent readers (las-js, and las3.js for the
// LAS 3.0 data section) and compares curves, depths and values with what the well holds. Usage: node check_las.js FIXTURE_WRITER OUTDIR
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { readLas3, splitData } = require('./las3');

let Las;
try {
  ({ Las } = require(path.join(__dirname, 'node_modules', 'las-js')));
} catch (e) {
  console.error('FAIL: the LAS reader is not installed: run "npm ci" in ' + __dirname);
  process.exit(1);
}

const [writer, outDir] = process.argv.slice(2);
execFileSync(writer, [outDir], { stdio: 'inherit' });

let failures = 0, passes = 0;
function check(what, actual, expected) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a === e) { passes++; return; }
  failures++;
  console.error(`FAIL ${what}\n  expected ${e}\n  actual   ${a}`);
}

const N = -999.25;
const read = (f) => fs.readFileSync(path.join(outDir, f), 'latin1');

async function main() {
  // LAS 2.0: one row per depth record, each value the largest of the record's ten samples.
  const v2 = new Las(read('fixture_v2.las'), { loadFile: false });
  check('2.0 version', await v2.version(), 2);
  check('2.0 wrap', await v2.wrap(), false);
  check('2.0 curves', await v2.header(), ['DEPTH', 'GAS', 'ROP']);
  check('2.0 data', await v2.data(), [
    [1000, N, 2.5], [1001, 12.38, 10], [1002, -0.13, 0], [1003, 0.5, N], [1004, 250.5, N]]);
  const well = await v2.wellParams();
  check('2.0 STRT', +well.STRT.value, 1000);
  check('2.0 STOP', +well.STOP.value, 1004);
  check('2.0 NULL', +well.NULL.value, N);
  check('2.0 rows without nulls', (await v2.dataStripped()).map((r) => r[0]), [1001, 1002]);

  // LAS 3.0: las-js takes the version and curve sections but splits data on blanks whatever the
  // delimiter, so the data section is read by las3.js, which honours DLM and the quoting rule.
  const text3 = read('fixture_v3.las');
  const v3 = new Las(text3, { loadFile: false });
  check('3.0 version', await v3.version(), 3);
  const names = await v3.header();
  check('3.0 curves', names, ['DEPTH', 'GAS', 'ROP', 'LITHO', 'AC1', 'AC2', 'AC3', 'GRNSZ', 'RND', 'SRT', 'OS',
    'PPOR', 'PORT', 'SNDR', 'LTXT', 'ETXT']);
  const las3 = readLas3(text3);
  check('3.0 read without errors', las3.errors, []);
  check('3.0 version by las3', las3.version, 3);
  check('3.0 delimiter', las3.delimiter, '\t');
  check('3.0 curves by las3', las3.curves, names);
  const rows = las3.rows.map((r) => r.map((v) => (typeof v === 'string' ? v.trim() : v)));
  check('3.0 depths', rows.map((r) => r[0]), [1000, 1000.5, 1001, 1001.5, 1002, 1002.5, 1003, 1003.5, 1004]);
  check('3.0 GAS', rows.map((r) => r[1]), [N, N, 12.38, 2, -0.13, -0.13, 0.5, 0.5, 250.5]);
  check('3.0 ROP', rows.map((r) => r[2]), [2.5, 2.5, 5, 10, 0, 0, N, N, N]);
  check('3.0 LITHO', rows.map((r) => r[3]), ['SS', 'SS', 'SS', 'SH GY', 'SH GY', '', '', '', 'LS M']);
  check('3.0 AC1', rows.map((r) => r[4]), ['Glau', 'Glau', 'Glau', 'Glau', '', 'Anhy str', '', '', 'Calca']);
  check('3.0 OS', rows.map((r) => r[10]), ['LIVE', '', '', '', 'DEAD', '', 'QUEST', '', '']);
  check('3.0 SNDR', rows.map((r) => r[13]), ['IIA', '', '', '', '', '', 'I', '', '']);
  check('3.0 LTXT', rows[0][14], "[1000-1001] Sandstone, fine \\n grained '' clean''");
  check('3.0 ETXT', [rows[0][15], rows[2][15]], ['Trip at 1000 m', "Mud '' heavy'' Gas peak \\n flow"]);

  // A description with a single double quote (a bed thickness in inches) keeps every column.
  const quoted = readLas3(read('fixture_v3_quote.las'));
  check('3.0 single quote read without errors', quoted.errors, []);
  check('3.0 single quote rows', quoted.rows.length, 9);
  check('3.0 single quote text', quoted.rows[4][14], "1002.5 sst, 2''  bed");
  check('3.0 single quote next column', quoted.rows[4][15], ' ');

  // The reader itself refuses what the writer used to write: a quote inside a quoted value.
  check('las3 refuses an inner quote', splitData('1\t"sst, 2" bed"\t"x"', '\t').error !== undefined, true);
  check('las3 reads a comma file', splitData('1, "a, b" ,2', ',').values, [1, 'a, b', 2]);
  check('las3 reads a space file', splitData(' 1  "a b"   2', ' ').values, [1, 'a b', 2]);

  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}
main().catch((e) => { console.error('FAIL', e); process.exit(1); });
