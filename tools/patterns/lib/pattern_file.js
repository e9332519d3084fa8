'use strict';
// gl.dat: three lines per pattern (name, rhythm table, model text), GBK,
// CR LF after every line; the rows of a table joined by "-".

const { encodeGbk } = require('./gbk');

const ROW_SEPARATOR = '-';
const PATTERN_SYMBOLS = /^[○●⊙◎△▲]+$/;
const MAX_ROWS = 28;

// Refuses anything the program would misread: a "-" or line break inside a
// row, a rhythm row holding other than pattern symbols, too many rows, a
// repeated name.
function checkPatterns(patterns) {
  const names = new Set();
  for (const pattern of patterns) {
    const where = `pattern ${pattern.name}`;
    if (!pattern.name || names.has(pattern.name)) throw new Error(`${where}: empty or repeated name`);
    names.add(pattern.name);
    if (/[\r\n]/.test(pattern.name)) throw new Error(`${where}: line break in the name`);
    if (pattern.rhythmRows.length === 0 || pattern.rhythmRows.length > MAX_ROWS)
      throw new Error(`${where}: ${pattern.rhythmRows.length} rows`);
    if (pattern.modelRows.length !== pattern.rhythmRows.length)
      throw new Error(`${where}: ${pattern.modelRows.length} model rows for ${pattern.rhythmRows.length} rhythm rows`);
    for (const row of pattern.rhythmRows)
      if (!PATTERN_SYMBOLS.test(row)) throw new Error(`${where}: rhythm row ${row}`);
    for (const row of pattern.modelRows)
      if (!row || /[-\r\n]/.test(row)) throw new Error(`${where}: model row ${row}`);
  }
}

function patternFileBytes(patterns) {
  checkPatterns(patterns);
  const lines = patterns.flatMap((pattern) => [
    pattern.name,
    pattern.rhythmRows.join(ROW_SEPARATOR),
    pattern.modelRows.join(ROW_SEPARATOR),
  ]);
  return encodeGbk(lines.map((line) => `${line}\r\n`).join(''));
}

module.exports = { patternFileBytes, checkPatterns };
