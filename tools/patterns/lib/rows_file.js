'use strict';
// The files that give rows of a ci form its rhythm table cannot mark
// (stanzas.dat, huanyun.dat, yunwei.dat): GBK, CR LF, one form a line, its
// rhythm table as gl.dat writes it, then its fields, comma-separated. A
// rhythm table two forms share is written once, for the first.

const { encodeGbk } = require('./gbk');

const ROW_SEPARATOR = '-';

// fieldsOf(pattern) gives the fields, or none to leave the form out.
function tableFileBytes(patterns, fieldsOf) {
  const seen = new Set();
  const lines = [];
  for (const pattern of patterns) {
    const table = pattern.rhythmRows.join(ROW_SEPARATOR);
    if (seen.has(table)) continue;
    const fields = fieldsOf(pattern);
    if (!fields || fields.length === 0) continue;
    seen.add(table);
    lines.push(`${table},${fields.join(',')}`);
  }
  return encodeGbk(lines.map((line) => `${line}\r\n`).join(''));
}

// rowsOf(pattern) gives the 0-based rows, written 1-based.
function rowsFileBytes(patterns, rowsOf) {
  return tableFileBytes(patterns, (pattern) => rowsOf(pattern)?.map((row) => row + 1));
}

module.exports = { rowsFileBytes, tableFileBytes };
