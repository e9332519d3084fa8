'use strict';
// The files that give rows of a ci form its rhythm table cannot mark
// (stanzas.dat, huanyun.dat): GBK, CR LF, one form a line, its rhythm table
// as gl.dat writes it, then the 1-based rows, comma-separated. A rhythm
// table two forms share is written once, for the first.

const { encodeGbk } = require('./gbk');

const ROW_SEPARATOR = '-';

// rowsOf(pattern) gives the 0-based rows, or none to leave the form out.
function rowsFileBytes(patterns, rowsOf) {
  const seen = new Set();
  const lines = [];
  for (const pattern of patterns) {
    const table = pattern.rhythmRows.join(ROW_SEPARATOR);
    if (seen.has(table)) continue;
    const rows = rowsOf(pattern);
    if (!rows || rows.length === 0) continue;
    seen.add(table);
    lines.push(`${table},${rows.map((row) => row + 1).join(',')}`);
  }
  return encodeGbk(lines.map((line) => `${line}\r\n`).join(''));
}

module.exports = { rowsFileBytes };
