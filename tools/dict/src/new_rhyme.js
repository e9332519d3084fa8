'use strict';
// 中华新韵: numbered pinyin ("hua1", "lv4") → group 1–14 and tone code.
// The final a syllable rhymes by is worked out here for every modern book.

const INITIALS = 'zh ch sh b p m f d t n l g k h j q x r z c s'.split(' ');
const APICAL_INITIALS = new Set('zh ch sh r z c s'.split(' '));
const PALATAL_INITIALS = new Set(['j', 'q', 'x']);

const FINAL_GROUPS = new Map(Object.entries({
  a: 1, ia: 1, ua: 1,
  o: 2, e: 2, uo: 2, io: 2,
  ie: 3, ve: 3, 'ê': 3,
  ai: 4, uai: 4,
  ei: 5, ui: 5, uei: 5,
  ao: 6, iao: 6,
  ou: 7, iu: 7, iou: 7,
  an: 8, ian: 8, uan: 8, van: 8,
  en: 9, in: 9, un: 9, uen: 9, vn: 9,
  ang: 10, iang: 10, uang: 10,
  eng: 11, ing: 11, ong: 11, iong: 11, ueng: 11,
  i: 12, v: 12, er: 12,
  '-i': 13,
  u: 14,
}));

// Spellings with y and w written as the finals they stand for.
const GLIDE_FINALS = new Map(Object.entries({
  yi: 'i', ya: 'ia', yo: 'io', ye: 'ie', yao: 'iao', you: 'iou', yan: 'ian', yin: 'in', yang: 'iang',
  ying: 'ing', yong: 'iong', yu: 'v', yue: 've', yuan: 'van', yun: 'vn',
  wu: 'u', wa: 'ua', wo: 'uo', wai: 'uai', wei: 'uei', wan: 'uan', wen: 'uen', wang: 'uang', weng: 'ueng',
}));

// { final, tone } with the tone 1–4, or null for neutral-tone and
// syllabic-nasal readings. The apical vowel of zhi chi shi ri zi ci si is the
// final "-i"; y and w spellings give the finals they stand for, ü is "v".
function pinyinFinal(reading) {
  const match = /^([a-zêü]+)([1-4])$/.exec(reading.toLowerCase());
  if (!match) return null;
  const syllable = match[1].replace(/ü/g, 'v');
  const tone = Number(match[2]);
  if (GLIDE_FINALS.has(syllable)) return { final: GLIDE_FINALS.get(syllable), tone };
  const initial = INITIALS.find((candidate) => syllable.startsWith(candidate)) || '';
  let final = syllable.slice(initial.length);
  if (PALATAL_INITIALS.has(initial) && final.startsWith('u')) final = `v${final.slice(1)}`;
  if (APICAL_INITIALS.has(initial) && final === 'i') final = '-i';
  return { final, tone };
}

// A reading's { group, tone code } by a final → group table; tones 1–2 are
// level (0), 3–4 oblique (1). Null when the reading or its final has none.
function groupByFinal(table, reading) {
  const parsed = pinyinFinal(reading);
  const group = parsed && table.get(parsed.final);
  return group ? { group, tone: parsed.tone <= 2 ? 0 : 1 } : null;
}

// { group, tone } or null for neutral-tone and syllabic-nasal readings.
function parsePinyin(reading) {
  return groupByFinal(FINAL_GROUPS, reading);
}

// Tone-marked pinyin (as Unihan writes it) → numbered pinyin.
const MARKS = { 'ā': 'a1', 'á': 'a2', 'ǎ': 'a3', 'à': 'a4', 'ē': 'e1', 'é': 'e2', 'ě': 'e3', 'è': 'e4',
  'ī': 'i1', 'í': 'i2', 'ǐ': 'i3', 'ì': 'i4', 'ō': 'o1', 'ó': 'o2', 'ǒ': 'o3', 'ò': 'o4',
  'ū': 'u1', 'ú': 'u2', 'ǔ': 'u3', 'ù': 'u4', 'ǖ': 'v1', 'ǘ': 'v2', 'ǚ': 'v3', 'ǜ': 'v4',
  'ń': 'n2', 'ň': 'n3', 'ǹ': 'n4', 'ḿ': 'm2' };

function numberedPinyin(marked) {
  let tone = '';
  let plain = '';
  for (const character of marked.normalize('NFC')) {
    const mark = MARKS[character];
    if (mark) { plain += mark[0]; tone = mark[1]; } else plain += character === 'ü' ? 'v' : character;
  }
  return `${plain}${tone}`;
}

module.exports = { parsePinyin, pinyinFinal, groupByFinal, numberedPinyin, FINAL_GROUPS };
