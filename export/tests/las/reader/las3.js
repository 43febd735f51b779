// A small reader of LAS 3.0 files, written for the export tests from the standard's rules and
// sharing nothing with the writer: the ~Version section gives the delimiter (DLM: SPACE, the
// default, COMMA or TAB), the curve section gives the column names, and every line of the data
// section is split by that delimiter. A value holding the delimiter (or, with SPACE, a blank) is
// enclosed in double quotes; the standard has no way to write a double quote inside such a
// value, so a quote anywhere but at both ends of a value makes the line unreadable.
'use strict';

const DELIMITERS = { SPACE: ' ', COMMA: ',', TAB: '\t' };

// Splits "MNEM.UNIT  VALUE : DESCRIPTION" into the mnemonic and the value.
function headerItem(line) {
  const dot = line.indexOf('.');
  const colon = line.lastIndexOf(':');
  if (dot < 0 || colon < dot) return null;
  const mnemonic = line.slice(0, dot).trim();
  const afterUnit = line.slice(dot + 1, colon).replace(/^\S*/, '');
  return { mnemonic, value: afterUnit.trim() };
}

// The values of one data line, or an error text.
function splitData(line, dlm) {
  const values = [];
  let i = 0;
  const n = line.length;
  const blank = (c) => c === ' ' || (c === '\t' && dlm !== '\t');
  for (;;) {
    while (i < n && blank(line[i])) i++;
    if (dlm === ' ' && i >= n) break;
    let value;
    if (line[i] === '"') {
      const close = line.indexOf('"', i + 1);
      if (close < 0) return { error: `unclosed quote at column ${i + 1}` };
      value = line.slice(i + 1, close);
      i = close + 1;
      if (dlm !== ' ') while (i < n && blank(line[i])) i++;
      const ends = i >= n || line[i] === dlm || (dlm === ' ' && blank(line[i]));
      if (!ends) return { error: `text after a closing quote at column ${i + 1}` };
    } else {
      let end = i;
      while (end < n && line[end] !== dlm && !(dlm === ' ' && line[end] === '\t')) end++;
      value = line.slice(i, end).trim();
      if (value.includes('"')) return { error: `quote inside an unquoted value at column ${i + 1}` };
      const number = Number(value);
      value = value !== '' && !Number.isNaN(number) ? number : value;
      i = end;
    }
    values.push(value);
    if (i >= n) break;
    i++; // the delimiter
    if (dlm !== ' ' && i >= n) {
      values.push('');
      break;
    }
  }
  return { values };
}

// { version, delimiter, curves: [mnemonics], rows: [[values]], errors: [texts] }. White space
// at the end of a data line is not data.
function readLas3(text) {
  const lines = text.split(/\r?\n/);
  const out = { version: null, delimiter: ' ', curves: [], rows: [], errors: [] };
  let section = '';
  lines.forEach((raw, index) => {
    const line = raw.replace(/[ \t]+$/, '');
    if (line.trim() === '') return;
    if (line.startsWith('~')) {
      section = line.slice(1, 2).toUpperCase();
      return;
    }
    if (section !== 'A' && line.trimStart().startsWith('#')) return;
    if (section === 'V') {
      const item = headerItem(line);
      if (item && item.mnemonic === 'VERS') out.version = Number(item.value);
      if (item && item.mnemonic === 'DLM') {
        const d = DELIMITERS[item.value.toUpperCase()];
        if (d === undefined) out.errors.push(`line ${index + 1}: unknown delimiter ${item.value}`);
        else out.delimiter = d;
      }
    } else if (section === 'C') {
      const item = headerItem(line);
      if (item) out.curves.push(item.mnemonic);
    } else if (section === 'A') {
      const r = splitData(line, out.delimiter);
      if (r.error) out.errors.push(`line ${index + 1}: ${r.error}`);
      else if (r.values.length !== out.curves.length)
        out.errors.push(`line ${index + 1}: ${r.values.length} values for ${out.curves.length} curves`);
      else out.rows.push(r.values);
    }
  });
  return out;
}

module.exports = { readLas3, splitData };
