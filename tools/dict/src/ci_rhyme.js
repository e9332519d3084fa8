'use strict';
// clzy.dat: 词林正韵 sections 1–19 from the Guangyun rhymes. Sections 1–14
// hold a level and an oblique (rising and departing) side; 15–19 are the
// entering rhymes. A reading is coded tone * 100 + section (tone 0 level,
// 1 oblique) so that one character can hold both sides of a section.

const fs = require('fs');
const { parseReviewedLines } = require('./reviewed_list');
const { addReading, unite, fillFromVariants, addSimplifiedForms, compareText } = require('./readings');
const { parseTshetPosition, parseSpelling } = require('./middle_chinese');
const { extraOf } = require('./pingshui');

const SECTION_COUNT = 19;

// tshet-uinh names every tone of a rhyme family by its level rhyme (桓 is
// 寒, 戈 is 歌, 諄 is 真 there).
const NON_ENTERING = new Map();
const ENTERING = new Map();
for (const [rhymes, section] of [
  ['東冬鍾', 1], ['江陽唐', 2], ['支脂之微齊灰祭廢', 3], ['魚虞模', 4], ['皆咍夬', 5],
  ['真諄臻文殷欣魂痕', 6], ['元寒桓刪山先仙', 7], ['蕭宵肴豪', 8], ['歌戈', 9], ['麻', 10],
  ['庚耕清青蒸登', 11], ['尤侯幽', 12], ['侵', 13], ['覃談鹽添咸銜嚴凡', 14]]) {
  for (const rhyme of rhymes) NON_ENTERING.set(rhyme, section);
}
for (const [rhymes, section] of [
  ['東冬鍾', 15], ['江陽唐', 16], ['真諄臻庚耕清青蒸登侵', 17],
  ['文殷欣元魂痕寒桓刪山先仙鹽添', 18], ['覃談咸銜嚴凡', 19]]) {
  for (const rhyme of rhymes) ENTERING.set(rhyme, section);
}
// Rhymes the book divides between sections, character by character (in 尤
// 侯 the labials it also lists under the fourth section).
const SPLIT_RHYMES = new Set(['佳', '泰', '夬', '尤', '侯']);

// The same for zyenpheng finals (as parseSpelling gives them).
const FINAL_SECTIONS = new Map();
for (const [finals, section] of [
  ['ung iung uung yung', 1], ['rung ang uang iang yang', 2],
  ['ie ye ii yi i ioi yoi e ue ied yed iad yad uai uad', 3], ['io yo o', 4],
  ['ai ad re rai ruai rad ruad', 5], ['in yn yon ion uon on', 6],
  ['ian yan an uan ran ruan ren ruen en uen ien yen', 7], ['eu ieu rau au', 8], ['a ua ya', 9],
  ['rue ra rua', 10], ['rang ruang ieng yeng reng rueng eng ueng ing ong uong', 11], ['iu u y', 12],
  ['im', 13], ['om am iem em iam rem ram yam', 14],
  ['uk iuk uuk yuk', 15], ['ruk ak uak iak yak', 16],
  ['it yt rak ruak iek yek rek ruek ek uek ik iik yk ok uok ip', 17],
  ['yot iot iat yat uot ot at uat rat ruat ret ruet et uet iet yet iep ep', 18], ['op ap iap rep rap yap', 19]]) {
  for (const final of finals.split(' ')) FINAL_SECTIONS.set(final, section);
}
const SPLIT_FINALS = new Set(['re', 'rue', 'ad', 'uad', 'rad', 'ruad', 'iu', 'u']);
const LABIAL_INITIALS = new Set(['p', 'ph', 'b', 'm']);
const VELAR_INITIALS = new Set(['k', 'kh', 'g', 'ng', 'q', 'h', 'gh']);
const RISING = 1;
const ENTERING_TONE = 3;

function readingCode(section, tone) {
  return tone * 100 + section;
}

function sectionOfCode(code) {
  return code % 100;
}

function toneOfCode(code) {
  return code >= 100 ? 1 : 0;
}

// Section by the rule for a Guangyun rhyme, tone name (平上去入) and
// rounding (開, 合, or empty for labials): 0 when none applies.
function ruleSection(rhyme, toneName, rounding) {
  if (toneName === '入') return ENTERING.get(rhyme) || 0;
  if (rhyme === '佳') return toneName !== '上' && rounding === '合' ? 10 : 5;
  if (rhyme === '泰') return rounding === '開' ? 5 : 3;
  return NON_ENTERING.get(rhyme) || 0;
}

// Split-table lines: "字 部 声 note" → Map character → Map tone → [sections].
function parseSplitTable(text) {
  const isSection = (value) => /^[1-9]\d?$/.test(value) && Number(value) <= 14;
  const table = new Map();
  for (const { character, value, reason } of parseReviewedLines(text, isSection, '字 部 声 note')) {
    const [toneName] = reason.split(/\s+/);
    if (toneName !== '平' && toneName !== '仄') throw new Error(`split table: tone of ${character} must be 平 or 仄`);
    if (!table.has(character)) table.set(character, new Map());
    const tones = table.get(character);
    const tone = toneName === '平' ? 0 : 1;
    if (!tones.has(tone)) tones.set(tone, []);
    tones.get(tone).push(Number(value));
  }
  return table;
}

