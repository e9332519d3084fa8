'use strict';
// polyphones.dat: the standing of each character that psy.dat gives both a
// level and an oblique reading, from how the regulated Song poems use it at
// their strict positions. A reading poets took there often enough is live
// (两读: either fits); one they almost never took is another word (异读:
// the common reading decides, the rare one is a fault unless its word is
// written). Tang poems are held out to measure the standing.

const { forEachInferredTone } = require('./usage');
const { parseReviewedLines } = require('./reviewed_list');

const LEVEL = 0;
const OBLIQUE = 1;
// Fewer uses than this decide nothing: the character keeps both readings.
const MINIMUM_USES = 30;
// Below this share of strict-position uses a reading is not live. The
// opposite tone turns up for one-tone characters too (拗句, misread
// partners, typos): in 1% of them at 3% or more, a few at up to 9%; 8%
// leaves those misreadings below it and the readings poets do use above it.
const RARE_SHARE = 0.08;
// A word (two neighbours) attests the rare reading with at least this many
// uses in the rare tone, making four in five of its uses: the 特拗 of
// 正是江南好风景 alone puts 风景 in the oblique two times in three.
const WORD_MINIMUM_USES = 5;
const WORD_RARE_SHARE = 0.8;
const GLOSS_LENGTH = 2;

const STANDINGS = ['两读', '异读'];

function bump(counts, tone) {
  ++counts[tone];
}

function usesOf(uses, character) {
  if (!uses.has(character)) uses.set(character, { tones: [0, 0], words: new Map() });
  return uses.get(character);
}

// Map character → { tones: [level, oblique], words: Map word → [level, oblique] }
// over the inferred strict-position uses of the characters `isPolyphone`
// accepts, under the character itself and under its simplified form.
function countPolyphoneUses(poems, toneOf, isPolyphone, fold = (c) => c) {
  const uses = new Map();
  const foldText = (text) => [...text].map(fold).join('');
  forEachInferredTone(poems, toneOf, (character, tone, phrase, position, line) => {
    // The fourth of the core of a couplet's first line is where 拗 lives
    // (仄仄平仄仄, the 特拗 of 正是江南好风景): no evidence of a reading,
    // though its words still count.
    const twistable = line % 2 === 0 && position === phrase.length - 2;
    const words = [];
    if (position > 0) words.push(phrase.slice(position - 1, position + 1));
    if (position + 1 < phrase.length) words.push(phrase.slice(position, position + 2));
    // A character that is its own simplified form is written in both
    // scripts: its words are kept in both.
    const folded = fold(character);
    const foldedWords = words.map(foldText);
    const keys = folded === character
      ? [[character, [...new Set([...words, ...foldedWords])]]]
      : [[character, words], [folded, foldedWords]];
    for (const [key, keyWords] of keys) {
      if (!isPolyphone(key)) continue;
      const entry = usesOf(uses, key);
      if (!twistable) bump(entry.tones, tone);
      for (const word of keyWords) {
        if (!entry.words.has(word)) entry.words.set(word, [0, 0]);
        bump(entry.words.get(word), tone);
      }
    }
  });
  return uses;
}

// { standing, common, rareShare } or null when the uses are too few.
function standingOf(tones, forced) {
  const total = tones[LEVEL] + tones[OBLIQUE];
  if (total < MINIMUM_USES && !forced) return null;
  const common = tones[LEVEL] >= tones[OBLIQUE] ? LEVEL : OBLIQUE;
  const rareShare = total ? tones[1 - common] / total : 0;
  return { standing: forced || (rareShare < RARE_SHARE ? '异读' : '两读'), common, rareShare };
}

function rareWords(words, rare) {
  return [...words]
    .filter(([, tones]) => tones[rare] >= WORD_MINIMUM_USES && tones[rare] >= WORD_RARE_SHARE * (tones[0] + tones[1]))
    .sort((a, b) => b[1][rare] - a[1][rare] || (a[0] < b[0] ? -1 : 1))
    .map(([word]) => word);
}

