'use strict';
// zhxy.dat: 中华新韵 groups 1–14 from pinyin-pro's Mandarin readings, and
// the reading order every modern book shares.

const { parsePinyin, numberedPinyin } = require('./new_rhyme');
const { compareText } = require('./readings');
const { parseReviewedLines } = require('./reviewed_list');

// pinyin-pro's readings of one character in its own order, the deciding
// one moved last: a reviewed preference, else pinyin-pro's default reading,
// else (a neutral-tone default is dropped) the first reading it lists that
// counts.
function readingsInFileOrder(character, pinyin, preferences = new Map()) {
  const all = pinyin(character, { multiple: true, type: 'array', toneType: 'num', v: true });
  const [defaultReading] = pinyin(character, { type: 'array', toneType: 'num', v: true });
  const deciding = [preferences.get(character), defaultReading, ...all].find((r) => r && parsePinyin(r));
  return [...all.filter((reading) => reading !== deciding), ...(deciding ? [deciding] : [])];
}

// Reviewed preferences: "字 reading reason", the reading in numbered pinyin.
function parsePreferences(text) {
  const entries = parseReviewedLines(text, (value) => parsePinyin(value) !== null, '字 pinyin1-4 reason');
  return new Map(entries.map(({ character, value }) => [character, value]));
}

// One record per group and tone of the book that `parse` reads readings by;
// a repeated one keeps its last position, so the default reading still
// decides.
function recordsOf(character, readings, parse = parsePinyin) {
  const byKey = new Map();
  for (const reading of readings) {
    const parsed = parse(reading);
    if (!parsed) continue;
    const key = `${parsed.group},${parsed.tone}`;
    const spellings = byKey.has(key) ? byKey.get(key).spellings : [];
    byKey.delete(key);
    byKey.set(key, { ...parsed, spellings: spellings.includes(reading) ? spellings : [...spellings, reading] });
  }
  return [...byKey.values()].map(({ group, tone, spellings }) => [character, String(group), String(tone), spellings.join(' ').replace(/ê/g, 'e^')]);
}

// The records of a modern rhyme book: every character's Mandarin readings
// grouped by `parse`. Both modern books read the same readings, so a
// character listed in one is listed in the other.
function mandarinRecords(characters, pinyin, preferences, parse = parsePinyin) {
  return [...characters].sort(compareText)
    .flatMap((character) => recordsOf(character, readingsInFileOrder(character, pinyin, preferences), parse));
}

// Common characters whose deciding record differs from Unihan's kMandarin.
function mandarinDisagreements(records, commonList, mandarin) {
  const last = new Map(records.map((record) => [record[0], record]));
  const lines = [];
  for (const character of commonList) {
    const record = last.get(character);
    // Unihan writes a neutral-tone usage first for a few particles; the
    // first toned reading is the one to compare.
    const unihan = (mandarin.get(character) || []).find((reading) => parsePinyin(numberedPinyin(reading)));
    if (!record || !unihan) continue;
    const parsed = parsePinyin(numberedPinyin(unihan));
    if (String(parsed.group) !== record[1] || String(parsed.tone) !== record[2]) {
      lines.push(`${character} pinyin-pro ${record[3]} → ${record[1]}/${record[2]}; kMandarin ${unihan} → ${parsed.group}/${parsed.tone}`);
    }
  }
  return lines;
}

module.exports = { readingsInFileOrder, parsePreferences, recordsOf, mandarinRecords, mandarinDisagreements };