function readSplitTable(file) {
  return parseSplitTable(fs.readFileSync(file, 'utf8'));
}

// Reading codes of one Guangyun entry: the split table decides the
// characters it lists, the rule the others.
function entryCodes(character, rhyme, toneName, rounding, splitTable) {
  const tone = toneName === '平' ? 0 : 1;
  const listed = SPLIT_RHYMES.has(rhyme) && splitTable.get(character);
  if (listed && listed.has(tone)) return listed.get(tone).map((section) => readingCode(section, tone));
  const section = ruleSection(rhyme, toneName, rounding);
  return section ? [readingCode(section, tone)] : [];
}

// Section by the rule for a zyenpheng spelling: 0 when none applies. 蟹
// (the rising tone of 佳) goes to the fifth section whole, labial 泰 to the
// third, and 戈 of grade three (ia after velars) to the ninth.
function spellingRuleSection({ tone, initial, final }) {
  if (final === 'ia') return VELAR_INITIALS.has(initial) ? 9 : 10;
  if (final === 'rue' && tone === RISING) return 5;
  if (final === 'ad' && LABIAL_INITIALS.has(initial)) return 3;
  const section = FINAL_SECTIONS.get(final) || 0;
  return (tone === ENTERING_TONE) === (section > 14) ? section : 0;
}

function spellingCodes(character, spelling, splitTable) {
  const parsed = parseSpelling(spelling);
  const tone = parsed.tone === 0 ? 0 : 1;
  const listed = SPLIT_FINALS.has(parsed.final) && splitTable.get(character);
  if (listed && listed.has(tone)) return listed.get(tone).map((section) => readingCode(section, tone));
  const section = spellingRuleSection(parsed);
  return section ? [readingCode(section, tone)] : [];
}

// The reading table of every character, traditional and simplified, from
// both Middle Chinese sources: the Guangyun rhyme and tone of tshet-uinh
// (e.g. 東平) and the zyenpheng spelling are the sources of each reading.
function buildCiRhymeTable({ guangyun, zyenpheng, splitTable, variantLinks, pairs }) {
  const fromGuangyun = new Map();
  for (const [character, rhyme, toneName, , rounding] of guangyun) {
    for (const code of entryCodes(character, rhyme, toneName, rounding, splitTable)) {
      addReading(fromGuangyun, character, code, `${rhyme}${toneName}`);
    }
  }
  const fromZyenpheng = new Map();
  for (const [character, spelling] of zyenpheng) {
    for (const code of spellingCodes(character, spelling, splitTable)) addReading(fromZyenpheng, character, code, spelling);
  }
  const united = unite(fillFromVariants(fromZyenpheng, variantLinks), fillFromVariants(fromGuangyun, variantLinks));
  return addSimplifiedForms(united, pairs).table;
}

// The Pingshui groups a source token stands for (X: marks a reading taken
// from the traditional character or a variant X).
function pingshuiGroupsOf(tokens) {
  const groups = new Set();
  for (const token of tokens) {
    const reading = token.slice(token.lastIndexOf(':') + 1);
    const { group } = /[平上去入]$/.test(reading) ? parseTshetPosition(reading.slice(0, -1), reading.slice(-1)) : parseSpelling(reading);
    if (group) groups.add(group);
  }
  return groups;
}

// Records [character, section, tone, source] for every character `keep`
// accepts. A character's readings follow its psy.dat order (the reading
// poets use most last): a reading goes as late as the latest psy.dat record
// of a Pingshui group it shares; readings sharing none go first; ties put
// the lower code last.
function ciRhymeRecords(table, keep, psyRecords) {
  const psyOrder = new Map();
  psyRecords.forEach(([character, group], index) => {
    if (!psyOrder.has(character)) psyOrder.set(character, new Map());
    psyOrder.get(character).set(Number(group), index);
  });
  const records = [];
  for (const character of [...table.keys()].filter(keep).sort(compareText)) {
    const readings = table.get(character);
    const order = psyOrder.get(character) || new Map();
    const rank = (code) => Math.max(-1, ...[...pingshuiGroupsOf(readings.get(code))].map((g) => (order.has(g) ? order.get(g) : -1)));
    const codes = [...readings.keys()].sort((a, b) => rank(a) - rank(b) || b - a);
    for (const code of codes) {
      records.push([character, String(sectionOfCode(code)), String(toneOfCode(code)), extraOf(readings.get(code))]);
    }
  }
  return records;
}

module.exports = {
  SECTION_COUNT, readingCode, sectionOfCode, toneOfCode, ruleSection, parseSplitTable, readSplitTable,
  entryCodes, spellingCodes, buildCiRhymeTable, ciRhymeRecords,
};
