'use strict';
// Reads psy.dat the way the program does: GBK; fields separated by commas or
// line ends; blanks before a field skipped; a quoted field runs to the next
// quote; four fields per record. The LAST record of a character with a
// recognised tone code decides its tone, the last with a known group number
// its group, so the patterns are derived from exactly the tones a poet sees.

const fs = require('fs');
const { decodeGbk } = require('./gbk');

const LEVEL = '○';
const OBLIQUE = '●';
const UNLISTED = '空';

function splitFields(text) {
  const fields = [];
  let i = 0;
  const n = text.length;
  const atLineEnd = (k) => text[k] === '\r' || text[k] === '\n';
  const skipSeparator = (k) => {
    if (text[k] === ',') return k + 1;
    if (text[k] === '\r' && text[k + 1] === '\n') return k + 2;
    return k + 1;
  };
  while (i < n) {
    while (i < n && (text[i] === ' ' || text[i] === '\t')) ++i;
    let value = '';
    if (text[i] === '"') {
      const close = text.indexOf('"', i + 1);
      const end = close < 0 ? n : close;
      value = text.slice(i + 1, end);
      i = close < 0 ? n : close + 1;
      while (i < n && text[i] !== ',' && !atLineEnd(i)) ++i;
    } else {
      const start = i;
      while (i < n && text[i] !== ',' && !atLineEnd(i)) ++i;
      value = text.slice(start, i);
    }
    fields.push(value);
    if (i >= n) break;
    i = skipSeparator(i);
  }
  return fields;
}

function readRhymeDictionary(path) {
  let text = decodeGbk(fs.readFileSync(path));
  // A line end right after the last record ends the file.
  text = text.replace(/(\r\n|\r|\n)$/, '');
  const fields = text.length ? splitFields(text) : [];
  const tones = new Map();
  const groups = new Map();
  let records = 0;
  for (let k = 0; k < fields.length; k += 4) {
    const [character, group, tone] = [fields[k], fields[k + 1] ?? '', fields[k + 2] ?? ''];
    ++records;
    if (character.length !== 1) continue;  // one UTF-16 code unit, as compared by the program
    if (tone === '0') tones.set(character, LEVEL);
    else if (tone === '1') tones.set(character, OBLIQUE);
    if (/^[1-9][0-9]*$/.test(group) && Number(group) <= 108) groups.set(character, Number(group));
  }
  return {
    records,
    toneOf: (character) => tones.get(character) ?? UNLISTED,
    groupOf: (character) => groups.get(character) ?? null,
  };
}

module.exports = { readRhymeDictionary, LEVEL, OBLIQUE, UNLISTED };
