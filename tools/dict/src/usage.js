'use strict';
// Usage statistics from the chinese-poetry corpus: which tone class a
// character takes at the strict positions of regulated poems, and which
// group it rhymes in. The corpus has typos, so it only ever counts.

const fs = require('fs');
const path = require('path');

const POEM_DIR = path.join(path.dirname(require.resolve('chinese-poetry/package.json')), 'dist', 'quantangshi');
const PHRASE_BREAK = /[，。？！；：、,.?!;:]/;
const HAN_ONLY = /^[\u3400-\u9fff\uf900-\ufaff]+$/;
const REGULARITY = 0.9;
const MINIMUM_DECIDABLE = 4;

// Poems of one dynasty ('tang' or 'song') as lists of phrases, keeping only
// poems of equal five- or seven-character phrases in couplets and leaving
// out the texts `isHeldOut` names.
function readShi(dynasty, isHeldOut = () => false, dir = POEM_DIR) {
  const files = fs.readdirSync(dir).filter((name) => name.startsWith(`poet.${dynasty}.`)).sort();
  const poems = [];
  for (const name of files) {
    for (const poem of JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8'))) {
      const text = (poem.paragraphs || []).join('');
      const phrases = text.split(PHRASE_BREAK).filter(Boolean);
      if (isCoupletShi(phrases) && !isHeldOut(text)) poems.push(phrases);
    }
  }
  return poems;
}

function isCoupletShi(phrases) {
  if (phrases.length < 4 || phrases.length % 2) return false;
  const length = phrases[0].length;
  return (length === 5 || length === 7) && phrases.every((p) => p.length === length && HAN_ONLY.test(p));
}

function strictPositions(length) {
  return length === 5 ? [1, 3] : [1, 3, 5];
}

// `toneOf(character)` gives 0 or 1 for a character of one tone class, else
// undefined. Pairs that must differ in a regulated poem: neighbouring strict
// positions of a line, and the same strict position of a couplet's lines.
function mustDifferPairs(phrases) {
  const pairs = [];
  const strict = strictPositions(phrases[0].length);
  phrases.forEach((phrase, line) => {
    strict.forEach((position, k) => {
      if (k + 1 < strict.length) pairs.push([[line, position], [line, strict[k + 1]]]);
      if (line % 2 === 0) pairs.push([[line, position], [line + 1, position]]);
    });
  });
  return pairs;
}

function isRegulated(phrases, toneOf) {
  let decidable = 0;
  let alternating = 0;
  for (const [[l1, p1], [l2, p2]] of mustDifferPairs(phrases)) {
    const a = toneOf(phrases[l1][p1]);
    const b = toneOf(phrases[l2][p2]);
    if (a === undefined || b === undefined) continue;
    ++decidable;
    if (a !== b) ++alternating;
  }
  return decidable >= MINIMUM_DECIDABLE && alternating >= REGULARITY * decidable;
}

// Each strict-position occurrence whose partners of one tone class agree:
// calls visit(character, inferredTone, phrase, position, line).
function forEachInferredTone(poems, toneOf, visit) {
  for (const phrases of poems) {
    if (!isRegulated(phrases, toneOf)) continue;
    const partners = new Map();
    for (const [a, b] of mustDifferPairs(phrases)) {
      for (const [self, other] of [[a, b], [b, a]]) {
        const key = self.join(',');
        if (!partners.has(key)) partners.set(key, []);
        partners.get(key).push(other);
      }
    }
    for (const [key, others] of partners) {
      const [line, position] = key.split(',').map(Number);
      const implied = new Set(others.map(([l, p]) => toneOf(phrases[l][p])).filter((t) => t !== undefined).map((t) => 1 - t));
      if (implied.size === 1) visit(phrases[line][position], [...implied][0], phrases[line], position, line);
    }
  }
}

function bump(map, character, key) {
  if (!map.has(character)) map.set(character, new Map());
  const counts = map.get(character);
  counts.set(key, (counts.get(key) || 0) + 1);
}

// Map character → Map tone → votes.
function toneVotes(poems, toneOf) {
  const votes = new Map();
  forEachInferredTone(poems, toneOf, (character, tone) => bump(votes, character, tone));
  return votes;
}

// Map character → Map group → times it ends an even line of a poem whose
// rhyme group is clear (every rhyme character, or all but one of four or
// more, share one group, and no other group does as well).
function rhymeCounts(poems, groupsOf) {
  const counts = new Map();
  for (const phrases of poems) {
    const rhymes = phrases.filter((_, line) => line % 2 === 1).map((phrase) => phrase[phrase.length - 1]);
    const shared = new Map();
    for (const character of rhymes) {
      for (const group of groupsOf(character)) shared.set(group, (shared.get(group) || 0) + 1);
    }
    const ranked = [...shared].sort((a, b) => b[1] - a[1]);
    if (ranked.length === 0) continue;
    const [group, count] = ranked[0];
    const clear = (count === rhymes.length || (rhymes.length >= 4 && count >= rhymes.length - 1))
      && !(ranked[1] && ranked[1][1] === count);
    if (!clear) continue;
    for (const character of rhymes) {
      if (groupsOf(character).includes(group)) bump(counts, character, group);
    }
  }
  return counts;
}

module.exports = { readShi, isCoupletShi, isRegulated, forEachInferredTone, toneVotes, rhymeCounts };