// The first words of a Guangyun definition: "鼓吹也月令曰…" → 鼓吹; an entry
// that points to the one before ("上同…（負荷也…）") gives its bracket.
function glossOfDefinition(definition, fanqie) {
  let text = definition;
  const bracket = /（([^）]*)）/.exec(text);
  if (text.startsWith('上同') && bracket) text = bracket[1];
  text = text.replace(/（[^）]*）/g, '');
  if (fanqie) text = text.split(`${fanqie}切`)[0];
  const first = /^[\u3400-\u9fff]+?(?=也|又|者|曰|[^\u3400-\u9fff]|$)/u.exec(text);
  return first && [...first[0]].length <= GLOSS_LENGTH ? first[0] : '';
}

// Map character → [level gloss, oblique gloss] from the Guangyun entries.
function guangyunGlosses(guangyun) {
  const glosses = new Map();
  for (const [character, , toneName, , , definition, fanqie] of guangyun) {
    if (!glosses.has(character)) glosses.set(character, ['', '']);
    const tone = toneName === '平' ? LEVEL : OBLIQUE;
    const entry = glosses.get(character);
    if (!entry[tone]) entry[tone] = glossOfDefinition(definition, fanqie);
  }
  return glosses;
}

// Reviewed lines: "字 两读|异读 reason" sets the standing the uses cannot
// decide; "字 释:词 reason" gives the rare reading's gloss where the
// Guangyun's misleads.
function readReviewed(text) {
  const isValue = (value) => STANDINGS.includes(value) || /^释:\S+$/u.test(value);
  const standings = new Map();
  const glosses = new Map();
  for (const { character, value } of parseReviewedLines(text, isValue, '字 两读|异读|释:词 reason')) {
    if (value.startsWith('释:')) glosses.set(character, value.slice(2));
    else standings.set(character, value);
  }
  return { standings, glosses };
}

// Records "character,standing,common tone,rare gloss,rare words,level:oblique"
// in code point order. `traditionalOf(c)` lists the forms whose Guangyun
// gloss a simplified form may take; `fold` simplifies a gloss.
function polyphoneRecords(uses, { glosses, reviewed, traditionalOf, fold, keep }) {
  const records = [];
  const characters = [...new Set([...uses.keys(), ...reviewed.standings.keys()])].filter(keep);
  for (const character of characters.sort((a, b) => a.codePointAt(0) - b.codePointAt(0))) {
    const { tones, words } = uses.get(character) || { tones: [0, 0], words: new Map() };
    const standing = standingOf(tones, reviewed.standings.get(character));
    if (!standing) continue;
    const rare = 1 - standing.common;
    let gloss = '';
    let attested = [];
    if (standing.standing === '异读') {
      const own = [character, ...traditionalOf(character)].map((c) => (glosses.get(c) || ['', ''])[rare]).find(Boolean) || '';
      gloss = reviewed.glosses.get(character) || [...own].map(fold).join('');
      attested = rareWords(words, rare);
    }
    records.push([character, standing.standing, String(standing.common), gloss, attested.join(' '), `${tones[LEVEL]}:${tones[OBLIQUE]}`]);
  }
  return records;
}

// How the standings learned on one corpus hold on another (the Tang poems):
// of the characters with enough uses there, how many it gives the same
// standing, and which differ.
function measureStandings(records, heldOutUses) {
  const result = { characters: 0, agreeing: 0, byStanding: { 两读: [0, 0], 异读: [0, 0] }, disagreeing: [] };
  for (const [character, standing, common] of records) {
    const tones = (heldOutUses.get(character) || { tones: [0, 0] }).tones;
    const there = standingOf(tones);
    if (!there) continue;
    ++result.characters;
    const agrees = there.standing === standing && (standing === '两读' || there.common === Number(common));
    result.byStanding[standing][0] += agrees ? 1 : 0;
    ++result.byStanding[standing][1];
    if (agrees) ++result.agreeing;
    else result.disagreeing.push(`${character}${standing}(${tones[LEVEL]}:${tones[OBLIQUE]})`);
  }
  return result;
}

module.exports = {
  MINIMUM_USES, RARE_SHARE, WORD_MINIMUM_USES, WORD_RARE_SHARE, countPolyphoneUses, standingOf, rareWords, glossOfDefinition, guangyunGlosses,
  readReviewed, polyphoneRecords, measureStandings,
};
